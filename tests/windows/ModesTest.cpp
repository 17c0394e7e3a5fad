// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Chapter practice and topic practice in the main window, the mock exam as a
// list mode among them, the exam records window, and the explanation shown
// with the correct answer. The exam's own rules are in ExamTest.cpp.
#include "modes/ListModes.h"
#include "platform/CaptionLabel.h"
#include "platform/ImageBox.h"
#include "platform/IntervalTimer.h"
#include "practice/GridKeys.h"
#include "progress/ExamRecords.h"
#include "progress/ProgressStore.h"
#include "support/FakeClock.h"
#include "windows/ExamRecordsFrm.h"
#include "windows/StatisticsFrm.h"
#include "windows/ExamRunner.h"
#include "windows/ExplanationPanel.h"
#include "windows/ModeHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <set>

namespace {

const QString kRight = gridkeys::kRight;
const QString kWrong = gridkeys::kWrong;

// 45 questions (odd ids choice, answer B; even ids true/false, answer 对):
// chapter 1 ids 1-20, chapter 2 ids 21-35, chapter 3 none, chapter 4 ids
// 36-45. Topics: every third id 交通标志, every fifth 高速公路 (15, 30 and 45
// both), id 44 a topic of its own. Every question but id 2 has an explanation.
void practiceBank(const QString& path) {
    fixture::createBank(path, fixture::numberedQuestions(45), fixture::kSchemaWithExtras);
    fixture::exec(path, "update tb_test set chapter=1 where id<=20");
    fixture::exec(path, "update tb_test set chapter=2 where id between 21 and 35");
    fixture::exec(path, "update tb_test set chapter=4 where id>=36");
    fixture::exec(path, "update tb_test set topics='交通标志' where id%3=0");
    fixture::exec(path, "update tb_test set topics='高速公路' where id%5=0");
    fixture::exec(path, "update tb_test set topics='交通标志;高速公路' where id%15=0");
    fixture::exec(path, "update tb_test set topics='自编专题' where id=44");
    fixture::exec(path, "update tb_test set explain='第'||id||'题的解析', source='第'||id||'题的出处' where id<>2");
}

QStringList cellsFrom(int firstId, int count) {
    QStringList cells;
    for (int d = 1; d <= count; ++d) cells << gridkeys::listCell(d, QString::number(firstId + d - 1));
    return cells;
}

QStringList actionTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text() + (a->isEnabled() ? "" : " [disabled]");
    return texts;
}

// The geometry of every control of the main window.
QList<QRect> layout(TFrmMain& w) {
    QList<QRect> out;
    for (QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) out << child->geometry();
    return out;
}

}  // namespace

class ModesTest : public QObject {
    Q_OBJECT
private slots:
    // ---- chapter practice ----------------------------------------------------

    void chapterPracticeListsTheChaptersQuestions() {
        WindowFixture f({}, false);
        practiceBank(f.bank());
        f.start();
        TFrmMain& w = f.w();
        w.btnB->click();  // an answer of the run before, blanked by the start
        w.sbtnZJLX->click();
        QVERIFY(w.zjlxMenu->isVisible());
        QCOMPARE(actionTexts(w.zjlxMenu),
                 (QStringList{"第一章 道路交通安全法律、法规和规章（20题）", "第二章 道路交通信号（15题）",
                              "第三章 安全行车、文明驾驶基础知识（0题） [disabled]",
                              "第四章 机动车驾驶操作相关基础知识（10题）"}));
        w.zjlxMenu->hide();
        f.clearShown();
        action(f, "actZJLX2")->trigger();
        QCOMPARE(w.lblTestType->caption(), QStringLiteral("章节练习2"));
        QCOMPARE(w.lblTestType->toolTip(), QStringLiteral("第二章 道路交通信号"));
        QVERIFY2(w.lblTestType->width() <= 55, qPrintable(QString::number(w.lblTestType->width())));
        QCOMPARE(w.sg->rowCount(), 1);
        QCOMPARE(cells(f, 16), cellsFrom(21, 15) << QString());
        QCOMPARE(f.currentDisplayNo(), 1);
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("1"), QStringLiteral("21")));
        QCOMPARE(f.column("userAnswer", 1), QString(""));
        QVERIFY(f.boxes.empty());

        // Past the last question: the blank cell, then display number 1.
        w.SelectQuestionCell("15");
        w.btnNext->click();
        QCOMPARE(f.currentDisplayNo(), 16);
        QVERIFY(w.lblQuestion->caption().startsWith(QStringLiteral("15.")));
        w.btnNext->click();
        QCOMPARE(f.currentDisplayNo(), 1);
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("1"), QStringLiteral("21")));
    }

    void aChapterThatFillsItsLastRowGetsABlankCellAfterIt() {
        WindowFixture f({}, false);
        practiceBank(f.bank());
        f.start();
        f.w().StartChapterPractice(1);
        QCOMPARE(f.w().sg->rowCount(), 2);
        QCOMPARE(cells(f, 21), cellsFrom(1, 20) << QString());
        f.w().SelectQuestionCell("20");
        f.w().btnNext->click();
        QCOMPARE(f.currentDisplayNo(), 21);
        f.w().btnNext->click();
        QCOMPARE(f.currentDisplayNo(), 1);
        QVERIFY(f.boxes.empty());
    }

    // ---- topic practice ------------------------------------------------------

    void topicPracticeListsTheTopicsQuestions() {
        WindowFixture f({}, false);
        practiceBank(f.bank());
        f.start();
        TFrmMain& w = f.w();
        w.sbtnZXLX->click();
        QVERIFY(w.zxlxMenu->isVisible());
        const QStringList texts = actionTexts(w.zxlxMenu);
        QCOMPARE(texts.size(), 17);  // 15 topics, a separator and the search
        QCOMPARE(texts.first(), QStringLiteral("交通标志（15题）"));
        QCOMPARE(texts.at(1), QStringLiteral("交通标线（0题） [disabled]"));
        QCOMPARE(texts.at(7), QStringLiteral("高速公路（9题）"));
        QCOMPARE(texts.at(14), QStringLiteral("自编专题（1题）"));  // not on the bank's list: last of the topics
        QCOMPARE(texts.last(), QStringLiteral("按关键词查找…"));
        w.zxlxMenu->hide();

        action(f, "actZXLX高速公路")->trigger();
        QCOMPARE(w.lblTestType->caption(), QStringLiteral("专项高速"));
        QVERIFY(w.lblTestType->toolTip().contains(QStringLiteral("高速公路")));
        QCOMPARE(cellIds(f, 9), (QStringList{"5", "10", "15", "20", "25", "30", "35", "40", "45"}));
        QCOMPARE(f.cell(10), QString());
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("1"), QStringLiteral("5")));

        // Questions with two topics are in both lists.
        action(f, "actZXLX交通标志")->trigger();
        QCOMPARE(w.lblTestType->caption(), QStringLiteral("专项标志"));
        QStringList threes;
        for (int id = 3; id <= 45; id += 3) threes << QString::number(id);
        QCOMPARE(cellIds(f, 15), threes);
        QCOMPARE(f.cell(16), QString());
        QVERIFY(f.boxes.empty());
    }

    void everyModeCaptionFitsTheModeLabel() {
        WindowFixture f({}, false);
        const QFontMetrics metrics(f.w().lblTestType->font());
        QStringList captions = {modes::chapterCaption(4), "全真模拟", "考试错题"};
        for (const QString& topic : modes::knownTopics()) captions << modes::topicCaption(topic);
        for (const QString& caption : captions)
            QVERIFY2(metrics.horizontalAdvance(caption) <= 55, qPrintable(caption));
    }

    // ---- inside the list modes ----------------------------------------------

    void answeringAndMovingInAListMode_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("chapter") << "chapter";
        QTest::newRow("topic") << "topic";
        QTest::newRow("exam") << "exam";
    }
    void answeringAndMovingInAListMode() {
        QFETCH(QString, mode);
        WindowFixture f({}, false);
        if (mode == "exam") examBank(f.bank());
        else practiceBank(f.bank());
        f.start();
        TFrmMain& w = f.w();
        if (mode == "chapter") w.StartChapterPractice(2);
        else if (mode == "topic") w.StartTopicPractice("交通标志");
        else QVERIFY(startExam(f));
        QVERIFY(f.boxes.empty());
        w.cbAutoSetWrong->setChecked(true);

        // Right: stored, marked, the book as it was.
        w.SelectQuestionCell("2");
        const int second = idAt(f, 2);
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("2"), QString::number(second)));
        fixture::exec(f.bank(), QStringLiteral("update tb_test set easyWrong='Y' where id=%1").arg(second));
        answer(f, true);
        QCOMPARE(f.cell(2), gridkeys::hiddenListForm("2", kRight, QString::number(second)));
        QCOMPARE(f.column("userAnswer", second), QString(second % 2 ? "B" : "对"));
        QCOMPARE(f.column("easyWrong", second), QString("Y"));
        QVERIFY(!w.imgCorrect->isHidden());

        // Wrong: into the book, as the box is ticked.
        w.btnNext->click();
        const int third = idAt(f, 3);
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("3"), QString::number(third)));
        answer(f, false);
        QCOMPARE(f.cell(3), gridkeys::hiddenListForm("3", kWrong, QString::number(third)));
        QCOMPARE(f.column("easyWrong", third), QString("Y"));

        // Back by display number; the marked cell still leads to its question.
        w.btnPre->click();
        QCOMPARE(f.currentDisplayNo(), 2);
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("2"), QString::number(second)));
        QCOMPARE(w.lblUserAnswer->caption(), QString(second % 2 ? "B" : "对"));
        w.SelectQuestionCell("1");
        w.btnPre->click();
        QCOMPARE(f.currentDisplayNo(), 1);
        QVERIFY(f.boxes.empty());
    }

    // ---- menus ---------------------------------------------------------------

    void aMenuClosedWithoutAChoiceChangesNothing_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("chapters") << "sbtnZJLX";
        QTest::newRow("topics") << "sbtnZXLX";
        QTest::newRow("exam") << "sbtnQZMN";
    }
    void aMenuClosedWithoutAChoiceChangesNothing() {
        QFETCH(QString, button);
        WindowFixture f({}, false);
        examBank(f.bank());
        fixture::exec(f.bank(), "update tb_test set topics='交通标志' where id<50");
        f.start();
        TFrmMain& w = f.w();
        fixture::FakeClock clock(kExamStart);
        QVERIFY(startExam(f));  // a running exam goes on as well
        answerAt(f, 4, true);
        w.SelectQuestionCell("9");
        clock.pass(60);
        w.exam->tick();
        const QStringList before = state(f);
        QMenu* menu = button == "sbtnZJLX" ? w.zjlxMenu : button == "sbtnZXLX" ? w.zxlxMenu : w.qzmnMenu;
        w.findChild<QToolButton*>(button)->click();
        QVERIFY(menu->isVisible());
        menu->hide();
        QApplication::processEvents();
        QCOMPARE(state(f), before);
        QVERIFY(w.exam->running());
        QCOMPARE(w.exam->timer()->interval(), 1000);
        QCOMPARE(w.lblTimeout->caption(), QStringLiteral("44:00"));
        QVERIFY(f.boxes.empty());
        QVERIFY(f.questions.empty());
    }

    // ---- an older bank ---------------------------------------------------------

    void anOlderBankWithoutTheColumns() {
        WindowFixture f(fixture::numberedQuestions(150));  // the bank's usual columns only
        f.start();
        TFrmMain& w = f.w();
        w.btnB->click();
        w.SelectQuestionCell("3");
        const QStringList before = state(f);
        w.sbtnZJLX->click();
        w.sbtnZXLX->click();
        action(f, "actQZMNStart")->trigger();
        QVERIFY(!w.zjlxMenu->isVisible());
        QVERIFY(!w.zxlxMenu->isVisible());
        QCOMPARE(f.boxes.size(), size_t(3));
        QCOMPARE(f.boxes[0].icon, errorbox::Icon::Information);
        QCOMPARE(f.boxes[0].text, QStringLiteral("这个题库没有章节信息（缺少 chapter 列），不能按章节练习。"));
        QCOMPARE(f.boxes[1].text, QStringLiteral("这个题库没有专项信息（缺少 topics 列），不能按专项练习。"));
        QCOMPARE(f.boxes[2].text, QStringLiteral("这个题库没有章节信息（缺少 chapter 列），不能按各章比例组成模拟试卷。"));
        QCOMPARE(state(f), before);
        QVERIFY(!w.exam->running());

        // The rest works as before, and the answer shows without an explanation.
        w.btnShowCorrectAnswer->click();
        w.btnNext->click();
        QCOMPARE(f.currentDisplayNo(), 4);
        QVERIFY(!w.lblAnswer->isHidden());
        QVERIFY(w.explanation->label()->isHidden());
        QCOMPARE(f.boxes.size(), size_t(3));
    }

    // ---- the exam records, in the statistics window ---------------------------------

    void theRecordsListNewestFirst() {
        WindowFixture f({}, false);
        examBank(f.bank());
        f.start();
        TFrmMain& w = f.w();
        action(f, "actQZMNRecords")->trigger();
        TFrmStatistics* window = w.FrmStatistics;
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        TFrmExamRecords* records = window->FrmExamRecords;
        QVERIFY(records->isVisible());
        QVERIFY(!records->lblNoRecords->isHidden());
        QVERIFY(records->lblNoRecords->text().startsWith(QStringLiteral("还没有考试记录。")));
        QVERIFY(records->lvRecords->isHidden());
        QVERIFY(!QFileInfo::exists(f.dir().file(progress::kProgressFileName)));

        const QDateTime first = QDateTime(QDate(2026, 12, 10), QTime(8, 5, 0));
        progress::addExamRecord({first, 1500, 92, 100, true});
        progress::addExamRecord({first.addDays(1), 2700, 85, 100, false});
        action(f, "actQZMNRecords")->trigger();
        QCOMPARE(w.FrmStatistics, window);  // the same window again
        QVERIFY(records->lblNoRecords->isHidden());
        QCOMPARE(records->lvRecords->topLevelItemCount(), 2);
        auto row = [&](int i) {
            QStringList texts;
            for (int c = 0; c < 4; ++c) texts << records->lvRecords->topLevelItem(i)->text(c);
            return texts;
        };
        QCOMPARE(row(0), (QStringList{"2026-12-11 08:05", "85分", "不合格", "45分0秒"}));
        QCOMPARE(row(1), (QStringList{"2026-12-10 08:05", "92分", "合格", "25分0秒"}));

        fixture::exec(f.dir().file(progress::kProgressFileName), "PRAGMA user_version = 9");
        records->Refresh();
        QVERIFY(records->lblNoRecords->text().startsWith(QStringLiteral("考试记录读不出来。")));
        QVERIFY(records->lvRecords->isHidden());
        QVERIFY(f.boxes.empty());
    }

    // ---- the explanation ------------------------------------------------------------

    void theExplanationShowsWithTheAnswer() {
        auto rows = fixture::numberedQuestions(4);
        rows[0].testCategory = QStringLiteral("2");
        rows[0].pic = fixture::jpeg(QSize(345, 169), Qt::blue);
        WindowFixture f({}, false);
        fixture::createBank(f.bank(), rows, fixture::kSchemaWithExtras);
        fixture::exec(f.bank(), "update tb_test set explain='第'||id||'题的解析', source='第'||id||'题的出处' where id<>2");
        fixture::exec(f.bank(), "update tb_test set source=null where id=4");
        f.start();
        TFrmMain& w = f.w();
        QLabel* explain = w.explanation->label();
        QCOMPARE(explain->parent(), w.lblQuestion);
        QVERIFY(explain->isHidden());  // the answer is hidden

        const QList<QRect> before = layout(w);
        w.btnShowCorrectAnswer->click();
        QVERIFY(explain->isVisible());
        QCOMPARE(explain->text(), QStringLiteral("解析：第1题的解析\n出处：第1题的出处"));
        QCOMPARE(layout(w), before);  // no control moved
        // Under the question's text, above the answer row, left of the picture.
        QVERIFY(explain->y() >= w.lblQuestion->heightForWidth(w.lblQuestion->width()));
        const QRect inWindow(explain->mapTo(&w, QPoint(0, 0)), explain->size());
        QVERIFY(inWindow.bottom() < w.btnSaveWrong->y());
        QVERIFY(inWindow.right() < w.imgTest->x());
        QVERIFY(explain->heightForWidth(explain->width()) <= explain->height());  // the whole text fits
        QVERIFY(explain->font().pixelSize() < w.lblQuestion->font().pixelSize());

        w.btnNext->click();  // question 2 has none
        QVERIFY(explain->isHidden());
        w.btnNext->click();
        QVERIFY(explain->isVisible());
        QCOMPARE(explain->text(), QStringLiteral("解析：第3题的解析\n出处：第3题的出处"));
        w.btnNext->click();  // an explanation without a source
        QCOMPARE(explain->text(), QStringLiteral("解析：第4题的解析"));
        w.btnShowCorrectAnswer->click();
        QVERIFY(explain->isHidden());
        w.btnPre->click();
        QVERIFY(explain->isHidden());  // stays hidden with the answer
        w.btnShowCorrectAnswer->click();
        QCOMPARE(explain->text(), QStringLiteral("解析：第3题的解析\n出处：第3题的出处"));

        // Maximised, the room follows the question label and the picture.
        const int narrow = explain->width();
        w.setWindowState(Qt::WindowMaximized);
        w.resize(1239, 868);
        QApplication::processEvents();
        QVERIFY(w.size() != QSize(939, 668));  // the platform decides the maximised size
        QVERIFY(explain->isVisible());
        QVERIFY(explain->width() != narrow);
        QVERIFY(QRect(explain->mapTo(&w, QPoint(0, 0)), explain->size()).right() < w.imgTest->x());
        QVERIFY(explain->mapTo(&w, QPoint(0, explain->height())).y() < w.btnSaveWrong->y());
        QVERIFY(f.boxes.empty());
    }
};

QTEST_MAIN(ModesTest)
#include "ModesTest.moc"
