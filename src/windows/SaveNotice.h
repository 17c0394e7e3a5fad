// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "store/UpdateError.h"

#include <QObject>
#include <QString>
#include <QStringList>

class Anchors;
class QLabel;
class QWidget;

// Tells the learner when answers do not reach the bank, without a box on
// every answer. The first failure of a run, whether a start of practice
// finds the bank unwritable or an answer is refused, is told in a box; from
// then on a line beside the learner's answer says that answers are not being
// saved, until a write reaches the bank again. The verdict on each answer
// shows all the same.
class SaveNotice : public QObject {
    Q_OBJECT
public:
    SaveNotice(QWidget* window, Anchors& anchors);

    // A start of practice found whether the bank takes writes: nullptr when
    // it does, otherwise why not. Returns what to tell in a box: the reason,
    // once per run; empty otherwise.
    QString atStart(const UpdateError* notWritable);
    // The bank's updates of one answer that failed, each in the learner's
    // words with the bank's error (none: everything was stored). Returns
    // what to tell in a box, once per run; empty otherwise.
    QString afterAnswer(const QStringList& failures);

    // The line beside the learner's answer.
    QLabel* line() const { return line_; }

private:
    QString once(const QString& text);
    void showLine(const QString& why);

    QLabel* line_;
    bool told_ = false;
};
