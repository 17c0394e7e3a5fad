// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Anchors.h"
#include "platform/StringGrid.h"
#include "practice/GridKeys.h"
#include "store/UpdateError.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class Bevel;
class CaptionLabel;
class ClockFace;
class ExamRunner;
class ExplanationPanel;
class ImageBox;
class IntervalTimer;
class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QToolButton;
class QuestionArea;
class ReadAloud;
class SaveNotice;
class SmartPractice;
class TFrmStatistics;
namespace modes {
class PaperDrawer;
}
namespace progress {
class AnswerHistoryKeeper;
}

// The bank description shown in the status line.
extern QString TikuCaption;

// The main window: the question, its picture, the answer and navigation
// buttons, the options and the grid of question numbers. The practice state
// lives in its controls: the mode in lblTestType, the correct answer in
// lblAnswer, the learner's answer in lblUserAnswer, the countdown in
// lblAutoNext, the clock in lblTimeout (an exam's time left while it runs).
class TFrmMain : public QWidget {
    Q_OBJECT
public:
    explicit TFrmMain(QWidget* parent = nullptr);
    ~TFrmMain() override;

    // The window's own events.
    void FormCreate(QObject* sender);
    void FormShow(QObject* sender);
    void FormResize(QObject* sender);
    // Closing the window while an exam runs asks first.
    void FormCloseQuery(QObject* sender, bool& canClose);

    // Control events.
    void lblUrlClick(QObject* sender);
    void sbtnSXLXClick(QObject* sender);
    void sbtnSJLXClick(QObject* sender);
    void sbtnZJLXClick(QObject* sender);
    void sbtnZXLXClick(QObject* sender);
    void sbtnCTLXClick(QObject* sender);
    void sbtnQZMNClick(QObject* sender);
    void sbtnAboutClick(QObject* sender);
    void imgTestClick(QObject* sender);
    void btnAClick(QObject* sender);
    void btnBClick(QObject* sender);
    void btnCClick(QObject* sender);
    void btnDClick(QObject* sender);
    void btnCorrectClick(QObject* sender);
    void btnWrongClick(QObject* sender);
    void btnSaveWrongClick(QObject* sender);
    void btnShowCorrectAnswerClick(QObject* sender);
    void btnNextClick(QObject* sender);
    void btnPreClick(QObject* sender);
    void cbAutoNextChange(QObject* sender);
    void sgSelectCell(QObject* sender, int col, int row, bool& canSelect);
    void sgDrawCell(QObject* sender, GridCanvas& canvas, int col, int row, const QRect& rect, GridDrawState state);
    void tmTimeoutTimer(QObject* sender);
    void tmAutoNextTimer(QObject* sender);

    // Practice operations behind the handlers (reachable for tests).
    void ShowQuestion(const QString& displayNo, const QString& id);
    void GotoNextQuestion();
    void AnswerQuestion(const QString& answer);
    void SelectQuestionCell(const QString& displayNo);
    void FillQuestionGrid(int count);
    void ResizeGridColumns();
    // Wrong-question practice in the order chosen from the button's menu.
    void StartWrongQuestionPractice(bool randomOrder);
    // Practice of the questions the history says need it most, chosen as
    // the learner goes.
    void StartSmartPractice();
    // Practice of one chapter or one topic, as chosen from the button's menu.
    void StartChapterPractice(int chapter);
    void StartTopicPractice(const QString& topic);
    // Practice of the questions that hold the words the learner types.
    void StartSearchPractice();
    // A new mock exam; the learner's figures with the records of the exams.
    void StartMockExam();
    void ShowStatistics();
    // Practice of the questions most often answered wrong.
    void StartMostMissedPractice(const QStringList& ids);
    // Practice of the questions the exam just ended got wrong or left open.
    void StartExamMissedPractice(const QStringList& ids);

    // The design size of the client area.
    static constexpr int kDesignWidth = 939;
    static constexpr int kDesignHeight = 668;

    // Controls, in declaration order.
    QPushButton* btnB;
    QPushButton* btnA;
    QPushButton* btnC;
    QPushButton* btnD;
    QToolButton* sbtnSXLX;
    QToolButton* sbtnZJLX;
    QToolButton* sbtnZXLX;
    QToolButton* sbtnCTLX;
    QToolButton* sbtnQZMN;
    QToolButton* sbtnAbout;
    QToolButton* sbtnSJLX;
    CaptionLabel* lblQuestion;
    CaptionLabel* Label8;
    ImageBox* imgCorrect;
    QPushButton* btnNext;
    QPushButton* btnPre;
    QPushButton* btnShowCorrectAnswer;
    QPushButton* btnSaveWrong;
    QCheckBox* cbRightAutoNext;
    StringGrid* sg;
    ImageBox* imgTest;
    QPushButton* btnCorrect;
    QPushButton* btnWrong;
    QCheckBox* cbAutoSetWrong;
    CaptionLabel* lblCorrectAnswerCaption;
    CaptionLabel* lblAnswer;
    CaptionLabel* lblUserAnswer;
    ImageBox* imgWrong;
    CaptionLabel* lblTimeout;
    ImageBox* Image1;
    CaptionLabel* Label2;
    CaptionLabel* lblTips;
    IntervalTimer* tmTimeout;
    QCheckBox* cbWrongAutoNext;
    CaptionLabel* lblTiku;
    QComboBox* cbAutoNext;
    IntervalTimer* tmAutoNext;
    CaptionLabel* lblAutoNext;
    CaptionLabel* lblTestType;
    Bevel* Bevel1;
    Bevel* Bevel2;
    Bevel* Bevel3;

    QMenu* ctlxMenu;  // the order of wrong-question practice, or the smart practice
    QMenu* zjlxMenu;  // the bank's chapters
    QMenu* zxlxMenu;  // the bank's topics
    QMenu* qzmnMenu;  // a new exam, handing one in, or the figures and records
    std::unique_ptr<ClockFace> clockFace;  // lblTimeout: the time since start, or an exam's time left
    ExamRunner* exam;                // the running mock exam
    ExplanationPanel* explanation;   // under the question while the answer is shown
    SaveNotice* saveNotice;          // whether answers reach the bank
    QuestionArea* questionArea;      // where the question's text may be drawn
    ReadAloud* readAloud;            // the question read aloud
    TFrmStatistics* FrmStatistics = nullptr;  // made when first opened
    std::unique_ptr<progress::AnswerHistoryKeeper> history;  // every answer, beside the bank
    std::unique_ptr<SmartPractice> smart;          // the smart practice's questions
    std::unique_ptr<modes::PaperDrawer> papers;              // the mock exam's papers

    Anchors& anchors() { return anchors_; }

signals:
    // A question reached the screen (for tests and diagnostics).
    void questionShown(const QString& displayNo, const QString& id);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    // The controls that take the keyboard focus, in tab order.
    QList<QWidget*> TabOrder() const;
    // Starts a practice whose grid holds list cells of the given ids, the
    // mode label's tooltip naming it. False when the learner chose to go on
    // with a running exam instead.
    bool StartListPractice(const QString& mode, const QStringList& ids, const QString& toolTip = QString());
    // Refills the grid with plain cells and blanks stored answers.
    void StartPlainPractice(const QString& mode);
    // What every start of a mode ends: a running exam, the mode's tooltip.
    void LeaveMode();
    void RestartCountdown();
    // The start of "next" and "previous": clears the answer on the screen and
    // reads the selected cell without its mark. A blank cell goes back to
    // display number 1 and gives nothing.
    std::optional<QString> CellForMove();
    // Tells the learner that an update did not reach the bank.
    void TellNotStored(const QString& what, const UpdateError& error);

    // What keeps the question on the screen and the selected cell together
    // (PracticeScreen.cpp).
    gridkeys::Key SelectedKey() const;
    void UpdateAnswerButtons();
    void SizeQuestionLabel();
    void ShowNoQuestion(const QString& caption);
    void ShowQuestionOrNone(const QString& displayNo, const QString& id);
    void SettleScreen();
    void FillListGrid(const QStringList& ids);
    void ClearAnswersAtStart();
    // Runs the steps of a start of practice: once they are through, practice
    // runs; an error on the way leaves a window that says why no question is
    // loaded, then goes on to the error box.
    void RunStart(const std::function<void()>& steps);
    // Runs the steps of a move to another question; afterwards, an error
    // included, the screen and the selected cell agree.
    void RunMove(const std::function<void()>& steps);
    void PracticeStarted();
    // reason: the learner's words for what failed; empty when the error
    // gave none.
    void StartFailed(const QString& reason);
    void WarnLater(const QString& text);
    void WarnPictureLater(const QString& displayNo, const QString& error);
    void ShowPendingWarnings();

    Anchors anchors_;
    bool shownOnce_ = false;
    QString shownId_;              // the id of the question on the screen; empty: none
    bool answerUsable_ = false;    // its answer in the bank is one its buttons give
    bool practiceRunning_ = false; // a practice has started and not failed since
    std::optional<UpdateError> notWritable_;  // why the last start found that the bank takes no write
    QStringList pendingNotes_;     // warnings shown once the current event is done
    QString pendingPicture_;       // the picture warning of the question last shown
    bool warningsQueued_ = false;
};

extern TFrmMain* FrmMain;
