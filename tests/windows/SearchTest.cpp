// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding questions by words from the topic menu: the list mode it starts,
// a search that finds nothing, and a caption of many words. Which questions
// hold which words is tested on the search itself (QuestionSearchTest).
#include "platform/CaptionLabel.h"
#include "practice/GridKeys.h"
#include "windows/ExamRunner.h"
#include "windows/ModeHelpers.h"
#include "windows/ReadAloud.h"

#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// The exam's bank with topics (so the topic menu opens); "高速公路" in the
// text of ids 5, 10 and 30 and in the explanation of id 20; ids 10 and 20 in
// the wrong-question book.
void searchBank(const QString& path) {
    examBank(path);
    fixture::exec(path, "update tb_test set topics='交通标志'");
    fixture::exec(path, "update tb_test set question='在高速公路上行驶的第'||id||'题' where id in (5, 10, 30)");
    fixture::exec(path, "update tb_test set explain='高速公路上的规定' where id=20");
    fixture::exec(path, "update tb_test set easyWrong='Y' where id in (10, 20)");
}

QString book(WindowFixture& f) {
    return fixture::readText(f.bank(), "select group_concat(id) from tb_test where easyWrong='Y'").value_or("");
}

QAction* searchEntry(WindowFixture& f) {
    f.w().sbtnZXLX->click();
    QMenu* menu = f.w().zxlxMenu;
    const QList<QAction*> actions = menu->actions();
    menu->hide();
    return actions.isEmpty() ? nullptr : actions.last();
}

}  // namespace

class SearchTest : public QObject {
    Q_OBJECT
private slots:
    void theTopicMenuEndsWithTheSearch() {
        WindowFixture f({}, false);
        searchBank(f.bank());
        f.start();
        f.w().sbtnZXLX->click();
        const QList<QAction*> actions = f.w().zxlxMenu->actions();
        f.w().zxlxMenu->hide();
        QVERIFY(actions.size() > 2);
        QCOMPARE(actions.last()->text(), QStringLiteral("按关键词查找…"));
        QVERIFY(actions.last()->isEnabled());
        QVERIFY(actions.at(actions.size() - 2)->isSeparator());
        // Opened again, the menu still has it once.
        f.w().sbtnZXLX->click();
        f.w().zxlxMenu->hide();
        QCOMPARE(f.w().zxlxMenu->actions().size(), actions.size());
    }

    void theQuestionsFoundBecomeAListMode() {
        WindowFixture f({}, false);
        searchBank(f.bank());
        f.start();
        TFrmMain& w = f.w();
        w.btnB->click();  // an answer, blanked by the start as every start does
        f.typed << QStringLiteral(" 高速公路 ");
        f.clearShown();
        searchEntry(f)->trigger();
        QCOMPARE(f.prompts.size(), size_t(1));
        QCOMPARE(w.lblTestType->caption(), QStringLiteral("查找：高速公路"));
        QCOMPARE(w.lblTestType->toolTip(), QStringLiteral("按关键词查找：高速公路（4题）"));
        QCOMPARE(cells(f, 5), (QStringList{gridkeys::listCell(1, "5"), gridkeys::listCell(2, "10"),
                                           gridkeys::listCell(3, "20"), gridkeys::listCell(4, "30"), QString()}));
        QCOMPARE(w.sg->rowCount(), 1);
        QCOMPARE(f.currentDisplayNo(), 1);
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("1"), QStringLiteral("5")));
        QCOMPARE(f.column("userAnswer", 1), QString(""));
        QVERIFY(f.boxes.empty());

        // A list mode: right answers leave the book as it is; past the end,
        // the blank cell, then display number 1.
        w.SelectQuestionCell("3");
        w.btnCorrect->click();  // id 20, right
        QCOMPARE(f.cell(3), gridkeys::hiddenListForm("3", gridkeys::kRight, "20"));
        QCOMPARE(book(f), QStringLiteral("10,20"));
        w.SelectQuestionCell("4");
        w.btnNext->click();
        QCOMPARE(f.currentDisplayNo(), 5);
        w.btnNext->click();
        QCOMPARE(f.currentDisplayNo(), 1);
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("1"), QStringLiteral("5")));
        QVERIFY(f.boxes.empty());
    }

    void aSearchThatStartsNothingChangesNothing_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("box");
        QTest::newRow("no match") << QStringList{"高速公路 潜水艇"}
                                  << QStringLiteral("没有找到含有“高速公路 潜水艇”的题目。");
        QTest::newRow("only blanks") << QStringList{" \u3000 "} << QString();
        QTest::newRow("cancelled") << QStringList{} << QString();
    }
    void aSearchThatStartsNothingChangesNothing() {
        QFETCH(QStringList, typed);
        QFETCH(QString, box);
        WindowFixture f({}, false);
        searchBank(f.bank());
        f.start();
        TFrmMain& w = f.w();
        QVERIFY(startExam(f));  // a running exam goes on as well
        answerAt(f, 4, true);
        w.SelectQuestionCell("9");
        const QStringList before = state(f);
        const QString bookBefore = book(f);
        f.typed = typed;
        searchEntry(f)->trigger();
        QCOMPARE(f.prompts.size(), size_t(1));
        QCOMPARE(state(f), before);
        QCOMPARE(book(f), bookBefore);
        QVERIFY(w.exam->running());
        QVERIFY(f.questions.empty());  // not asked whether to leave the exam
        if (box.isEmpty()) {
            QVERIFY(f.boxes.empty());
        } else {
            QCOMPARE(f.boxes.size(), size_t(1));
            QCOMPARE(f.boxes[0].text, box);
            QCOMPARE(f.boxes[0].icon, errorbox::Icon::Information);
        }
    }

    void aCaptionOfManyWordsIsCutShortBeforeTheSpeaker() {
        WindowFixture f({}, false);
        searchBank(f.bank());
        const QStringList words = {"在", "高速公路", "上", "行驶", "的", "第", "题", "在高速", "公路上",
                                   "行驶的", "高速", "公路", "上行", "驶的第"};
        f.start();
        TFrmMain& w = f.w();
        f.typed << words.join(' ');
        searchEntry(f)->trigger();
        const QString caption = w.lblTestType->caption();
        QVERIFY2(caption.startsWith(QStringLiteral("查找：在 高速公路")), qPrintable(caption));
        QVERIFY2(caption.endsWith(QStringLiteral("…")), qPrintable(caption));
        QVERIFY(w.lblTestType->geometry().right() < w.readAloud->button()->x());
        QCOMPARE(w.lblTestType->toolTip(), QStringLiteral("按关键词查找：%1（3题）").arg(words.join(' ')));
        QCOMPARE(cellIds(f, 3), (QStringList{"5", "10", "30"}));
        QVERIFY(f.boxes.empty());
    }
};

QTEST_MAIN(SearchTest)
#include "SearchTest.moc"
