// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its controls, start-up, resizing, the question on the
// screen and the question grid.
#include "platform/Bevel.h"
#include "platform/CaptionLabel.h"
#include "platform/ImageBox.h"
#include "platform/IntervalTimer.h"
#include "platform/UrlOpener.h"
#include "sqlite/Connection.h"
#include "support/ErrorOf.h"
#include "windows/QuestionArea.h"
#include "windows/WindowFixture.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QAbstractItemView>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

using fixture::Question;
// Registers fixture::Question with Qt's meta-type system, which addColumn<Question> and
// QFETCH(Question, ...) need before a question row can travel through a data table.
Q_DECLARE_METATYPE(fixture::Question)

using fixture::errorOf;

namespace {


// Builds a question row with the given id, answer and learner's answer; the stem is a fixed prefix
// followed by the id, so id 12 gives the prefix plus "12". Every other field keeps Question's
// defaults, and the expected captions below (frequency 3, four options) rely on those defaults.
Question choice(int id, const QString& answer, const QString& userAnswer = QString()) {
    Question q;
    q.id = id;
    q.question = QStringLiteral("题干%1").arg(id);
    q.answer = answer;
    q.userAnswer = userAnswer;
    return q;
}

}  // namespace

// A QtTest class: each private slot is one test, and a slot whose name ends in _data fills the
// rows for the slot of the same name, which then runs once per row.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Each row names one control by its object name and gives its design position, its size
    // (checked only when not empty), whether it is shown, and its caption; controls without a
    // caption have "".
    void controlsHaveTheirNamesPlacesAndStates_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");  // an empty size: position only (labels size to their captions)
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("caption");
        const struct {
            const char* name;
            QRect r;
            bool shown;
            const char* caption;
        } rows[] = {
            {"Image1", {0, 0, 142, 80}, true, ""},
            {"Label2", {174, 14, 0, 0}, true, "2013最新Velomark"},
            {"lblTips", {174, 53, 0, 0}, true, "珍惜自己和尊重他人的生命，请认真练车和学习驾驶员理论知识！"},
            {"Bevel1", {0, 78, 940, 3}, true, ""},
            {"lblTimeout", {9, 90, 0, 0}, true, "00:00:00"},
            {"lblTiku", {138, 90, 0, 0}, true, "【小车类（科目一）：902题（准驾车型：C1、C2、C3、C4、C5）】"},
            {"lblTestType", {503, 90, 0, 0}, true, "lblTestType"},
            {"Bevel3", {113, 79, 3, 592}, true, ""},
            {"sbtnSXLX", {0, 130, 110, 50}, true, "顺序练习"},
            {"sbtnSJLX", {0, 190, 110, 50}, true, "随机练习"},
            {"sbtnZJLX", {0, 254, 110, 50}, true, "章节练习"},
            {"sbtnZXLX", {0, 310, 110, 50}, true, "专项练习"},
            {"sbtnCTLX", {0, 370, 110, 50}, true, "错题练习"},
            {"sbtnQZMN", {0, 430, 110, 50}, true, "全真模拟"},
            {"sbtnAbout", {0, 490, 110, 50}, true, "关于软件"},
            {"lblQuestion", {138, 109, 176, 27}, true, "题目"},
            {"imgTest", {586, 199, 345, 169}, true, ""},
            {"Label8", {119, 393, 0, 0}, true, "您的答案:____"},
            {"lblUserAnswer", {176, 383, 0, 0}, true, "A"},
            {"imgCorrect", {201, 382, 24, 24}, false, ""},
            {"imgWrong", {201, 382, 24, 24}, false, ""},
            {"btnSaveWrong", {383, 376, 75, 30}, true, "设为错题"},
            {"btnShowCorrectAnswer", {465, 376, 75, 30}, true, "显示答案"},
            {"btnPre", {547, 376, 75, 30}, true, "上一题"},
            {"btnNext", {628, 376, 75, 30}, true, "下一题"},
            {"btnA", {715, 376, 50, 30}, true, "A"},
            {"btnB", {772, 376, 50, 30}, true, "B"},
            {"btnC", {826, 376, 50, 30}, true, "C"},
            {"btnD", {882, 376, 50, 30}, true, "D"},
            {"btnCorrect", {827, 376, 50, 30}, true, "对"},
            {"btnWrong", {883, 376, 50, 30}, true, "错"},
            {"Bevel2", {116, 413, 823, 3}, true, ""},
            {"lblCorrectAnswerCaption", {119, 426, 0, 0}, true, "正确答案:____"},
            {"lblAnswer", {176, 416, 0, 0}, true, "A"},
            {"lblAutoNext", {362, 421, 0, 0}, false, "0"},
            {"cbAutoNext", {385, 421, 116, 21}, true, "不自动跳转"},
            {"cbAutoSetWrong", {521, 423, 122, 17}, true, "答错自动设为错题"},
            {"cbRightAutoNext", {650, 423, 131, 17}, true, "答对自动转到下一题"},
            {"cbWrongAutoNext", {793, 423, 136, 17}, true, "答错也自动转到下一题"},
            {"sg", {119, 444, 820, 224}, true, ""},
        };
        // Rows are keyed by object name, so a failing row names the control. Captions are read as
        // UTF-8 because the literals hold Chinese text, while names are plain ASCII.
        for (const auto& r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.r << r.shown << QString::fromUtf8(r.caption);
    }
    // Runs once per row of the table above, against a window that has not been shown.
    void controlsHaveTheirNamesPlacesAndStates() {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        QFETCH(bool, shown);
        QFETCH(QString, caption);
        // Empty question list, and false keeps the window unshown, so positions and sizes are the
        // ones it was built with.
        WindowFixture f({}, false);  // before the window is shown: the design state
        QWidget* control = f.w().findChild<QWidget*>(name);
        // QVERIFY2 stops the row with the control's name before a missing control could be
        // dereferenced.
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->pos(), bounds.topLeft());
        if (!bounds.size().isEmpty()) QCOMPARE(control->size(), bounds.size());
        // isHidden reads the control's own flag; isVisible would be false for every child while
        // the window itself is not yet shown, so it could not tell the hidden icons from the rest.
        QCOMPARE(!control->isHidden(), shown);
        QString text;
        // CaptionLabel is tried first, then any button (check boxes included, read through
        // text()), then the combo box's current entry; image boxes, bevels and the grid match none
        // of these and leave the text empty.
        if (auto* l = qobject_cast<CaptionLabel*>(control)) text = l->caption();
        else if (auto* b = qobject_cast<QAbstractButton*>(control)) text = b->text();
        else if (auto* c = qobject_cast<QComboBox*>(control)) text = c->currentText();
        QCOMPARE(text, caption);
    }

    // Checks the window, the grid's design dimensions and both timers straight after construction,
    // before any start-up.
    void windowAndTimersAtCreation() {
        WindowFixture f({}, false);
        QCOMPARE(f.w().windowTitle(), QStringLiteral("2013Velomark 2.2"));
        QCOMPARE(f.w().size(), QSize(939, 668));
        // 20 columns by 5 rows is the design grid; the row count changes once FillQuestionGrid
        // runs at start-up.
        QCOMPARE(f.w().sg->colCount(), 20);
        QCOMPARE(f.w().sg->rowCount(), 5);
        QCOMPARE(f.w().sg->defaultColWidth(), 37);
        QCOMPARE(f.w().sg->rowHeight(), 24);
        QCOMPARE(f.w().tmTimeout->interval(), 1000);
        // The one-second countdown runs from creation, while the auto-next timer has no interval
        // and stays stopped until a delay is chosen.
        QVERIFY(f.w().tmTimeout->running());
        QCOMPARE(f.w().tmAutoNext->interval(), 0);
        QVERIFY(!f.w().tmAutoNext->running());
        // 25 entries: index 0 is the no-jump caption, index i from 1 to 23 means i + 2 seconds (1
        // gives 3 s, 23 gives 25 s), and index 24 is empty.
        QCOMPARE(f.w().cbAutoNext->count(), 25);
        QCOMPARE(f.w().cbAutoNext->itemText(1), QStringLiteral("3秒后自动跳转"));
        QCOMPARE(f.w().cbAutoNext->itemText(23), QStringLiteral("25秒后自动跳转"));
        QCOMPARE(f.w().cbAutoNext->itemText(24), QString());
        for (QCheckBox* c : {f.w().cbAutoSetWrong, f.w().cbRightAutoNext, f.w().cbWrongAutoNext}) QVERIFY(!c->isChecked());
        // Speed buttons never take the keyboard focus; the tab order starts at B.
        QCOMPARE(f.w().sbtnSXLX->focusPolicy(), Qt::NoFocus);
        // btnB is followed by btnA in the focus chain, and the last check box by the grid.
        QCOMPARE(f.w().btnB->nextInFocusChain(), f.w().btnA);
        QCOMPARE(f.w().cbRightAutoNext->nextInFocusChain(), f.w().sg);
    }

    // Start-up shows question 1 with display number 1, clears the stored answers of the run, keeps
    // the easy-wrong marks, and fills the grid with every number.
    void startUpShowsQuestionOneWithAnswersBlanked() {
        // Row i holds id i + 1, so the answers go to ids 1 and 5 and the easy-wrong mark to id 7.
        auto rows = fixture::numberedQuestions(45);
        rows[0].userAnswer = QStringLiteral("C");
        rows[4].userAnswer = QStringLiteral("B");
        rows[6].easyWrong = QStringLiteral("Y");
        WindowFixture f(rows);
        f.start();
        QCOMPARE(f.w().lblTestType->caption(), QStringLiteral("顺序练习"));
        // shown() records the (display number, id) pairs passed to ShowQuestion; start-up shows
        // exactly one.
        QCOMPARE(f.shown(), (QList<QPair<QString, QString>>{{"1", "1"}}));
        QVERIFY(f.w().lblQuestion->caption().startsWith(QStringLiteral("1.(频率3)第1题的题干\r")));
        // Question 1 had "C" stored, but the label is empty because start-up blanks the userAnswer
        // column, as the bank reads below confirm.
        QCOMPARE(f.w().lblUserAnswer->caption(), QString());
        QVERIFY(f.w().lblAnswer->isHidden());
        QVERIFY(f.w().lblCorrectAnswerCaption->isHidden());
        // The grid holds 902 numbers whatever the bank's size: 45 full rows of 20 give 900, and
        // 901 and 902 go to columns 0 and 1 of a 46th row, leaving column 2 of row 45 blank.
        QCOMPARE(f.w().sg->rowCount(), 46);
        QCOMPARE(f.cell(1), QStringLiteral("1"));
        QCOMPARE(f.cell(902), QStringLiteral("902"));
        QCOMPARE(f.w().sg->cell(2, 45), QString());
        QCOMPARE(QPoint(f.w().sg->col(), f.w().sg->row()), QPoint(0, 0));
        QCOMPARE(f.column("userAnswer", 1), QString(""));
        QCOMPARE(f.column("userAnswer", 5), QString(""));
        QCOMPARE(f.column("easyWrong", 7), QString("Y"));  // the book outlasts the run
        QCOMPARE(f.w().lblTiku->caption(), TikuCaption);
        // A choice question at start-up puts the keyboard focus on btnB.
        QCOMPARE(QApplication::focusWidget(), f.w().btnB);
        // boxes collects every message box the window raised; a good start raises none.
        QVERIFY(f.boxes.empty());
    }

    // When question 1 is true/false the choice buttons are hidden, so the focus goes to btnNext
    // instead of btnB.
    void startUpFocusGoesToNextWhenQuestionOneIsTrueFalse() {
        auto rows = fixture::numberedQuestions(3);
        rows[0].testType = QStringLiteral("0");
        rows[0].answer = QStringLiteral("对");
        WindowFixture f(rows);
        f.start();
        QVERIFY(f.w().btnB->isHidden());
        QCOMPARE(QApplication::focusWidget(), f.w().btnNext);
    }

    // After a failed start the window says that no question is loaded and
    // why, in the same words as the box; it takes no answer and no move; a
    // practice button tries again.
    void aFailedStartLeavesAWindowThatCannotBeMisused_data() {
        // how selects the broken-bank setup carried out at the top of the test.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");  // in the question label and the box, %1 the bank's path
        QTest::addColumn<QString>("detail");  // the start of the box's text after the reason
        // The bracketed numbers are SQLite result codes: 5 is busy (the lock), 26 is not a
        // database, 1 is a general SQL error (here a missing table).
        QTest::newRow("no bank") << "missing" << "找不到题库文件：%1" << "Failed to open database \"";
        QTest::newRow("a folder named like the bank") << "folder" << "题库的位置上是一个文件夹，不是题库文件：%1" << "";
        QTest::newRow("locked by another program")
            << "locked" << "题库正被另一个程序占用：%1" << "Error executing SQL.\rError [5]";
        QTest::newRow("not a database") << "junk" << "题库文件已损坏，或者不是题库：%1" << "Error executing SQL.\rError [26]";
        QTest::newRow("no table") << "notable" << "题库文件中没有题目表：%1" << "Error executing SQL.\rError [1]";
    }
    // After each kind of failed start, checks the box, the question label, the disabled buttons
    // and every route that could answer or move; then it repairs the bank and retries through the
    // practice button.
    void aFailedStartLeavesAWindowThatCannotBeMisused() {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        QFETCH(QString, detail);
        // No rows are given, so the "missing" case needs no setup of its own.
        WindowFixture f({}, false);
        // Holds a second connection's exclusive lock for the "locked" case; it lives until reset
        // further down, so the window meets the lock for the whole failed start.
        std::optional<fixture::LockHolder> other;
        if (how == "folder") {
            // A directory takes the bank's path, so opening it cannot reach a database file.
            QDir().mkdir(f.bank());
        } else if (how == "locked") {
            fixture::createBank(f.bank(), fixture::numberedQuestions(45));
            other.emplace(f.bank(), fixture::LockHolder::Lock::Exclusive);
        } else if (how == "junk") {
            QFile junk(f.bank());
            QVERIFY(junk.open(QIODevice::WriteOnly));
            // 4096 bytes of 'x' have no SQLite header, so the first query reports the
            // not-a-database code.
            junk.write(QByteArray(4096, 'x'));
        } else if (how == "notable") {
            // Creates a valid database whose only table is "other", so the question table is
            // missing.
            fixture::exec(f.bank(), "CREATE TABLE other (id INTEGER)");
        }
        f.start();
        QCOMPARE(f.boxes.size(), size_t(1));
        QCOMPARE(f.boxes[0].icon, errorbox::Icon::Error);
        // For the folder case the detail is empty, so only the reason and the "\r" after it are
        // checked.
        const QString box = reason.arg(f.bank()) + "\r" + detail;
        QVERIFY2(f.boxes[0].text.startsWith(box), qPrintable(f.boxes[0].text));
        TFrmMain& w = f.w();
        // The label text is the no-question prefix, the same reason as in the box with the path
        // filled in, and a line asking for a retry from the left-hand buttons.
        QCOMPARE(w.lblQuestion->caption(), QStringLiteral("没有载入题目。") + reason.arg(f.bank()) +
                                                QStringLiteral("\r请在左边选一种练习，再试一次。"));
        QCOMPARE(w.lblTestType->caption(), QString());
        QCOMPARE(w.lblAnswer->caption(), QString());
        // Every answer and move button is disabled, so a click cannot reach a handler.
        for (QPushButton* b : {w.btnA, w.btnB, w.btnC, w.btnD, w.btnCorrect, w.btnWrong, w.btnSaveWrong, w.btnNext, w.btnPre})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        // Nothing answers or moves: not the handlers, not a click on the grid, not the countdown.
        w.AnswerQuestion(QStringLiteral("A"));
        // A click on the grid cell that holds number 5 must not show it or raise a box.
        QTest::mouseClick(w.sg->viewport(), Qt::LeftButton, {}, w.sg->cellRect(4, 0).center());
        w.cbAutoNext->setCurrentIndex(1);
        w.cbAutoNextChange(w.cbAutoNext);
        // Fires the auto-next handler five times directly instead of waiting for the 3-second
        // delay chosen above.
        for (int i = 0; i < 5; ++i) w.tmAutoNextTimer(w.tmAutoNext);
        QVERIFY(!w.btnB->isEnabled());
        QVERIFY(w.lblQuestion->caption().startsWith(QStringLiteral("没有载入题目。")));
        QCOMPARE(f.boxes.size(), size_t(1));
        // Nothing was shown and no second box appeared after all these attempts.
        QVERIFY(f.shown().isEmpty());

        // The bank put right, "顺序练习" starts practice.
        if (other) {
            // Dropping the holder frees the lock, and the existing good bank becomes usable again.
            other.reset();
        } else {
            // The folder is removed before QFile::remove; for the other cases remove deletes the
            // broken file, or finds nothing, and a fresh 45-question bank takes its place.
            if (how == "folder") QDir().rmdir(f.bank());
            QFile::remove(f.bank());
            fixture::createBank(f.bank(), fixture::numberedQuestions(45));
        }
        // Back to index 0, so no auto-next delay runs during the retry.
        w.cbAutoNext->setCurrentIndex(0);
        w.cbAutoNextChange(w.cbAutoNext);
        // The sequential-practice button opens the bank again and starts practice from question 1.
        w.sbtnSXLX->click();
        QCOMPARE(w.lblTestType->caption(), QStringLiteral("顺序练习"));
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("1"), QStringLiteral("1")));
        for (QPushButton* b : {w.btnA, w.btnB, w.btnSaveWrong, w.btnNext, w.btnPre}) QVERIFY(b->isEnabled());
        w.btnB->click();
        // The answer now reaches the bank: id 1's userAnswer column holds "B".
        QCOMPARE(f.column("userAnswer", 1), QString("B"));
        w.btnNext->click();
        QCOMPARE(f.currentDisplayNo(), 2);
    }

    // A missing bank is only reported, on start and on retry, and opening leaves the folder empty.
    void noBankIsCreatedAndNoFileIsLeft() {
        WindowFixture f({}, false);
        f.start();
        f.w().sbtnSXLX->click();  // tries again
        QCOMPARE(f.boxes.size(), size_t(2));
        // The full box text is the Chinese reason with the path, then the open failure reported by
        // the database layer, ending in SQLite's own wording.
        QCOMPARE(f.boxes[1].text, QStringLiteral("找不到题库文件：") + f.bank() + "\rFailed to open database \"" + f.bank() +
                                      "\" : unable to open database file.");
        // Hidden entries are listed too, so no database or side file may appear in the folder.
        QCOMPARE(QDir(f.dir().path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // A bank folder whose path is longer than the database takes is named,
    // in the learner's words; one at the limit works.
    void aBankFolderWhosePathIsTooLongIsNamed_data() {
        // The length is counted in UTF-8 bytes, which is how the limit is stated in the message.
        QTest::addColumn<int>("bytes");  // of the folder's path
        QTest::newRow("at the limit") << 493;
        QTest::newRow("one byte over") << 494;
    }
    void aBankFolderWhosePathIsTooLongIsNamed() {
        QFETCH(int, bytes);
        WindowFixture f({}, false);
        // Starts from the fixture's working folder and grows it to exactly `bytes`.
        QString folder = f.dir().path();
        while (folder.size() < bytes) folder += "/" + QString(std::min<qsizetype>(100, bytes - folder.size() - 1), 'a');
        // Since the path is ASCII, characters and UTF-8 bytes match; the check confirms the path
        // ends in a name and not in "/".
        QVERIFY(folder.endsWith('a') && folder.toUtf8().size() == bytes);
        QVERIFY(QDir().mkpath(folder));
        // The long folder becomes the current directory; the expected error below names folder +
        // "/drv2013.db", the file the window opens there.
        QVERIFY(QDir::setCurrent(folder));
        fixture::createBank(f.bank(), fixture::numberedQuestions(45));  // where the database can still make it
        // Moves the bank, built where the path is still short, into the long folder.
        QVERIFY(QFile::rename(f.bank(), folder + "/drv2013.db"));
        f.start();
        // At exactly 493 bytes the start succeeds: no box, and question 1 is shown.
        if (bytes == 493) {
            QVERIFY(f.boxes.empty());
            QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("1"), QStringLiteral("1")));
            return;
        }
        // The message gives the folder's byte count and the 493-byte limit, then the folder
        // itself.
        const QString problem = QStringLiteral("题库所在文件夹的路径太长（494字节，不能超过493字节），打不开其中的题库。"
                                               "请把题库放到路径短一些的文件夹里：") +
                                folder;
        QCOMPARE(f.boxes.size(), size_t(1));
        QCOMPARE(f.boxes[0].text, problem + "\rFailed to open database \"" + folder +
                                      "/drv2013.db\" : unable to open database file.");
        // The question label carries the same explanation after the no-question prefix.
        QVERIFY(f.w().lblQuestion->caption().startsWith(QStringLiteral("没有载入题目。") + problem));
    }

    // What reaches the learner in a box begins in Chinese; the database's
    // own text, where there is one, comes after it as the detail.
    void aBrokenBankIsExplainedInTheLearnersWords_data() {
        // how selects the setup below; lead and detail are templates filled in with the bank and
        // its folder.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("lead");    // %1 the bank, %2 its folder
        QTest::addColumn<QString>("detail");  // the start of the rest, %1 the bank
        // SQLite opens a zero-byte file as an empty database, so the failure comes from the first
        // query finding no tb_test table.
        QTest::newRow("an empty file") << "empty" << "题库文件是空的（0字节），里面没有题目：%1"
                                       << "Error executing SQL.\rError [1]: SQL error or missing database.\r"
                                          "\"select * from tb_test where id= 1\": no such table: tb_test";
        // The detail is the dataset's own text for the absent field.
        QTest::newRow("a column missing") << "nocolumn" << "题库的题目表中缺少“frequency”这一列：%1"
                                          << "Field not found in dataset: frequency";
        // Only this lead uses %2, the folder, since the failure is that the folder is gone.
        QTest::newRow("the folder deleted while running") << "deleted" << "题库所在的文件夹已经不在了（被删除或移走了）：%2"
                                                          << "Failed to open database \"%1\" : unable to open database file";
    }
    // Checks that each broken bank produces one box that starts with the Chinese explanation and
    // continues with the database's text.
    void aBrokenBankIsExplainedInTheLearnersWords() {
        QFETCH(QString, how);
        QFETCH(QString, lead);
        QFETCH(QString, detail);
        WindowFixture f({}, false);
        // Opening for writing creates the file with zero bytes; it is closed when the QFile leaves
        // this scope.
        if (how == "empty") {
            QFile empty(f.bank());
            QVERIFY(empty.open(QIODevice::WriteOnly));
        } else if (how == "nocolumn") {
            QString schema = QString::fromLatin1(fixture::kSchema);
            // Removing the fragment from the schema drops the frequency column; the one row is
            // then inserted without it.
            schema.replace(" frequency INTEGER,", "");
            fixture::exec(f.bank(), schema);
            fixture::exec(f.bank(), "INSERT INTO tb_test (id, testType, question, Answer) VALUES (1, '1', 'q', 'B')");
        } else {
            // The deleted case starts from a good bank so that start-up succeeds first.
            fixture::createBank(f.bank(), fixture::numberedQuestions(45));
        }
        f.start();
        // After a clean start, every file in the folder is removed (hidden ones too) and then the
        // folder, so answering B is the first database access to fail.
        if (how == "deleted") {
            QVERIFY(f.boxes.empty());
            for (const QString& file : QDir(f.dir().path()).entryList(QDir::Files | QDir::Hidden))
                QVERIFY(QFile::remove(f.dir().file(file)));
            QVERIFY(QDir().rmdir(f.dir().path()));
            f.w().btnB->click();
        }
        QCOMPARE(f.boxes.size(), size_t(1));
        // replace is used instead of arg: with only %2 in a lead, arg(bank) would fill %2 with the
        // bank, because arg fills the lowest-numbered placeholder present.
        const QString expected = QString(lead).replace("%1", f.bank()).replace("%2", f.dir().path()) + "\r" +
                                 QString(detail).replace("%1", f.bank());
        QVERIFY2(f.boxes[0].text.startsWith(expected), qPrintable(f.boxes[0].text));
        // The empty file is still zero bytes, so the failed read did not write a schema into it.
        if (how == "empty") QCOMPARE(QFileInfo(f.bank()).size(), 0);
    }

    // Maximising moves or stretches each control by its anchors and spreads the grid columns
    // again; restoring returns every design geometry.
    void maximisingMovesAndStretchesByAnchorsAndRestoringPutsBack() {
        WindowFixture f;
        f.start();
        // Design geometries of controls with different anchors: right-anchored, stretching both
        // ways, stretching down, stretching right, and fixed.
        const QRect design[] = {f.w().btnA->geometry(), f.w().sg->geometry(), f.w().Bevel3->geometry(),
                                f.w().Bevel2->geometry(), f.w().imgTest->geometry(), f.w().Label2->geometry(),
                                f.w().sbtnAbout->geometry(), f.w().cbAutoNext->geometry()};
        f.w().setWindowState(Qt::WindowMaximized);
        // The resize is only a request; the platform picks the maximised size, so the expected
        // geometries come from the size actually reached.
        f.w().resize(1239, 868);
        QApplication::processEvents();
        // The platform decides the maximised size; the anchors follow it.
        const int dx = f.w().width() - 939;
        const int dy = f.w().height() - 668;
        // Both deltas must be nonzero, or the anchor checks below could not tell moving from
        // staying.
        QVERIFY(dx != 0 && dy != 0);
        // btnA, imgTest and cbAutoNext move right by dx; the grid grows by both deltas; Bevel3
        // grows down; Bevel2 grows right; Label2 and sbtnAbout stay where they were.
        QCOMPARE(f.w().btnA->geometry(), design[0].translated(dx, 0));
        QCOMPARE(f.w().sg->geometry(), design[1].adjusted(0, 0, dx, dy));
        QCOMPARE(f.w().Bevel3->geometry(), design[2].adjusted(0, 0, 0, dy));
        QCOMPARE(f.w().Bevel2->geometry(), design[3].adjusted(0, 0, dx, 0));
        QCOMPARE(f.w().imgTest->geometry(), design[4].translated(dx, 0));
        QCOMPARE(f.w().Label2->geometry(), design[5]);
        QCOMPARE(f.w().sbtnAbout->geometry(), design[6]);
        QCOMPARE(f.w().cbAutoNext->geometry(), design[7].translated(dx, 0));
        // Column width is (grid width - 60) / 20 rounded half to even: at design, 760 / 20 is
        // exactly 38; a width of 830 gives q 38 and r 10, a tie with q even, so 38 stays.
        const int q = (820 + dx - 60) / 20, r = (820 + dx - 60) % 20;
        const int spread = q + (2 * r > 20 || (2 * r == 20 && q % 2) ? 1 : 0);
        QCOMPARE(f.w().sg->colWidth(0), spread);  // spread again

        f.w().setWindowState(Qt::WindowNoState);
        QApplication::processEvents();
        QCOMPARE(f.w().size(), QSize(939, 668));
        QCOMPARE(f.w().btnA->geometry(), design[0]);
        QCOMPARE(f.w().sg->geometry(), design[1]);
        QCOMPARE(f.w().Bevel3->geometry(), design[2]);
        // 38 is the spread width for the design grid width of 820.
        QCOMPARE(f.w().sg->colWidth(0), 38);
    }

    // Dragging the border to another size does not stick: the window returns to 939 x 668, and
    // btnA keeps its design place.
    void theBorderCannotBeDraggedToAnotherSize() {
        WindowFixture f;
        f.start();
        f.w().resize(1000, 700);
        // QTRY_COMPARE waits, because the window may return to its size only after further events.
        QTRY_COMPARE(f.w().size(), QSize(939, 668));
        QCOMPARE(f.w().btnA->pos(), QPoint(715, 376));
    }

    // A question of a megabyte draws nothing outside the question area: the
    // window outside it looks the same as with a short question.
    void aLongQuestionIsCutOffAtTheQuestionArea_data() {
        // Each row checks the same clipping at the design size and maximised.
        QTest::addColumn<bool>("maximised");
        QTest::newRow("design size") << false;
        QTest::newRow("maximised") << true;
    }
    void aLongQuestionIsCutOffAtTheQuestionArea() {
        QFETCH(bool, maximised);
        auto rows = fixture::numberedQuestions(3);
        QString huge;
        // Repeats a numbered phrase until the text reaches 512 Ki characters, far more than the
        // question area can hold.
        for (int i = 0; huge.size() < 512 * 1024; ++i) huge += QStringLiteral("很长的题目文字%1 ").arg(i);
        rows[1].question = huge;  // a megabyte in the bank's code page
        WindowFixture f(rows);
        f.start();
        TFrmMain& w = f.w();
        w.tmTimeout->setInterval(0);  // the clock stands still between the pictures
        if (maximised) {
            w.setWindowState(Qt::WindowMaximized);
            w.resize(1239, 868);
            QApplication::processEvents();
        }
        // Shows question 2 through the grid, the way the learner reaches it.
        w.SelectQuestionCell("2");
        QApplication::processEvents();
        const QImage withHuge = w.grab().toImage();
        // The stem is shortened in the bank and the same question is shown again, so the two
        // images differ only in the question text.
        fixture::exec(f.bank(), "update tb_test set question='短' where id=2");
        w.ShowQuestion("2", "2");
        QApplication::processEvents();
        const QImage withShort = w.grab().toImage();

        // The area has the label's position and width but the height of questionArea, which is
        // shorter than the label itself.
        const QRect area(w.lblQuestion->pos(), QSize(w.lblQuestion->width(), w.questionArea->height()));
        QVERIFY(area.height() > 200);
        // The area ends above the row of answer buttons, so text leaking into that row would count
        // as outside.
        QVERIFY(area.bottom() < w.btnSaveWrong->y());
        QVERIFY(w.lblQuestion->geometry().bottom() > w.btnSaveWrong->geometry().bottom());  // the label's own size stays
        QCOMPARE(withHuge.size(), withShort.size());
        // grab() returns device pixels, so each pixel is divided by the ratio before testing
        // against the area in widget coordinates; at ratio 2, pixel (400, 300) maps to (200, 150).
        const qreal ratio = withHuge.devicePixelRatio();
        int outside = 0, inside = 0;
        for (int y = 0; y < withHuge.height(); ++y)
            for (int x = 0; x < withHuge.width(); ++x) {
                // Only pixels that differ between the two images are counted, sorted by whether
                // they fall inside the area.
                if (withHuge.pixel(x, y) == withShort.pixel(x, y)) continue;
                (area.contains(QPoint(int(x / ratio), int(y / ratio))) ? inside : outside) += 1;
            }
        QCOMPARE(outside, 0);
        QVERIFY(inside > 1000);  // the long text is there, within the area
    }

    // ---- ShowQuestion ----------------------------------------------------

    void showQuestionComposesTextButtonsAndIcons_data() {
        // row is the question stored in the bank; caption, the expected question label;
        // choiceButtons, whether A to D show instead of the true/false buttons.
        QTest::addColumn<Question>("row");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("choiceButtons");
        QTest::addColumn<int>("icon");  // 0 none, 1 right, 2 wrong
        // The "\r" inside a stem is kept as it stands in the caption.
        Question q = choice(12, "B", "B");
        q.question = QStringLiteral("第一行\r第二行");
        // A choice caption is display number, frequency in brackets, the stem, then each option on
        // its own line after "\r".
        QTest::newRow("choice, right") << q << QStringLiteral("12.(频率3)第一行\r第二行\rA. 甲\rB. 乙\rC. 丙\rD. 丁") << true << 1;
        QTest::newRow("choice, wrong") << choice(12, "B", "C") << QStringLiteral("12.(频率3)题干12\rA. 甲\rB. 乙\rC. 丙\rD. 丁")
                                       << true << 2;
        // "B " is not "B": the comparison does not trim, so a trailing blank counts as a wrong
        // answer.
        QTest::newRow("trailing blank is wrong") << choice(12, "B", "B ") << QStringLiteral("12.(频率3)题干12\rA. 甲\rB. 乙\rC. 丙\rD. 丁")
                                                 << true << 2;
        // An answer of blanks only shows no icon, like an empty one.
        QTest::newRow("blanks only: no icon") << choice(12, "B", "  ") << QStringLiteral("12.(频率3)题干12\rA. 甲\rB. 乙\rC. 丙\rD. 丁")
                                              << true << 0;
        Question tf = choice(12, "对", "对");
        tf.testType = QStringLiteral("0");
        // testType "0" is true/false: the caption stops after the stem's "\r", and the true/false
        // buttons replace A to D.
        QTest::newRow("true/false 0") << tf << QStringLiteral("12.(频率3)题干12\r") << false << 1;
        tf.testType = QStringLiteral("");
        // A NULL answer leaves the label empty (QVariant().toString() is empty) and shows no icon.
        tf.userAnswer = QVariant();
        QTest::newRow("true/false empty, NULL answer") << tf << QStringLiteral("12.(频率3)题干12\r") << false << 0;
        tf.testType = QStringLiteral("2");
        // A NULL frequency prints nothing between the brackets.
        tf.frequency = QVariant();
        QTest::newRow("true/false 2, NULL frequency") << tf << QStringLiteral("12.(频率)题干12\r") << false << 0;
        Question spaced = choice(12, "对");
        // Only an exact "1" makes a choice; "1 " with a trailing blank falls back to true/false.
        spaced.testType = QStringLiteral("1 ");
        QTest::newRow("'1 ' is not a choice") << spaced << QStringLiteral("12.(频率3)题干12\r") << false << 0;
    }
    void showQuestionComposesTextButtonsAndIcons() {
        QFETCH(Question, row);
        QFETCH(QString, caption);
        QFETCH(bool, choiceButtons);
        QFETCH(int, icon);
        // The window is not started; ShowQuestion is called directly with display number and id
        // both 12.
        WindowFixture f({row});
        f.w().ShowQuestion("12", "12");
        QCOMPARE(f.w().lblQuestion->caption(), caption);
        for (QPushButton* b : {f.w().btnA, f.w().btnB, f.w().btnC, f.w().btnD}) QCOMPARE(!b->isHidden(), choiceButtons);
        QCOMPARE(!f.w().btnCorrect->isHidden(), !choiceButtons);
        QCOMPARE(!f.w().btnWrong->isHidden(), !choiceButtons);
        QCOMPARE(!f.w().imgCorrect->isHidden(), icon == 1);
        QCOMPARE(!f.w().imgWrong->isHidden(), icon == 2);
        QCOMPARE(f.w().lblAnswer->caption(), row.answer.toString());
        QCOMPARE(f.w().lblUserAnswer->caption(), row.userAnswer.toString());
        QVERIFY(!f.w().lblQuestion->autoSize());
        QVERIFY(f.w().lblQuestion->wordWrap());
        // The label's size follows the window's frame size, window decoration included, less 170
        // wide and 340 high.
        const QSize outer = f.w().frameGeometry().size();
        QCOMPARE(f.w().lblQuestion->size(), QSize(outer.width() - 170, outer.height() - 340));
    }

    // A bank with numeric column types: integer testType 1 still makes a choice, and a REAL
    // frequency of 3.0 prints as "3".
    void showQuestionIntegerTestTypeMakesAChoice() {
        fixture::WorkDir dir;
        fixture::exec(dir.bank(), "CREATE TABLE tb_test (id INTEGER, testType INTEGER, testCategory INTEGER, question TEXT,"
                                  " optionA, optionB, optionC, optionD, Answer, userAnswer, frequency REAL, pic BLOB)");
        fixture::exec(dir.bank(), "INSERT INTO tb_test VALUES (1, 1, 1, 'q', 'a', 'b', 'c', 'd', 'A', NULL, 3.0, NULL)");
        TFrmMain w;
        w.ShowQuestion("1", "1");
        QVERIFY(!w.btnA->isHidden());
        QCOMPARE(w.lblQuestion->caption(), QStringLiteral("1.(频率3)q\rA. a\rB. b\rC. c\rD. d"));
    }

    // The display number is printed as passed while the id picks the row, so question 415 appears
    // as number 7.
    void showQuestionPrintsTheDisplayNumberAsPassed() {
        WindowFixture f({choice(415, "A")});
        f.w().ShowQuestion("7", "415");
        QVERIFY(f.w().lblQuestion->caption().startsWith(QStringLiteral("7.(频率3)题干415\r")));
    }

    // A picture that cannot be shown: the question stands without it, and
    // the learner is told once, after the question is on the screen.
    void showQuestionWithAPictureThatCannotBeShown_data() {
        // schema is the table's DDL, pic the stored picture bytes, message the line after the
        // box's first line.
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QByteArray>("pic");
        QTest::addColumn<QString>("message");
        const QString full = QString::fromLatin1(fixture::kSchema);
        QString textPic = full;
        textPic.replace("pic BLOB", "pic TEXT");
        // An 8 x 8 PNG built in memory gives a valid image that is not a JPEG; the message quotes
        // its first two bytes in hex.
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QImage(8, 8, QImage::Format_RGB32).save(&png, "PNG");
        QTest::newRow("a PNG") << full << png.data() << "Not a JPEG file: starts with 0x89 0x50";
        QTest::newRow("random bytes") << full << QByteArray("\x13\x8e\xf1\x02\x77\x00\xc4\x9b", 8)
                                      << "Not a JPEG file: starts with 0x13 0x8e";
        // Here the column is declared TEXT although the value is still written as a blob literal.
        QTest::newRow("pic not of blob kind") << textPic << QByteArray("abc") << "Not a Blob field";
        // The JPEG header claims 40000 x 40000 pixels, and the picture is refused with the size in
        // the message.
        QTest::newRow("claims 40000 x 40000") << full << fixture::jpegClaiming(QSize(40000, 40000))
                                              << "图片太大（40000 × 40000 像素），不能显示。";
    }
    // A picture that cannot be shown leaves the question and answer shown, clears the old picture,
    // and raises one warning only after events are processed.
    void showQuestionWithAPictureThatCannotBeShown() {
        QFETCH(QString, schema);
        QFETCH(QByteArray, pic);
        QFETCH(QString, message);
        fixture::WorkDir dir;
        fixture::exec(dir.bank(), schema);
        fixture::exec(dir.bank(), "INSERT INTO tb_test (id, testType, testCategory, question, Answer, frequency, pic) VALUES"
                                  " (7, '0', '2', 'q7', '对', 3, x'" + QString::fromLatin1(pic.toHex()) + "')");
        std::vector<errorbox::Box> boxes;
        // Collects boxes in this test's vector instead of showing them; the presenter is put back
        // before the end of the test.
        errorbox::setPresenter([&](const errorbox::Box& b) { boxes.push_back(b); });
        TFrmMain w;
        // A picture from an earlier question, so the test can see that it is cleared.
        w.imgTest->setPicture(QImage(10, 10, QImage::Format_RGB32));
        QCOMPARE(errorOf([&] { w.ShowQuestion("3", "7"); }), QStringLiteral("<no error>"));
        QCOMPARE(w.lblQuestion->caption(), QStringLiteral("3.(频率3)q7\r"));
        QCOMPARE(w.lblAnswer->caption(), QStringLiteral("对"));
        QVERIFY(!w.imgTest->hasPicture());  // not the previous question's picture
        // No box yet: it is posted for later and appears only once the event loop runs.
        QVERIFY(boxes.empty());
        QApplication::processEvents();
        errorbox::setPresenter({});
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes[0].icon, errorbox::Icon::Warning);
        // The box names the display number 3, not the id 7, and the reason follows after "\r".
        QCOMPARE(boxes[0].text, QStringLiteral("第3题的图片无法显示，只显示题目。\r") + message);
    }

    // Asking for an id with no row leaves the label, the learner's answer and the icon as they
    // were, and raises no box.
    void showQuestionWithoutARowChangesNothing() {
        WindowFixture f({choice(1, "B", "B")});
        f.w().ShowQuestion("1", "1");
        const QString before = f.w().lblQuestion->caption();
        f.w().ShowQuestion("99", "99");
        QCOMPARE(f.w().lblQuestion->caption(), before);
        QCOMPARE(f.w().lblUserAnswer->caption(), QStringLiteral("B"));
        QVERIFY(!f.w().imgCorrect->isHidden());
        QVERIFY(f.boxes.empty());
    }

    // Category "2" with a JPEG shows the picture stretched; category "1", a NULL picture and an
    // empty blob each clear whatever picture was there before.
    void showQuestionPictures() {
        Question with = choice(1, "A");
        with.testCategory = QStringLiteral("2");
        with.pic = fixture::jpeg(QSize(690, 338), Qt::red);
        Question categoryOne = with;  // category "1": cleared even with a picture stored
        categoryOne.id = 2;
        categoryOne.testCategory = QStringLiteral("1");
        Question nullPic = with;
        nullPic.id = 3;
        nullPic.pic = QVariant();
        Question other = with;
        other.id = 4;
        other.pic = fixture::jpeg(QSize(400, 200), Qt::blue);
        Question emptyPic = with;
        emptyPic.id = 5;
        emptyPic.pic = QByteArray();
        WindowFixture f({with, categoryOne, nullPic, other, emptyPic});
        f.w().ShowQuestion("1", "1");
        QCOMPARE(f.w().imgTest->picture().size(), QSize(690, 338));
        QVERIFY(f.w().imgTest->stretch());
        f.w().ShowQuestion("2", "2");
        QVERIFY(!f.w().imgTest->hasPicture());
        f.w().ShowQuestion("4", "4");
        QCOMPARE(f.w().imgTest->picture().size(), QSize(400, 200));
        f.w().ShowQuestion("3", "3");
        QVERIFY(!f.w().imgTest->hasPicture());
        // Question 4 is shown again so that the empty blob of question 5 has a picture to clear.
        f.w().ShowQuestion("4", "4");
        f.w().ShowQuestion("5", "5");
        QVERIFY(!f.w().imgTest->hasPicture());
    }

    void showQuestionFailures_data() {
        // textChanged says whether the failure still changes the question label; both rows expect
        // it unchanged.
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QByteArray>("pic");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("textChanged");
        const QString full = QString::fromLatin1(fixture::kSchema);
        QString noFrequency = full;
        noFrequency.replace(" frequency INTEGER,", "");
        QString textPic = full;
        textPic.replace("pic BLOB", "pic TEXT");
        QTest::newRow("missing column") << noFrequency << QByteArray() << "Field not found in dataset: frequency" << false;
        // A non-numeric id is refused before any query, and the message names the id as given.
        QTest::newRow("not a whole-number id") << full << QByteArray()
                                               << QStringLiteral("题目编号“1 or 1=1”不是整数，没有用它查询或改动题库。") << false;
    }
    void showQuestionFailures() {
        QFETCH(QString, schema);
        QFETCH(QByteArray, pic);
        QFETCH(QString, message);
        QFETCH(bool, textChanged);
        fixture::WorkDir dir;
        // The schema goes through Latin-1 and back; the DDL is plain ASCII, so it is unchanged.
        const QByteArray ddl = schema.toLatin1();
        fixture::exec(dir.bank(), QString::fromLatin1(ddl));
        // Both rows give an empty pic, so NULL is stored.
        const QString picValue = pic.isEmpty() ? "NULL" : "x'" + QString::fromLatin1(pic.toHex()) + "'";
        // The column list and the frequency value follow the schema, so the inserts fit a table
        // without frequency too.
        const QString cols = schema.contains("frequency") ? "id, testType, testCategory, question, Answer, frequency, pic"
                                                         : "id, testType, testCategory, question, Answer, pic";
        const QString freq = schema.contains("frequency") ? "3, " : "";
        fixture::exec(dir.bank(), QString("INSERT INTO tb_test (%1) VALUES (1, '0', '2', 'q1', 'A', %2%3)").arg(cols, freq, picValue));
        fixture::exec(dir.bank(), QString("INSERT INTO tb_test (%1) VALUES (2, '0', '1', 'q2', 'B', %2NULL)").arg(cols, freq));
        TFrmMain w;
        QImage before(10, 10, QImage::Format_RGB32);
        w.imgTest->setPicture(before);
        w.lblQuestion->setCaption("before");
        // The second row passes the non-integer id; the first passes the valid id 1 so that its
        // missing column is what fails.
        const QString id = message.contains(QStringLiteral("1 or 1=1")) ? QStringLiteral("1 or 1=1") : QStringLiteral("1");
        // errorOf returns the text of the error thrown inside the lambda, or "<no error>".
        QCOMPARE(errorOf([&] { w.ShowQuestion("1", id); }), message);
        QCOMPARE(w.lblQuestion->caption() != "before", textChanged);
        QCOMPARE(w.imgTest->picture().size(), QSize(10, 10));  // the previous picture remains
        // After the failure no connection is left alive and no handle stays open on the bank file.
        QCOMPARE(sqlite::Connection::liveCount(), 0);
        QVERIFY(fixture::noHandleOpenOn(dir.bank()));
    }

    // ---- the grid ---------------------------------------------------------

    void fillQuestionGrid_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("lastWritten");  // "col,row=text"
        // 902 fills 46 rows and ends at column (902 - 1) % 20 = 1, row (902 - 1) / 20 = 45; 21
        // starts a second row at (0, 1); 0 still leaves one row and writes nothing.
        QTest::newRow("902") << 902 << 46 << "1,45=902";
        QTest::newRow("20") << 20 << 1 << "19,0=20";
        QTest::newRow("21") << 21 << 2 << "0,1=21";
        QTest::newRow("0") << 0 << 1 << "";
    }
    void fillQuestionGrid() {
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(QString, lastWritten);
        WindowFixture f;
        f.w().FillQuestionGrid(count);
        QCOMPARE(f.w().sg->rowCount(), rows);
        int written = 0;
        // Counts every non-empty cell across the 20 columns, which must equal the number of
        // questions.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 20; ++c)
                if (!f.w().sg->cell(c, r).isEmpty()) ++written;
        QCOMPARE(written, count);
        if (!lastWritten.isEmpty()) {
            // "col,row=text" splits on both separators into three parts.
            const QStringList parts = lastWritten.split(QRegularExpression("[,=]"));
            QCOMPARE(f.w().sg->cell(parts[0].toInt(), parts[1].toInt()), parts[2]);
        }
    }

    // Refilling rewrites each number and drops its mark, but leaves cells past the last number as
    // they were.
    void refillDropsMarksAndLeavesTheCellsAfterTheLastNumber() {
        WindowFixture f;
        f.w().FillQuestionGrid(902);
        // Cell (4, 0) holds number 5; the mark after it stands for a right answer.
        f.w().sg->setCell(4, 0, "5√");
        // Cell (5, 45) lies past number 902, which sits at column 1 of that row.
        f.w().sg->setCell(5, 45, "left over");
        f.w().FillQuestionGrid(902);
        QCOMPARE(f.cell(5), QStringLiteral("5"));
        QCOMPARE(f.w().sg->cell(5, 45), QStringLiteral("left over"));
    }

    void selectQuestionCell_data() {
        QTest::addColumn<QString>("from");     // display number current first
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("shown");  // ids shown, in order
        QTest::addColumn<QPoint>("current");
        QTest::addColumn<QString>("error");
        // Number n sits at column (n - 1) % 20 and row (n - 1) / 20. The column is set before the
        // row, so from 20 at (19, 0) to 21 at (0, 1) the grid passes (0, 0) and shows 1 on the
        // way.
        QTest::newRow("20 to 21 passes 1") << "20" << "21" << QStringList{"1", "21"} << QPoint(0, 1) << "";
        QTest::newRow("1 to 20: one event") << "1" << "20" << QStringList{"20"} << QPoint(19, 0) << "";
        QTest::newRow("1 to 1: nothing") << "1" << "1" << QStringList{} << QPoint(0, 0) << "";
        // 903 maps to (2, 45), the blank cell, which shows nothing.
        QTest::newRow("903: the blank cell") << "902" << "903" << QStringList{} << QPoint(2, 45) << "";
        // 0 gives column (0 - 1) % 20 = -1, so the move fails before anything changes.
        QTest::newRow("0: out of range") << "5" << "0" << QStringList{} << QPoint(4, 0) << "Grid index out of range";
        // 921 gives column 0 and row 46: from 45 at (4, 2) the column move shows 41, then row 46
        // fails, leaving (0, 2).
        QTest::newRow("921: column first, then out of range") << "45" << "921" << QStringList{"41"} << QPoint(0, 2)
                                                               << "Grid index out of range";
        // In C++, (-19 - 1) % 20 is 0, a valid column, while row -20 / 20 = -1 fails.
        QTest::newRow("-19: column valid") << "45" << "-19" << QStringList{"41"} << QPoint(0, 2) << "Grid index out of range";
        QTest::newRow("not a number") << "5" << "abc" << QStringList{} << QPoint(4, 0) << "'abc' is not a valid integer value";
    }
    void selectQuestionCell() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, shown);
        QFETCH(QPoint, current);
        QFETCH(QString, error);
        WindowFixture f;
        f.start();
        f.w().SelectQuestionCell(from);
        f.clearShown();
        // Moves from `from`, clears the record, then expects the listed error or none.
        QCOMPARE(errorOf([&] { f.w().SelectQuestionCell(to); }), error.isEmpty() ? "<no error>" : error);
        QStringList ids;
        for (const auto& s : f.shown()) ids << s.second;
        QCOMPARE(ids, shown);
        QCOMPARE(QPoint(f.w().sg->col(), f.w().sg->row()), current);
    }

    void resizeGridColumns_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("column");
        QTest::newRow("820") << 820 << 38;
        QTest::newRow("830") << 830 << 38;  // 38.5: the even neighbour
        QTest::newRow("845") << 845 << 39;  // 39.25
        QTest::newRow("850") << 850 << 40;  // 39.5: the even neighbour
    }
    // Resizes the grid directly and calls ResizeGridColumns; all 20 columns get the same width,
    // (width - 60) / 20 rounded half to even, as in 850 giving 39.5 and so 40.
    void resizeGridColumns() {
        QFETCH(int, width);
        QFETCH(int, column);
        WindowFixture f;
        f.w().sg->resize(width, 224);
        f.w().ResizeGridColumns();
        for (int c = 0; c < 20; ++c) QCOMPARE(f.w().sg->colWidth(c), column);
    }

    // The mode caption decides how a cell's text is read. Plain modes take the number before a
    // mark. The two wrong-question captions take display number and id from either side of the
    // comma, dropping marks, line breaks and padding. The chapter caption is also read this way,
    // so without a comma nothing is shown.
    void selectCellReadsTheCellAboutToBecomeCurrent_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("displayNo");
        QTest::addColumn<QString>("id");
        QTest::newRow("plain with mark") << "顺序练习" << "57×" << "57" << "57";
        QTest::newRow("random, right mark") << "随机练习" << "42√" << "42" << "42";
        QTest::newRow("list cell") << "错题练习-顺序练习" << "3,41" << "3" << "41";
        QTest::newRow("hidden list form") << "错题练习-随机练习" << "3√\r\r\r\r                   ,41" << "3" << "41";
        QTest::newRow("list mode, no comma") << "章节练习" << "57" << "" << "";
        QTest::newRow("empty cell") << "顺序练习" << "" << "" << "";
    }
    void selectCellReadsTheCellAboutToBecomeCurrent() {
        QFETCH(QString, mode);
        QFETCH(QString, text);
        QFETCH(QString, displayNo);
        QFETCH(QString, id);
        WindowFixture f(fixture::numberedQuestions(60));
        f.start();
        // The mode is chosen by setting the caption directly rather than by starting that
        // practice.
        f.w().lblTestType->setCaption(mode);
        f.w().sg->setCell(5, 2, text);
        f.clearShown();
        // The column moves first, to (5, 0), which may show its own question; so only the last
        // entries of the record are compared.
        f.w().sg->setCol(5);
        f.w().sg->setRow(2);
        QList<QPair<QString, QString>> expected;
        if (!id.isEmpty()) expected << qMakePair(displayNo, id);
        // mid keeps the last expected.size() entries: one pair, or none when nothing should be
        // shown.
        QCOMPARE(f.shown().mid(f.shown().size() - expected.size()), expected);
        QCOMPARE(QPoint(f.w().sg->col(), f.w().sg->row()), QPoint(5, 2));  // the move happens
    }

    void clickingACellShowsItsQuestionAndErrorsKeepTheCell() {
        WindowFixture f;
        f.start();
        auto* view = f.w().sg->viewport();
        // Cell (3, 1) holds 1 * 20 + 3 + 1 = 24, shown with display number and id both 24.
        QTest::mouseClick(view, Qt::LeftButton, {}, f.w().sg->cellRect(3, 1).center());
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("24"), QStringLiteral("24")));
        QCOMPARE(QPoint(f.w().sg->col(), f.w().sg->row()), QPoint(3, 1));
        f.clearShown();
        QTest::mouseClick(view, Qt::LeftButton, {}, f.w().sg->cellRect(3, 1).center());  // the current cell again
        // Clicking the current cell again shows its question once more.
        QCOMPARE(f.shown().size(), 1);

        // Renaming the table makes the next read fail with the missing-table explanation.
        fixture::exec(f.bank(), "ALTER TABLE tb_test RENAME TO gone");
        QTest::mouseClick(view, Qt::LeftButton, {}, f.w().sg->cellRect(6, 2).center());
        QCOMPARE(f.boxes.size(), size_t(1));
        QVERIFY2(f.boxes[0].text.startsWith(QStringLiteral("题库文件中没有题目表：") + f.bank() +
                                             "\rError executing SQL.\rError [1]"),
                 qPrintable(f.boxes[0].text));
        // The failed read keeps the previous cell current instead of moving to (6, 2).
        QCOMPARE(QPoint(f.w().sg->col(), f.w().sg->row()), QPoint(3, 1));
    }

    // Marked cells fill green (0, 128, 0), plain and empty cells teal; right marks draw white
    // text, wrong marks red, and a cell with both counts as right; an empty cell has no text
    // colour to find.
    void markedCellsAreDrawnGreenWithWhiteOrRedText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("ink");
        QTest::newRow("right") << "57√" << QColor(0, 128, 0) << QColor(255, 255, 255);
        QTest::newRow("wrong") << "57×" << QColor(0, 128, 0) << QColor(255, 0, 0);
        QTest::newRow("both: right wins") << "57×√" << QColor(0, 128, 0) << QColor(255, 255, 255);
        QTest::newRow("plain") << "57" << QColor(0, 128, 128) << QColor(255, 255, 255);
        QTest::newRow("empty") << "" << QColor(0, 128, 128) << QColor();
    }
    void markedCellsAreDrawnGreenWithWhiteOrRedText() {
        QFETCH(QString, text);
        QFETCH(QColor, fill);
        QFETCH(QColor, ink);
        WindowFixture f;
        f.start();
        // Column 5 of row 0 is away from the current cell at (0, 0), so its normal drawing is
        // seen.
        f.w().sg->setCell(5, 0, text);  // not the current cell
        // The cells are painted into an image the size of the viewport, without showing anything.
        QImage image(f.w().sg->viewport()->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        f.w().sg->paintCells(painter);
        painter.end();
        const QRect cell = f.w().sg->cellRect(5, 0);
        // The fill is read one pixel inside the cell's bottom-right corner, clear of the text.
        QCOMPARE(image.pixelColor(cell.right() - 1, cell.bottom() - 1), fill);
        bool inkFound = false;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (ink.isValid() && image.pixelColor(x, y) == ink) inkFound = true;
        QCOMPARE(inkFound, ink.isValid());
    }

    // The drop-down list opens with eight entries and scrolls to the others,
    // the empty last one among them, whatever the style.
    void theAutoNextListOpensWithEightEntriesAndScrolls() {
        // Uses the unshown design window after start-up.
        WindowFixture f({}, false);
        f.start();
        QComboBox* box = f.w().cbAutoNext;
        box->showPopup();
        QAbstractItemView* list = box->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        // A positive row height shows that the popup's list has been laid out before entries are
        // counted.
        const int rowHeight = list->visualRect(box->model()->index(0, 0)).height();
        QVERIFY(rowHeight > 0);
        int whole = 0;  // entries wholly inside the open list
        // An entry counts only if its whole rectangle fits inside the list's viewport; partly cut
        // rows do not.
        auto whollyShown = [&](int i) {
            const QRect r = list->visualRect(box->model()->index(i, 0));
            return r.top() >= 0 && r.bottom() < list->viewport()->height();
        };
        for (int i = 0; i < box->count(); ++i) whole += whollyShown(i);
        QCOMPARE(whole, 8);
        QVERIFY(list->verticalScrollBar()->isVisible());
        // The last of the 25 entries, the empty one, can be scrolled fully into view.
        list->scrollTo(box->model()->index(24, 0));
        QVERIFY(whollyShown(24));
        box->hidePopup();
    }

    void theGridOutsideItsCellsShowsTheGridsColour() {
        auto rows = fixture::numberedQuestions(45);
        // Rows are indexed from 0, so ids 4, 9 and 30 get the easy-wrong mark.
        for (int id : {4, 9, 30}) rows[id - 1].easyWrong = QStringLiteral("Y");
        WindowFixture f(rows);
        f.start();
        f.w().StartWrongQuestionPractice(false);  // three questions and a blank cell: one short row
        QCOMPARE(f.w().sg->rowCount(), 1);
        const QImage image = f.w().sg->viewport()->grab().toImage();
        const QRect last = f.w().sg->cellRect(19, 0);
        const QColor teal(0, 128, 128);
        // Pixels right of the last column, below the only row, and in the viewport's bottom-right
        // corner all show the grid's teal.
        QCOMPARE(image.pixelColor(last.right() + 5, last.center().y()), teal);  // right of the last column
        QCOMPARE(image.pixelColor(last.center().x(), last.bottom() + 10), teal);  // below the last row
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), teal);
    }

    // A click on the car picture opens the home page through the URL opener (recorded by the
    // fixture in f.urls) and raises no box.
    void theCarPictureOpensTheHomePage() {
        WindowFixture f;
        f.start();
        emit f.w().Image1->clicked();
        QCOMPARE(f.urls, QStringList{urlopener::kHomePage});
        QVERIFY(f.boxes.empty());
    }
};

// QTEST_MAIN supplies main(), creating the application object and running every test slot; the moc
// include compiles the meta-object code for this Q_OBJECT class, which is declared in this .cpp.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
