// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps the question on the screen and the selected grid cell together,
// how a start of practice or a move ends, also when it fails: the main
// window's helpers beside its handlers.
#include "windows/MainFrm.h"

#include "platform/CaptionLabel.h"
#include "platform/ErrorBox.h"
#include "platform/ImageBox.h"
#include "store/BankProblem.h"
#include "store/BankWriteCheck.h"
#include "store/SQLiteHelper.h"
#include "windows/ExamRunner.h"
#include "windows/ReadAloud.h"
#include "windows/SaveNotice.h"

#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <utility>

gridkeys::Key TFrmMain::SelectedKey() const {
    // Read as an answer reads it: a comma makes a list cell, whatever the mode.
    const QString text = gridkeys::removeMarks(sg->cell(sg->col(), sg->row()));
    if (gridkeys::isBlank(text)) return {};
    return text.contains(QLatin1Char(',')) ? gridkeys::listReading(text) : gridkeys::plainReading(text);
}

void TFrmMain::UpdateAnswerButtons() {
    // Answers and "设为错题" only for the question of the selected cell, and
    // only when that question is the one on the screen; answers only when its
    // answer in the bank is one the buttons give, and where the exam takes one.
    const bool canAnswer = practiceRunning_ && !shownId_.isEmpty() && SelectedKey().id == shownId_;
    for (QPushButton* b : {btnA, btnB, btnC, btnD, btnCorrect, btnWrong})
        b->setEnabled(canAnswer && answerUsable_ && exam->takesAnswer());
    btnSaveWrong->setEnabled(canAnswer);
    btnShowCorrectAnswer->setEnabled(!exam->running());
    btnNext->setEnabled(practiceRunning_);
    btnPre->setEnabled(practiceRunning_);
}

void TFrmMain::SizeQuestionLabel() {
    lblQuestion->setAutoSize(false);
    lblQuestion->setWordWrap(true);
    const QSize outer = frameGeometry().size();
    anchors_.setBounds(lblQuestion, QRect(lblQuestion->pos(), QSize(std::max(0, outer.width() - 170),
                                                                   std::max(0, outer.height() - 340))));
}

void TFrmMain::ShowNoQuestion(const QString& caption) {
    shownId_.clear();
    pendingPicture_.clear();
    SizeQuestionLabel();
    lblQuestion->setCaption(caption);
    lblAnswer->setCaption(QString());
    lblUserAnswer->setCaption(QString());
    imgCorrect->hide();
    imgWrong->hide();
    imgTest->clearPicture();
    readAloud->questionShown(std::nullopt);
    UpdateAnswerButtons();
}

void TFrmMain::ShowQuestionOrNone(const QString& displayNo, const QString& id) {
    ShowQuestion(displayNo, id);
    if (shownId_ != id)
        ShowNoQuestion(displayNo + QStringLiteral(".题库中没有编号为") + id + QStringLiteral("的题目，不能作答。"));
}

void TFrmMain::SettleScreen() {
    if (practiceRunning_) {
        // A move that failed half-way can leave another question on the
        // screen than the selected cell's; then the screen holds none.
        const gridkeys::Key key = SelectedKey();
        if (!key.id.isEmpty() && !shownId_.isEmpty() && key.id != shownId_)
            ShowNoQuestion(key.displayNo + QStringLiteral(".这道题没有显示出来，不能作答。请再点一下它的格子。"));
    }
    UpdateAnswerButtons();
}

void TFrmMain::FillListGrid(const QStringList& ids) {
    // One blank cell always follows the last question, so "next" past the
    // end comes back to display number 1 and never leaves the grid.
    sg->setRowCount(gridkeys::rowsFor(static_cast<int>(ids.size()) + 1));
    for (int r = 0; r < sg->rowCount(); ++r)
        for (int c = 0; c < sg->colCount(); ++c) {
            const int index = r * gridkeys::kColumns + c;
            sg->setCell(c, r, index < ids.size() ? gridkeys::listCell(index + 1, ids.at(index)) : QString());
        }
}

void TFrmMain::ClearAnswersAtStart() {
    UpdateError error;
    if (clearAnswersTakingWrites(&error)) notWritable_.reset();
    else notWritable_ = error;
}

void TFrmMain::RunStart(const std::function<void()>& steps) {
    // No destructor does this work: what a failed start leaves behind is
    // done here, before the error goes on to the error box.
    try {
        const BankVisit visit;  // blanking, checking and the first question on one connection
        steps();
    } catch (const AppError& e) {
        StartFailed(e.lead());
        throw;
    } catch (...) {
        StartFailed(QString());
        throw;
    }
    PracticeStarted();
}

void TFrmMain::RunMove(const std::function<void()>& steps) {
    try {
        steps();
    } catch (...) {
        SettleScreen();
        throw;
    }
    SettleScreen();
}

void TFrmMain::PracticeStarted() {
    practiceRunning_ = true;
    SettleScreen();
    if (const QString told = saveNotice->atStart(notWritable_ ? &*notWritable_ : nullptr); !told.isEmpty())
        WarnLater(told);
}

void TFrmMain::StartFailed(const QString& reason) {
    practiceRunning_ = false;
    notWritable_.reset();
    lblTestType->setCaption(QString());
    // The learner's words for the bank's failure; when the error carries
    // none, what the bank's file itself shows.
    ShowNoQuestion(QStringLiteral("没有载入题目。") + (reason.isEmpty() ? bankProblem(nullptr) : reason) +
                   QLatin1Char('\r') + QStringLiteral("请在左边选一种练习，再试一次。"));
}

void TFrmMain::WarnLater(const QString& text) {
    pendingNotes_ << text;
    if (warningsQueued_) return;
    warningsQueued_ = true;
    QTimer::singleShot(0, this, [this] { errorbox::guarded([this] { ShowPendingWarnings(); }); });
}

void TFrmMain::WarnPictureLater(const QString& displayNo, const QString& error) {
    // Only the question that stays on the screen is reported, once.
    pendingPicture_ = QStringLiteral("第%1题的图片无法显示，只显示题目。").arg(displayNo) + QLatin1Char('\r') + error;
    if (warningsQueued_) return;
    warningsQueued_ = true;
    QTimer::singleShot(0, this, [this] { errorbox::guarded([this] { ShowPendingWarnings(); }); });
}

void TFrmMain::ShowPendingWarnings() {
    warningsQueued_ = false;
    QStringList notes = std::exchange(pendingNotes_, {});
    if (!pendingPicture_.isEmpty()) notes << std::exchange(pendingPicture_, {});
    for (const QString& note : notes) errorbox::show(errorbox::Icon::Warning, note);
}
