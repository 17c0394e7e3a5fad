// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The mock exam in the main window: its paper, its clock on the monotonic
// clock, answers that are final, no peeking, handing in, leaving and closing
// only after a question, the review after the end, the practice of the
// questions it missed, and the boxes it shows, in Chinese.
#include "platform/CaptionLabel.h"
#include "platform/ImageBox.h"
#include "platform/IntervalTimer.h"
#include "practice/GridKeys.h"
#include "progress/AnswerHistory.h"
#include "progress/ExamRecords.h"
#include "progress/ProgressStore.h"
#include "support/FakeClock.h"
#include "windows/ExamRunner.h"
#include "windows/ExplanationPanel.h"
#include "windows/ModeHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <set>

namespace {

const QString kLeaveQuestion = QStringLiteral("正在进行全真模拟考试，放弃本次考试吗？");

// The answer buttons the question on the screen shows.
QList<QPushButton*> answerButtons(TFrmMain& w) {
    QList<QPushButton*> shown;
    for (QPushButton* b : {w.btnA, w.btnB, w.btnC, w.btnD, w.btnCorrect, w.btnWrong})
        if (!b->isHidden()) shown << b;
    return shown;
}

bool answerButtonsEnabled(TFrmMain& w) {
    const QList<QPushButton*> shown = answerButtons(w);
    return std::all_of(shown.begin(), shown.end(), [](QPushButton* b) { return b->isEnabled(); });
}

bool answerButtonsDisabled(TFrmMain& w) {
    const QList<QPushButton*> shown = answerButtons(w);
    return std::none_of(shown.begin(), shown.end(), [](QPushButton* b) { return b->isEnabled(); });
}

// The right answer of a numbered bank's question, and a wrong one.
QString answerFor(int id, bool right) {
    return id % 2 == 1 ? (right ? QStringLiteral("B") : QStringLiteral("C"))
                       : (right ? QStringLiteral("对") : QStringLiteral("错"));
}

QString storedAnswers(WindowFixture& f) {
    return fixture::readText(f.bank(), "select group_concat(id||':'||userAnswer) from tb_test where userAnswer<>''")
        .value_or("none");
}

// The grid's cells and the stored answers, apart from the selection.
QStringList marksAndAnswers(WindowFixture& f) { return cells(f, 100) << storedAnswers(f); }

// Runs `open` and, once a modal box shows, hands it to `answer`.
void withModalBox(const std::function<void()>& open, const std::function<void(QMessageBox*)>& answer) {
    bool answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || answered) return;
        answered = true;
        answer(box);
    });
    poll.start(10);
    open();
    QVERIFY(answered);
}

QStringList buttonTexts(QMessageBox* box) {
    QStringList texts;
    for (QAbstractButton* b : box->buttons()) texts << b->text();
    return texts;
}

}  // namespace

class ExamTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // ---- the paper -------------------------------------------------------------

    void theExamPutsAPaperOnTheGrid() {
        ExamFixture f;
        TFrmMain& w = f.w();
        fixture::exec(f.bank(), "update tb_test set userAnswer='C' where id<20");
        w.sbtnQZMN->click();
        QVERIFY(w.qzmnMenu->isVisible());
        QCOMPARE(action(f, "actQZMNStart")->text(), QStringLiteral("开始考试（100题，45分钟）"));
        QVERIFY(!action(f, "actQZMNHandIn")->isVisible());  // no exam to hand in
        w.qzmnMenu->hide();
        const QString elapsed = w.lblTimeout->caption();
        f.clearShown();
        action(f, "actQZMNStart")->trigger();
        QVERIFY(f.boxes.empty());
        QVERIFY(f.questions.empty());
        QCOMPARE(w.lblTestType->caption(), QStringLiteral("全真模拟"));
        QCOMPARE(w.sg->rowCount(), 6);
        const QStringList ids = cellIds(f, 100);
        for (int d = 1; d <= 100; ++d) QCOMPARE(gridkeys::listReading(f.cell(d)).displayNo, QString::number(d));
        QCOMPARE(std::set<QString>(ids.begin(), ids.end()).size(), size_t(100));
        int judge = 0;
        std::map<int, int> chapters;
        for (const QString& id : ids) {
            judge += id.toInt() % 2 == 0;
            const int n = id.toInt();
            ++chapters[n <= 60 ? 1 : n <= 110 ? 2 : n <= 130 ? 3 : 4];
        }
        QCOMPARE(judge, 40);
        // Shares 40, 33.3, 13.3, 13.3 of 100.
        QCOMPARE(chapters, (std::map<int, int>{{1, 40}, {2, 34}, {3, 13}, {4, 13}}));
        QCOMPARE(f.cell(101), QString());
        QCOMPARE(f.currentDisplayNo(), 1);
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("1"), ids.first()));
        QCOMPARE(storedAnswers(f), QStringLiteral("none"));
        // The big clock shows the time left; the status line the answered count.
        QCOMPARE(w.lblTimeout->caption(), QStringLiteral("45:00"));
        QVERIFY(w.lblTimeout->caption() != elapsed);
        QCOMPARE(w.lblTiku->caption(), QStringLiteral("【全真模拟：已答0/100题】"));
        QCOMPARE(w.exam->timer()->interval(), 1000);
        QVERIFY(action(f, "actQZMNHandIn")->isVisible());
        QVERIFY(answerButtonsEnabled(w));
    }

    void aBankTooSmallForAPaperIsTold() {
        WindowFixture f({}, false);
        fixture::createBank(f.bank(), fixture::numberedQuestions(45), fixture::kSchemaWithExtras);
        fixture::exec(f.bank(), "update tb_test set chapter=1");
        f.start();
        f.w().SelectQuestionCell("5");
        const QStringList before = state(f);
        action(f, "actQZMNStart")->trigger();
        QCOMPARE(f.boxes.size(), size_t(1));
        QCOMPARE(f.boxes[0].icon, errorbox::Icon::Information);
        QCOMPARE(f.boxes[0].text, QStringLiteral("这个题库组不成一份模拟试卷（100题：判断题40道，选择题60道）。\r"
                                                 "判断题不够：试卷要40道，题库只有22道。\r"
                                                 "选择题不够：试卷要60道，题库只有23道。"));
        QCOMPARE(state(f), before);
        QVERIFY(!f.w().exam->running());
    }

    // ---- the clock -------------------------------------------------------------

    void theClockShowsTheTimeLeftAndTheElapsedTimeCountsOnUnderneath() {
        ExamFixture f;
        TFrmMain& w = f.w();
        w.lblTimeout->setCaption(QStringLiteral("23:59:58"));
        const QColor green = w.lblTimeout->palette().color(QPalette::WindowText);
        QVERIFY(startExam(f));
        QCOMPARE(w.lblTimeout->caption(), QStringLiteral("45:00"));
        for (int second = 0; second < 3; ++second) {  // both timers tick
            f.clock.pass(1);
            w.tmTimeoutTimer(w.tmTimeout);
            w.exam->timer()->onTimer();
        }
        QCOMPARE(w.lblTimeout->caption(), QStringLiteral("44:57"));
        QCOMPARE(w.lblTimeout->palette().color(QPalette::WindowText), green);
        f.clock.pass(39 * 60 + 56);  // 5 minutes and 1 second left
        w.exam->tick();
        QCOMPARE(w.lblTimeout->caption(), QStringLiteral("05:01"));
        QCOMPARE(w.lblTimeout->palette().color(QPalette::WindowText), green);
        f.clock.pass(1);  // the last five minutes, in red
        w.exam->tick();
        QCOMPARE(w.lblTimeout->caption(), QStringLiteral("05:00"));
        QCOMPARE(w.lblTimeout->palette().color(QPalette::WindowText), QColor(Qt::red));

        // Afterwards the time since start again, as it counted on beneath,
        // past midnight; in its own colour.
        f.replies << "交卷" << "确定";
        action(f, "actQZMNHandIn")->trigger();
        QCOMPARE(w.lblTimeout->caption(), QStringLiteral("00:00:01"));
        QCOMPARE(w.lblTimeout->palette().color(QPalette::WindowText), green);
        w.tmTimeoutTimer(w.tmTimeout);
        QCOMPARE(w.lblTimeout->caption(), QStringLiteral("00:00:02"));
    }

    // Setting the system's time, or a suspend of the machine, moves the wall
    // clock only: the exam's time is the monotonic clock's.
    void wallClockStepsDoNotMoveTheExamsTime() {
        ExamFixture f;
        TFrmMain& w = f.w();
        QVERIFY(startExam(f));
        answerAt(f, 1, true);
        f.clock.stepWall(3600);  // an hour on
        w.exam->tick();
        QVERIFY(w.exam->running());
        QCOMPARE(w.lblTimeout->caption(), QStringLiteral("45:00"));
        f.clock.stepWall(-2 * 3600);  // two hours back
        f.clock.pass(90);
        w.exam->tick();
        QCOMPARE(w.lblTimeout->caption(), QStringLiteral("43:30"));
        QVERIFY(f.questions.empty());

        f.replies << "交卷" << "确定";
        action(f, "actQZMNHandIn")->trigger();
        const auto records = progress::examRecords();
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].secondsUsed, 90);
        QCOMPARE(records[0].startedAt, kExamStart);  // the date as the wall clock told it at the start
        QVERIFY(f.questions.back().box.text.endsWith(QStringLiteral("用时：1分30秒")));
    }

    // ---- answers -------------------------------------------------------------------

    void noPeekingWhileTheExamRuns() {
        WindowFixture f({}, false);
        examBank(f.bank());
        fixture::exec(f.bank(), "update tb_test set explain='第'||id||'题的解析'");
        f.start();
        TFrmMain& w = f.w();
        QLabel* explain = w.explanation->label();
        w.btnShowCorrectAnswer->click();  // shown in practice before the exam
        QVERIFY(!w.lblAnswer->isHidden());
        QVERIFY(!explain->isHidden());

        QVERIFY(startExam(f));
        auto nothingShown = [&] {
            return w.btnShowCorrectAnswer->text() == QStringLiteral("显示答案") && w.lblAnswer->isHidden() &&
                   w.lblCorrectAnswerCaption->isHidden() && explain->isHidden();
        };
        QVERIFY(nothingShown());
        QVERIFY(!w.btnShowCorrectAnswer->isEnabled());
        w.btnShowCorrectAnswerClick(w.btnShowCorrectAnswer);  // the handler itself refuses too
        QVERIFY(nothingShown());
        answerAt(f, 1, false);
        w.btnNext->click();
        QVERIFY(nothingShown());
        w.btnPre->click();  // an answered question shows nothing either
        QVERIFY(nothingShown());
        QVERIFY(!w.btnShowCorrectAnswer->isEnabled());

        // After the end: the answer and the explanation for review.
        f.replies << "交卷" << "确定";
        action(f, "actQZMNHandIn")->trigger();
        QVERIFY(w.btnShowCorrectAnswer->isEnabled());
        w.btnShowCorrectAnswer->click();
        QVERIFY(!w.lblAnswer->isHidden());
        QCOMPARE(w.lblAnswer->caption(), answerFor(idAt(f, 1), true));
        QVERIFY(!explain->isHidden());
        QCOMPARE(explain->text(), QStringLiteral("解析：第%1题的解析").arg(idAt(f, 1)));
    }

    void anExamAnswerIsFinal() {
        ExamFixture f;
        TFrmMain& w = f.w();
        QVERIFY(startExam(f));
        const int id = idAt(f, 2);
        answerAt(f, 2, false);
        const QString cell = f.cell(2);
        QCOMPARE(cell, gridkeys::hiddenListForm("2", gridkeys::kWrong, QString::number(id)));
        const QString stored = storedAnswers(f);
        const size_t history = progress::answerHistory().size();
        QCOMPARE(history, size_t(1));

        QVERIFY(answerButtonsDisabled(w));
        QVERIFY(w.btnSaveWrong->isEnabled());  // the book still takes it
        answer(f, true);  // a click on a disabled button
        w.AnswerQuestion(answerFor(id, true));  // and the handler itself
        QCOMPARE(f.cell(2), cell);
        QCOMPARE(storedAnswers(f), stored);
        QCOMPARE(progress::answerHistory().size(), history);
        QCOMPARE(w.lblUserAnswer->caption(), answerFor(id, false));
        QVERIFY(!w.imgWrong->isHidden());
        QCOMPARE(w.lblTiku->caption(), QStringLiteral("【全真模拟：已答1/100题】"));

        // The next question takes its one answer; back again, still final.
        w.btnNext->click();
        QCOMPARE(f.currentDisplayNo(), 3);
        QVERIFY(answerButtonsEnabled(w));
        w.btnPre->click();
        QCOMPARE(f.currentDisplayNo(), 2);
        QVERIFY(answerButtonsDisabled(w));
        QVERIFY(f.boxes.empty());
    }

    // ---- the end -------------------------------------------------------------------

    void theExamEndsAtTheHundredthAnswer() {
        ExamFixture f;
        TFrmMain& w = f.w();
        const QString elapsed = w.lblTimeout->caption();
        QVERIFY(startExam(f));
        for (int d = 100; d >= 2; --d) answerAt(f, d, d != 3 && d != 7 && d != 50);
        QVERIFY(w.exam->running());  // 99 answered
        QVERIFY(f.boxes.empty());
        QVERIFY(f.questions.empty());
        QCOMPARE(w.lblTiku->caption(), QStringLiteral("【全真模拟：已答99/100题】"));
        f.clock.pass(754);
        answerAt(f, 1, true);

        QVERIFY(!w.exam->running());
        QVERIFY(w.exam->reviewing());
        QVERIFY(f.boxes.empty());
        QCOMPARE(f.questions.size(), size_t(1));
        QCOMPARE(f.questions[0].box.icon, errorbox::Icon::Information);
        QCOMPARE(f.questions[0].box.text, QStringLiteral("全部题目已答完。\r得分：97分（答对97题，答错3题，未答0题）\r"
                                                         "结果：合格（90分及以上合格）\r用时：12分34秒"));
        QCOMPARE(f.questions[0].buttons, (QStringList{"查看错题", "确定"}));
        int marksRight = 0;
        for (const QString& c : cells(f, 100)) marksRight += c.contains(gridkeys::kRight);
        QCOMPARE(marksRight, 97);  // what the learner sees on the grid
        QCOMPARE(w.lblTiku->caption(), TikuCaption);
        QCOMPARE(w.lblTimeout->caption(), elapsed);
        QCOMPARE(w.exam->timer()->interval(), 0);
        QCOMPARE(w.lblTestType->caption(), QStringLiteral("全真模拟"));
        QCOMPARE(f.currentDisplayNo(), 1);  // no move after the last answer

        const std::vector<progress::ExamRecord> records = progress::examRecords();
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].startedAt, kExamStart);
        QCOMPARE(records[0].secondsUsed, 754);
        QCOMPARE(records[0].score, 97);
        QCOMPARE(records[0].questions, 100);
        QVERIFY(records[0].passed);
        // The bank keeps its own schema: nothing of the records is in it.
        QCOMPARE(fixture::readText(f.bank(), "select group_concat(name) from sqlite_master"), QString("tb_test"));
    }

    void theExamEndsWhenTheTimeIsUp() {
        ExamFixture f;
        TFrmMain& w = f.w();
        QVERIFY(startExam(f));
        answerAt(f, 1, true);
        answerAt(f, 2, false);
        answerAt(f, 3, true);
        f.clock.pass(2699);
        w.exam->timer()->onTimer();  // a tick of the exam's timer
        QVERIFY(w.exam->running());
        QCOMPARE(w.lblTimeout->caption(), QStringLiteral("00:01"));
        QCOMPARE(w.lblTiku->caption(), QStringLiteral("【全真模拟：已答3/100题】"));
        f.clock.pass(2);  // a tick that comes late
        w.exam->timer()->onTimer();
        QVERIFY(!w.exam->running());
        QCOMPARE(f.questions.size(), size_t(1));
        QCOMPARE(f.questions[0].box.text, QStringLiteral("考试时间到。\r得分：2分（答对2题，答错1题，未答97题）\r"
                                                         "结果：不合格（90分及以上合格）\r用时：45分0秒"));
        QCOMPARE(f.questions[0].chosen, QStringLiteral("确定"));
        QCOMPARE(w.lblTiku->caption(), TikuCaption);
        QCOMPARE(w.exam->timer()->interval(), 0);
        const auto records = progress::examRecords();
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].secondsUsed, 2700);
        QCOMPARE(records[0].score, 2);
        QVERIFY(!records[0].passed);
        f.clock.pass(1000);
        w.exam->timer()->onTimer();
        QCOMPARE(f.questions.size(), size_t(1));
        QVERIFY(f.boxes.empty());
    }

    void handingInCountsTheUnansweredAsWrong() {
        ExamFixture f;
        TFrmMain& w = f.w();
        QVERIFY(startExam(f));
        for (int d = 1; d <= 97; ++d) answerAt(f, d, d != 10 && d != 20);  // 98 to 100 left open
        f.clock.pass(1500);

        f.replies << "继续考试";
        action(f, "actQZMNHandIn")->trigger();
        QCOMPARE(f.questions.size(), size_t(1));
        QCOMPARE(f.questions[0].box.icon, errorbox::Icon::Question);
        QCOMPARE(f.questions[0].box.text,
                 QStringLiteral("还有3道题没有作答，没有作答的题按答错计分。\r确定交卷吗？"));
        QCOMPARE(f.questions[0].buttons, (QStringList{"交卷", "继续考试"}));
        QVERIFY(w.exam->running());
        QVERIFY(progress::examRecords().empty());

        f.replies << "交卷" << "确定";
        action(f, "actQZMNHandIn")->trigger();
        QVERIFY(!w.exam->running());
        QCOMPARE(f.questions.size(), size_t(3));
        QCOMPARE(f.questions[2].box.text, QStringLiteral("已交卷。\r得分：95分（答对95题，答错2题，未答3题）\r"
                                                         "结果：合格（90分及以上合格）\r用时：25分0秒"));
        const auto records = progress::examRecords();
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].score, 95);
        QCOMPARE(records[0].questions, 100);
        QCOMPARE(records[0].secondsUsed, 1500);
        QVERIFY(records[0].passed);
        QVERIFY(!action(f, "actQZMNHandIn")->isVisible());
        action(f, "actQZMNHandIn")->trigger();  // nothing left to hand in
        QCOMPARE(f.questions.size(), size_t(3));
        QVERIFY(f.boxes.empty());
    }

    void theReviewAfterTheEndStoresNothing() {
        ExamFixture f;
        TFrmMain& w = f.w();
        w.cbAutoSetWrong->setChecked(true);
        QVERIFY(startExam(f));
        answerAt(f, 1, true);
        answerAt(f, 2, false);
        f.clock.pass(2700);
        w.exam->tick();  // the time is up; the box of the result is closed
        QVERIFY(w.exam->reviewing());
        const QStringList before = marksAndAnswers(f);
        const QString book = fixture::readText(f.bank(), "select group_concat(id) from tb_test where easyWrong='Y'").value_or("");
        const size_t history = progress::answerHistory().size();

        for (const int d : {1, 2, 3}) {  // right, wrong, unanswered
            w.SelectQuestionCell(QString::number(d));
            QVERIFY(answerButtonsDisabled(w));
            answer(f, d != 1);
            for (const bool right : {true, false}) w.AnswerQuestion(answerFor(idAt(f, d), right));
        }
        QCOMPARE(marksAndAnswers(f), before);
        QCOMPARE(progress::answerHistory().size(), history);
        QCOMPARE(fixture::readText(f.bank(), "select group_concat(id) from tb_test where easyWrong='Y'").value_or(""), book);
        QCOMPARE(progress::examRecords().size(), size_t(1));
        QCOMPARE(f.questions.size(), size_t(1));

        // The review shows each question with the answer given in the exam.
        w.SelectQuestionCell("2");
        QCOMPARE(w.lblUserAnswer->caption(), answerFor(idAt(f, 2), false));
        QVERIFY(!w.imgWrong->isHidden());
        // Another mode ends the review without a question.
        w.sbtnSXLX->click();
        QCOMPARE(f.questions.size(), size_t(1));
        QVERIFY(!w.exam->reviewing());
        QVERIFY(answerButtonsEnabled(w));
    }

    void theResultOffersThePracticeOfTheMissedQuestions() {
        ExamFixture f;
        TFrmMain& w = f.w();
        QVERIFY(startExam(f));
        for (int d = 1; d <= 98; ++d) answerAt(f, d, d != 5 && d != 40);  // 99 and 100 left open
        const QStringList missed = {QString::number(idAt(f, 5)), QString::number(idAt(f, 40)),
                                    QString::number(idAt(f, 99)), QString::number(idAt(f, 100))};
        fixture::exec(f.bank(), QStringLiteral("update tb_test set easyWrong='Y' where id=%1").arg(missed[0]));
        f.clearShown();
        f.replies << "交卷" << "查看错题";
        action(f, "actQZMNHandIn")->trigger();

        QCOMPARE(f.questions.back().buttons, (QStringList{"查看错题", "确定"}));
        QCOMPARE(w.lblTestType->caption(), QStringLiteral("考试错题"));
        QVERIFY(!w.exam->running());
        QVERIFY(!w.exam->reviewing());
        QCOMPARE(w.sg->rowCount(), 1);
        QStringList expected;
        for (int d = 1; d <= 4; ++d) expected << gridkeys::listCell(d, missed[d - 1]);
        QCOMPARE(cells(f, 5), expected << QString());  // a blank cell after the last
        QCOMPARE(f.currentDisplayNo(), 1);
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("1"), missed[0]));
        QVERIFY(answerButtonsEnabled(w));
        answer(f, true);  // a list mode like the others: stored, the book left as it is
        QCOMPARE(f.column("userAnswer", missed[0].toInt()), answerFor(missed[0].toInt(), true));
        QCOMPARE(f.column("easyWrong", missed[0].toInt()), QStringLiteral("Y"));
        w.SelectQuestionCell("4");
        w.btnNext->click();
        QCOMPARE(f.currentDisplayNo(), 5);
        w.btnNext->click();
        QCOMPARE(f.currentDisplayNo(), 1);
        QCOMPARE(progress::examRecords().size(), size_t(1));

        // An exam without a miss offers nothing to look at again.
        QVERIFY(startExam(f));
        for (int d = 1; d <= 100; ++d) answerAt(f, d, true);
        QCOMPARE(f.questions.back().buttons, QStringList{"确定"});
        QCOMPARE(w.lblTestType->caption(), QStringLiteral("全真模拟"));
        QVERIFY(f.boxes.empty());
    }

    void aRecordThatCannotBeKeptIsTold() {
        WindowFixture f({}, false);
        examBank(f.bank());
        QFile notOurs(f.dir().file(progress::kProgressFileName));
        QVERIFY(notOurs.open(QIODevice::WriteOnly));
        notOurs.write("a file of the learner's own\n");
        notOurs.close();
        f.start();
        TFrmMain& w = f.w();
        fixture::FakeClock clock(kExamStart);
        QVERIFY(startExam(f));
        clock.pass(2700);
        w.exam->tick();
        QCOMPARE(f.questions.size(), size_t(1));
        QVERIFY(f.questions[0].box.text.startsWith(QStringLiteral("考试时间到。")));  // the result all the same
        QCOMPARE(f.boxes.size(), size_t(1));
        QCOMPARE(f.boxes[0].icon, errorbox::Icon::Warning);
        QVERIFY2(f.boxes[0].text.startsWith(QStringLiteral("这次考试的记录没有保存下来。\r记录文件“velomark-progress.db”无法使用：")),
                 qPrintable(f.boxes[0].text));
        QVERIFY2(f.boxes[0].text.contains(QStringLiteral("file is not a database")), qPrintable(f.boxes[0].text));
        QVERIFY(notOurs.open(QIODevice::ReadOnly));
        QCOMPARE(notOurs.readAll(), QByteArray("a file of the learner's own\n"));
        QVERIFY(!w.exam->running());
        w.btnNext->click();  // practice goes on
        QCOMPARE(f.currentDisplayNo(), 2);
    }

    // ---- leaving -------------------------------------------------------------------

    void leavingARunningExamAsksFirst_data() {
        QTest::addColumn<QString>("leave");
        QTest::addColumn<bool>("giveUp");
        for (const char* leave : {"sbtnSXLX", "sbtnSJLX", "actZJLX1", "actCTLXSequential", "actQZMNStart", "close"})
            for (const bool giveUp : {false, true})
                QTest::addRow("%s, %s", leave, giveUp ? "give up" : "go on") << QString(leave) << giveUp;
    }
    void leavingARunningExamAsksFirst() {
        QFETCH(QString, leave);
        QFETCH(bool, giveUp);
        ExamFixture f;
        TFrmMain& w = f.w();
        const QString elapsed = w.lblTimeout->caption();
        QVERIFY(startExam(f));
        const QString firstPaper = cellIds(f, 100).join(',');
        answerAt(f, 1, false);
        fixture::exec(f.bank(), "update tb_test set easyWrong='Y' where id=7");
        f.clock.pass(600);
        w.exam->tick();
        const QStringList before = state(f);

        f.replies << (giveUp ? "放弃" : "继续考试");
        if (leave == "close") {
            w.close();
        } else if (leave.startsWith("sbtn")) {
            w.findChild<QToolButton*>(leave)->click();
        } else {
            if (leave == "actZJLX1") {  // the chapters' menu is filled when it opens
                w.sbtnZJLX->click();
                w.zjlxMenu->hide();
            }
            action(f, leave)->trigger();
        }
        QCOMPARE(f.questions.size(), size_t(1));
        QCOMPARE(f.questions[0].box.icon, errorbox::Icon::Question);
        QCOMPARE(f.questions[0].box.text, kLeaveQuestion);
        QCOMPARE(f.questions[0].buttons, (QStringList{"放弃", "继续考试"}));
        QVERIFY(f.boxes.empty());

        if (!giveUp) {  // nothing changed, and the time runs on
            QCOMPARE(state(f), before);
            QVERIFY(w.exam->running());
            QVERIFY(w.isVisible());
            QCOMPARE(w.lblTimeout->caption(), QStringLiteral("35:00"));
            f.clock.pass(30);
            w.exam->tick();
            QCOMPARE(w.lblTimeout->caption(), QStringLiteral("34:30"));
            QVERIFY(progress::examRecords().empty());
            return;
        }
        if (leave == "actQZMNStart") {
            QVERIFY(w.exam->running());
            QVERIFY(cellIds(f, 100).join(',') != firstPaper);
            QCOMPARE(w.lblTiku->caption(), QStringLiteral("【全真模拟：已答0/100题】"));
            QCOMPARE(w.lblTimeout->caption(), QStringLiteral("45:00"));
        } else {
            QVERIFY(!w.exam->running());
            QVERIFY(!w.exam->reviewing());
            QCOMPARE(w.exam->timer()->interval(), 0);
            QCOMPARE(w.lblTiku->caption(), TikuCaption);
            QCOMPARE(w.lblTimeout->caption(), elapsed);
            QCOMPARE(w.isVisible(), leave != "close");
            f.clock.pass(3000);
            w.exam->tick();  // the abandoned exam's time never ends anything
            QCOMPARE(f.questions.size(), size_t(1));
        }
        QVERIFY(progress::examRecords().empty());  // no record
    }

    void noQuestionWithoutARunningExam() {
        ExamFixture f;
        TFrmMain& w = f.w();
        action(f, "actCTLXRandom")->trigger();  // an empty book starts nothing, asks nothing
        QVERIFY(startExam(f));
        action(f, "actCTLXRandom")->trigger();
        QVERIFY(w.exam->running());
        QCOMPARE(w.lblTestType->caption(), QStringLiteral("全真模拟"));
        QCOMPARE(f.boxes.size(), size_t(2));
        f.clock.pass(2700);
        w.exam->tick();  // ended: its review is left without a question
        w.sbtnSXLX->click();
        QCOMPARE(w.lblTestType->caption(), QStringLiteral("顺序练习"));
        w.close();
        QVERIFY(!w.isVisible());
        QCOMPARE(f.questions.size(), size_t(1));  // the result alone
    }

    // ---- the boxes themselves, in Chinese ---------------------------------------------

    void theRealBoxesReadChinese() {
        ExamFixture f;
        TFrmMain& w = f.w();
        errorbox::setPresenter({});
        errorbox::setQuestionPresenter({});

        // Qt's own translation: a standard button.
        QString ok;
        withModalBox([] { errorbox::show(errorbox::Icon::Information, QStringLiteral("提示")); },
                     [&](QMessageBox* box) {
                         ok = box->button(QMessageBox::Ok)->text();
                         box->button(QMessageBox::Ok)->click();
                     });
        QCOMPARE(ok, QStringLiteral("确定"));
        QMessageBox standard(QMessageBox::Question, QString(), QString(),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(standard.button(QMessageBox::Yes)->text(), QStringLiteral("是(&Y)"));  // Alt+Y
        QCOMPARE(standard.button(QMessageBox::No)->text(), QStringLiteral("否(&N)"));
        QCOMPARE(standard.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));

        // The question before leaving: Escape keeps the exam.
        QVERIFY(startExam(f));
        QStringList buttons;
        QString text;
        withModalBox([&] { w.sbtnSXLX->click(); },
                     [&](QMessageBox* box) {
                         buttons = buttonTexts(box);
                         text = box->text();
                         QCOMPARE(box->defaultButton()->text(), QStringLiteral("继续考试"));
                         QTest::keyClick(box, Qt::Key_Escape);
                     });
        QCOMPARE(text, kLeaveQuestion);
        QCOMPARE(std::set<QString>(buttons.begin(), buttons.end()), (std::set<QString>{"放弃", "继续考试"}));
        QVERIFY(w.exam->running());
        QCOMPARE(w.lblTestType->caption(), QStringLiteral("全真模拟"));

        // The same question, answered 放弃.
        withModalBox([&] { w.sbtnSXLX->click(); },
                     [&](QMessageBox* box) {
                         for (QAbstractButton* b : box->buttons())
                             if (b->text() == QStringLiteral("放弃")) b->click();
                     });
        QVERIFY(!w.exam->running());
        QCOMPARE(w.lblTestType->caption(), QStringLiteral("顺序练习"));
    }
};

QTEST_MAIN(ExamTest)
#include "ExamTest.moc"
