// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The smart practice ("智能练习") in the main window: a list mode whose
// questions the scheduler (progress/PracticeScheduler.h) chooses from the
// whole bank by the history of answers, a screenful ahead of the learner, and
// tops up as the learner answers. The time is the wall clock's
// (core/Clock.h), as in the history; the seed is the program's generator's.
#include "practice/GridKeys.h"
#include "progress/PracticeScheduler.h"

#include <QString>
#include <QStringList>
#include <optional>

class StringGrid;

class SmartPractice {
public:
    explicit SmartPractice(StringGrid* grid);

    struct Opening {
        QStringList ids;  // the first questions; none when no question needs practice now
        QString note;     // what to tell the learner: a history that could not be read
    };
    // Reads the bank's questions and the history and chooses the first
    // questions. Raises the bank's errors.
    Opening open();
    // The grid holds the opening's questions from display number 1: the
    // practice runs until stop().
    void begin() { running_ = true; }
    void stop() { running_ = false; }
    bool running() const { return running_; }

    // After an answer to the question of `key` while the practice runs: notes
    // it, and appends questions after the last one (before the blank cell
    // that ends the list) until kQuestionsAhead follow the one answered.
    // Cells already in the list are never written; a question appended again
    // has its stored answer blanked, so that it is asked afresh.
    void answerGiven(const gridkeys::Key& key, bool right);

private:
    int listLength() const;
    QString cellAt(int displayNo) const;

    StringGrid* grid_;
    std::optional<progress::PracticeScheduler> scheduler_;
    bool running_ = false;
};
