// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One main window with its picture and About windows on a small fixture
// bank in a temporary working directory. Message boxes, questions and opened
// web addresses are recorded instead of shown; questions are answered from
// a list of replies; a line of text asked for is typed from another list.
// The voice that reads questions aloud records what it is given. Qt's own
// Chinese translation is loaded as at start-up.
#include "platform/ErrorBox.h"
#include "platform/Speech.h"
#include "support/FixtureBank.h"
#include "windows/AboutFrm.h"
#include "windows/BigImgFrm.h"
#include "windows/MainFrm.h"

#include <QSignalSpy>
#include <memory>

// A voice that reads nothing aloud: it keeps what it was given to read, and
// speaks until stopped or finished.
class FakeVoice : public speech::Voice {
public:
    explicit FakeVoice(QString problem) : problem_(std::move(problem)) {}
    QString problem() const override { return problem_; }
    QString name() const override { return QStringLiteral("fake，cmn"); }
    void say(const QString& text) override;
    void stop() override;
    bool speaking() const override { return speaking_; }
    // The reading comes to its end.
    void finish();

    QStringList said;  // every text given to read, in order
    int stops = 0;     // how often a reading was stopped

private:
    QString problem_;
    bool speaking_ = false;
};

class WindowFixture {
public:
    // Builds the bank (unless rows is empty and createBank is false) and the
    // three windows; nothing is shown yet.
    explicit WindowFixture(const std::vector<fixture::Question>& rows = fixture::numberedQuestions(45),
                           bool createBank = true);
    ~WindowFixture();

    // Shows the main window as the event loop does at start-up.
    void start();
    // Destroys and recreates the windows on the same bank (a new program run).
    void restart();

    TFrmMain& w() { return *main_; }
    const fixture::WorkDir& dir() const { return dir_; }
    QString bank() const { return dir_.bank(); }

    // The display numbers and ids passed to the screen, in order.
    QList<QPair<QString, QString>> shown() const;
    void clearShown() { spy_->clear(); }

    // Bank column of one question, or nothing for NULL.
    std::optional<QString> column(const char* name, qint64 id) const;

    // The cell of a display number.
    QString cell(int displayNo) const;
    int currentDisplayNo() const { return main_->sg->row() * 20 + main_->sg->col() + 1; }

    std::vector<errorbox::Box> boxes;
    QStringList urls;

    // The voice made for the window once it is shown; voiceProblem, when set
    // before, is why it cannot read.
    FakeVoice* voice() const;
    QString voiceProblem;

    // What is typed when a line of text is asked for, one for each in turn;
    // once none is left, the learner cancels.
    QStringList typed;
    std::vector<errorbox::Box> prompts;

    struct Question {
        errorbox::Box box;
        QStringList buttons;
        QString chosen;
    };
    std::vector<Question> questions;
    // The buttons to choose, one for each question in turn; once none is
    // left, a question gets its last button, as the Escape key would.
    QStringList replies;

private:
    void build();
    fixture::WorkDir dir_;
    speech::Maker previousMaker_;  // put back when the fixture goes
    std::unique_ptr<TFrmMain> main_;
    std::unique_ptr<QSignalSpy> spy_;
};
