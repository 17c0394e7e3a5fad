// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The smart practice in the main window: its menu entry, the rules of a list
// mode, the list topped up as the learner answers, the answers stored in the
// bank and the history, the wrong-question book left as it is.
#include "platform/CaptionLabel.h"
#include "practice/GridKeys.h"
#include "progress/AnswerHistory.h"
#include "progress/PracticeScheduler.h"
#include "support/FakeClock.h"
#include "windows/ModeHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <set>

namespace {

// The caption the smart practice puts in lblTestType, and the mode each of its answers is stored
// under in the answer history.
const QString kSmart = QStringLiteral("智能练习");
// The fake clock starts here in the tests that use it. Each history record is dated relative to
// it, and an answer given before the clock moves is stamped with exactly this time.
const QDateTime kEvening(QDate(2026, 3, 2), QTime(19, 0));

// Every question of the exam's fixture bank answered right on each of the
// given days before kEvening, but `missed`, answered wrong the day before.
void historyAllKnownBut(const std::set<int>& missed) {
    progress::AnswerLog log;
    // Four right answers for each of ids 1 to 150, spread from 40 days back to 4 days back. Each
    // record is offset by its id in seconds, so records of the same day never share a time.
    for (const int daysAgo : {40, 25, 12, 4})
        for (int id = 1; id <= 150; ++id)
            log.append({id, QStringLiteral("A"), true, QStringLiteral("顺序练习"), kEvening.addDays(-daysAgo).addSecs(id)});
    // The missed ids get a wrong answer one day before kEvening. That is later than every right
    // answer, so it is their latest record.
    for (int id : missed)
        log.append({id, QStringLiteral("C"), false, QStringLiteral("顺序练习"), kEvening.addDays(-1).addSecs(id)});
}

// Counts the filled cells from display number 1 up to the first blank one. The count stops at
// rowCount × 20, so a grid with no blank cell is never read past its last row.
int listLength(WindowFixture& f) {
    int n = 0;
    while (n < f.w().sg->rowCount() * 20 && !f.cell(n + 1).isEmpty()) ++n;
    return n;
}

}  // namespace

// Most tests start a FakeClock at kEvening before the window is made. This keeps the times stored
// with answers, and the waits that bring a question back, fixed.
class SmartPracticeTest : public QObject {
    Q_OBJECT
private slots:
    // The smart entry comes after sequential and random practice, and looking it up by the name
    // actCTLXSmart gives that same last action.
    void theEntryFollowsTheTwoOrdersOfTheWrongQuestionMenu() {
        WindowFixture f;
        f.start();
        QStringList texts;
        for (QAction* a : f.w().ctlxMenu->actions()) texts << a->text();
        QCOMPARE(texts, (QStringList{"顺序练习", "随机练习", "智能练习（先练最需要练的题）"}));
        QCOMPARE(action(f, "actCTLXSmart"), f.w().ctlxMenu->actions().last());
    }

    void aListModeToppedUpAsTheLearnerAnswers() {
        fixture::FakeClock clock(kEvening);
        WindowFixture f({}, false);
        examBank(f.bank());
        // Every question starts in the book and with a stored answer. This shows that the smart
        // start blanks the answers, and that a right answer leaves easyWrong at 'Y'.
        fixture::exec(f.bank(), "update tb_test set easyWrong='Y', userAnswer='A'");  // all in the book
        f.start();
        TFrmMain& w = f.w();
        // Auto-set-wrong is unticked before the start. The count of 150 at the end checks that the
        // book still holds every question.
        w.cbAutoSetWrong->setChecked(false);
        f.clearShown();
        action(f, "actCTLXSmart")->trigger();

        // List cells from display number 1, a screenful ahead, a blank cell after them.
        const int ahead = progress::kQuestionsAhead;
        QCOMPARE(w.lblTestType->caption(), kSmart);
        // The list holds kQuestionsAhead distinct ids. Each is in plain list-cell form at its own
        // display number.
        QCOMPARE(listLength(f), ahead);
        const QStringList ids = cellIds(f, ahead);
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ahead);
        for (int d = 1; d <= ahead; ++d) QCOMPARE(f.cell(d), gridkeys::listCell(d, ids.at(d - 1)));
        QCOMPARE(f.cell(ahead + 1), QString());
        QCOMPARE(w.sg->rowCount(), 3);
        QCOMPARE(f.currentDisplayNo(), 1);
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("1"), ids.first()));
        QCOMPARE(fixture::readText(f.bank(), "select count(*) from tb_test where userAnswer<>''"), QStringLiteral("0"));

        // Each answer is stored and appends one question after the last.
        QStringList before = cells(f, ahead);
        answer(f, true);
        const QString first = ids.first();
        // The expected stored answer is "B" for an odd id and "对" for an even one, chosen by the
        // id shown at display number 1.
        QCOMPARE(f.column("userAnswer", first.toInt()), idAt(f, 1) % 2 ? QStringLiteral("B") : QStringLiteral("对"));
        QCOMPARE(f.column("easyWrong", first.toInt()), QStringLiteral("Y"));  // a right answer leaves the book alone
        const progress::AnswerRecord last = progress::answerHistory().back();
        QCOMPARE(last.questionId, first.toInt());
        QVERIFY(last.correct);
        QCOMPARE(last.mode, kSmart);
        QCOMPARE(last.answeredAt, kEvening);
        QCOMPARE(listLength(f), ahead + 1);
        QCOMPARE(f.cell(1), gridkeys::hiddenListForm("1", gridkeys::kRight, first));
        before[0] = f.cell(1);
        QCOMPARE(cells(f, ahead), before);  // nothing written over
        // The question appended after an answer is a new one, not one of the first screenful.
        QVERIFY(!ids.contains(cellIds(f, ahead + 1).last()));
        QCOMPARE(f.cell(ahead + 2), QString());

        w.btnNext->click();
        // Half a minute passes between answers, so each one is stored with its own time.
        clock.pass(30);
        answer(f, false);
        QCOMPARE(f.cell(2), gridkeys::hiddenListForm("2", gridkeys::kWrong, ids.at(1)));
        QCOMPARE(f.column("easyWrong", ids.at(1).toInt()), QStringLiteral("Y"));
        QCOMPARE(listLength(f), ahead + 2);

        // More answers grow the grid by rows; the cells before stay as they were.
        for (int d = 3; d <= 12; ++d) {
            w.btnNext->click();
            clock.pass(30);
            answer(f, d % 3 != 0);
        }
        // Twelve answers give twelve appended questions. The list now spills into a fourth grid
        // row, while the first screenful keeps its ids and order.
        QCOMPARE(listLength(f), ahead + 12);
        QCOMPARE(w.sg->rowCount(), 4);
        QCOMPARE(f.cell(ahead + 13), QString());
        QCOMPARE(cellIds(f, ahead), ids);
        const QStringList all = cellIds(f, ahead + 12);
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), ahead + 12);
        QCOMPARE(progress::answerHistory().size(), size_t(12));
        QCOMPARE(fixture::readText(f.bank(), "select count(*) from tb_test where easyWrong='Y'"), QStringLiteral("150"));

        // "Next" past the last question reaches the blank cell, then display number 1.
        while (f.currentDisplayNo() <= ahead + 12) w.btnNext->click();
        QCOMPARE(f.currentDisplayNo(), ahead + 13);
        w.btnNext->click();
        QCOMPARE(f.currentDisplayNo(), 1);
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("1"), first));
        QVERIFY(f.boxes.empty());
    }

    void aQuestionMissedComesBackAtTheEndAskedAfresh() {
        fixture::FakeClock clock(kEvening);
        WindowFixture f({}, false);
        examBank(f.bank());
        historyAllKnownBut({5, 8});
        f.start();
        TFrmMain& w = f.w();
        action(f, "actCTLXSmart")->trigger();
        // Only the two ids whose latest record is wrong are listed, in id order.
        QCOMPARE(cellIds(f, 2), (QStringList{"5", "8"}));  // only what needs practice
        QCOMPARE(listLength(f), 2);

        answer(f, false);  // 5, wrong again
        // A question missed again is not appended at once. After 11 minutes, the next answer
        // appends it at display number 3 with its stored answer blanked.
        QCOMPARE(listLength(f), 2);  // not at once
        clock.pass(11 * 60);
        w.btnNext->click();
        answer(f, true);  // 8
        QCOMPARE(listLength(f), 3);
        QCOMPARE(f.cell(3), gridkeys::listCell(3, "5"));
        QCOMPARE(f.cell(1), gridkeys::hiddenListForm("1", gridkeys::kWrong, "5"));
        QCOMPARE(f.column("userAnswer", 5), QString());  // asked afresh
        w.btnNext->click();
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("3"), QStringLiteral("5")));
        QCOMPARE(w.lblUserAnswer->caption(), QString());
        QVERIFY(f.boxes.empty());
    }

    void anotherModeTakesNoTopUp() {
        fixture::FakeClock clock(kEvening);
        WindowFixture f({}, false);
        examBank(f.bank());
        f.start();
        action(f, "actCTLXSmart")->trigger();
        // Starting chapter practice ends the top-up. Its 20 questions stay 20 after an answer,
        // with a blank cell after them, which takes two rows.
        f.w().StartChapterPractice(3);  // 20 questions
        answer(f, true);
        QCOMPARE(listLength(f), 20);
        QCOMPARE(f.w().sg->rowCount(), 2);
    }

    void nothingToPractiseStartsNothing() {
        fixture::FakeClock clock(kEvening);
        WindowFixture f({}, false);
        examBank(f.bank());
        // With every question known, nothing is due. The start shows an information box and leaves
        // the window's state as it was.
        historyAllKnownBut({});
        f.start();
        const QStringList before = state(f);
        action(f, "actCTLXSmart")->trigger();
        QCOMPARE(f.boxes.size(), size_t(1));
        QCOMPARE(f.boxes.front().icon, errorbox::Icon::Information);
        QVERIFY(f.boxes.front().text.startsWith(QStringLiteral("现在没有需要练的题")));
        QCOMPARE(state(f), before);
    }

    void aHistoryThatCannotBeReadIsToldAndPracticeGoesOn() {
        fixture::FakeClock clock(kEvening);
        WindowFixture f({}, false);
        examBank(f.bank());
        // A file with the progress database's name, holding plain text instead. The history can't
        // be read, so a warning is shown, yet the list still starts with a full screenful.
        QFile notOurs(f.dir().file(QStringLiteral("velomark-progress.db")));
        QVERIFY(notOurs.open(QIODevice::WriteOnly));
        notOurs.write("the learner's own notes\n");
        notOurs.close();
        f.start();
        action(f, "actCTLXSmart")->trigger();
        QCOMPARE(f.boxes.size(), size_t(1));
        QCOMPARE(f.boxes.front().icon, errorbox::Icon::Warning);
        QVERIFY(f.boxes.front().text.startsWith(QStringLiteral("练习历史读不出来")));
        QCOMPARE(f.w().lblTestType->caption(), kSmart);
        QCOMPARE(listLength(f), progress::kQuestionsAhead);
    }
};

QTEST_MAIN(SmartPracticeTest)
#include "SmartPracticeTest.moc"
