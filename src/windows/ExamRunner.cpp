// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ExamRunner.h"

#include "core/Clock.h"
#include "platform/CaptionLabel.h"
#include "platform/ErrorBox.h"
#include "platform/IntervalTimer.h"
#include "platform/StringGrid.h"
#include "practice/GridKeys.h"
#include "progress/ExamRecords.h"
#include "windows/ClockFace.h"

ExamRunner::ExamRunner(StringGrid* grid, CaptionLabel* statusLine, ClockFace* clockFace, QObject* parent)
    : QObject(parent), grid_(grid), statusLine_(statusLine), clockFace_(clockFace), timer_(new IntervalTimer(this)) {
    timer_->setObjectName(QStringLiteral("tmExam"));
    timer_->setInterval(0);
    timer_->onTimer = [this] { tick(); };
}

void ExamRunner::begin(int questions) {
    if (running()) stop();
    session_.emplace(clocks::wallNow(), clocks::monotonicMs(), questions);
    reviewing_ = false;
    savedStatus_ = statusLine_->caption();
    showStatus();
    timer_->setInterval(1000);
    emit stateChanged();
}

void ExamRunner::abandon() {
    if (!running() && !reviewing_) return;
    if (running()) stop();
    reviewing_ = false;
    emit stateChanged();
}

bool ExamRunner::mayLeave() {
    if (!running()) return true;
    return errorbox::ask(errorbox::Icon::Question, QStringLiteral("正在进行全真模拟考试，放弃本次考试吗？"),
                         {QStringLiteral("放弃"), QStringLiteral("继续考试")}) == 0;
}

bool ExamRunner::answerGiven() {
    if (!running()) return false;
    if (!score().complete()) {
        showStatus();
        return false;
    }
    finish(modes::ExamEnd::AllAnswered);
    return true;
}

void ExamRunner::handIn() {
    if (!running()) return;
    const int choice = errorbox::ask(errorbox::Icon::Question, modes::handInQuestion(score()),
                                     {QStringLiteral("交卷"), QStringLiteral("继续考试")});
    // The time may have run out while the question was open.
    if (choice == 0 && running()) finish(modes::ExamEnd::HandedIn);
}

void ExamRunner::tick() {
    if (!running()) return;
    if (session_->timeUp(clocks::monotonicMs())) finish(modes::ExamEnd::TimeUp);
    else showStatus();
}

bool ExamRunner::takesAnswer() const {
    if (reviewing_) return false;
    if (!running()) return true;
    const QString cell = grid_->cell(grid_->col(), grid_->row());
    return !gridkeys::isMarked(cell);
}

QStringList ExamRunner::paperCells() const {
    QStringList cells;
    for (int d = 1; d <= session_->questions(); ++d) cells << grid_->cell(gridkeys::columnOf(d), gridkeys::rowOf(d));
    return cells;
}

modes::ExamScore ExamRunner::score() const { return modes::scoreCells(paperCells()); }

void ExamRunner::showStatus() {
    statusLine_->setCaption(modes::statusText(score()));
    clockFace_->showTimeLeft(session_->secondsLeft(clocks::monotonicMs()));
}

void ExamRunner::stop() {
    timer_->setInterval(0);
    session_.reset();
    statusLine_->setCaption(savedStatus_);
    clockFace_->showElapsed();
}

void ExamRunner::finish(modes::ExamEnd end) {
    const modes::ExamSession session = *session_;
    const int used = session.secondsUsed(clocks::monotonicMs());
    const QStringList cells = paperCells();
    const modes::ExamScore result = modes::scoreCells(cells);
    const QStringList missed = modes::missedIds(cells);
    stop();
    reviewing_ = true;
    emit stateChanged();
    QString notKept;
    try {
        progress::addExamRecord({session.startedAt(), used, result.right, result.questions, result.passed()});
        emit recordKept();
    } catch (const AppError& e) {
        notKept = e.message();
    }
    QStringList buttons{QStringLiteral("确定")};
    if (!missed.isEmpty()) buttons.prepend(QStringLiteral("查看错题"));
    const int choice = errorbox::ask(errorbox::Icon::Information, modes::resultText(result, used, end), buttons);
    if (!notKept.isEmpty())
        errorbox::show(errorbox::Icon::Warning, QStringLiteral("这次考试的记录没有保存下来。\r") + notKept);
    if (!missed.isEmpty() && choice == 0 && practiseMissed) practiseMissed(missed);
}
