// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Practice in the main window: answers and the wrong-question book,
// navigation and the practice modes, the countdown and the clock, and the
// About and picture windows.
#include "platform/CaptionLabel.h"
#include "platform/ImageBox.h"
#include "platform/IntervalTimer.h"
#include "platform/UrlOpener.h"
#include "practice/GridKeys.h"
#include "progress/AnswerHistory.h"
#include "windows/SaveNotice.h"
#include "windows/WindowFixture.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// The id of the selected cell's list text.
QString f_currentId(const TFrmMain& w) { return gridkeys::listReading(gridkeys::removeMarks(w.sg->cell(w.sg->col(), w.sg->row()))).id; }

const QString kRight = gridkeys::kRight;
// The first line of the one box a run shows about answers the bank refused.
const QString kNotSaved = QStringLiteral("答案没有全部存进题库。这次运行中不再为此弹出提示，"
                                         "答案没有保存时，“您的答案”旁边会标出“答案未保存”。\r");
const QString kWrong = gridkeys::kWrong;

QString hidden(int displayNo, const QString& mark, int id) {
    return gridkeys::hiddenListForm(QString::number(displayNo), mark, QString::number(id));
}

QStringList shownIds(const WindowFixture& f) {
    QStringList ids;
    for (const auto& s : f.shown()) ids << s.second;
    return ids;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bank's folder takes no new file, while the bank itself may be written
// (checked as an ordinary user).
void closeFolder(const WindowFixture& f) {
    const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                     QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    for (const QString& file : QDir(f.dir().path()).entryList(QDir::Files | QDir::Hidden))
        QFile::setPermissions(f.dir().file(file), all);
    QFile::setPermissions(f.dir().path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);
}

void putInBook(WindowFixture& f, std::initializer_list<int> ids) {
    for (int id : ids) fixture::exec(f.bank(), QStringLiteral("update tb_test set easyWrong='Y' where id=%1").arg(id));
}

}  // namespace

class PracticeTest : public QObject {
    Q_OBJECT
private slots:
    // Windows made here without the fixture start no speech engine either.
    void initTestCase() { speech::setMaker([] { return speech::silentVoice(QStringLiteral("no speech in tests")); }); }

    // ---- answers --------------------------------------------------------

    void answeringStoresJudgesMarksAndKeepsTheBook_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("autoSetWrong");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("easyWrong");  // of question 7 afterwards; it starts as "Y" in list modes
        QTest::newRow("sequential, right") << "顺序练习" << "B" << true << "7" + kRight << true << "";
        QTest::newRow("sequential, wrong, book on") << "顺序练习" << "C" << true << "7" + kWrong << false << "Y";
        QTest::newRow("sequential, wrong, book off") << "顺序练习" << "D" << false << "7" + kWrong << false << "";
        QTest::newRow("wrong practice, right leaves the book") << "错题练习-顺序练习" << "B" << false << hidden(1, kRight, 7)
                                                              << true << "";
        QTest::newRow("wrong practice random, right") << "错题练习-随机练习" << "B" << false << hidden(1, kRight, 7) << true
                                                      << "";
        QTest::newRow("wrong practice, wrong stays") << "错题练习-顺序练习" << "A" << true << hidden(1, kWrong, 7) << false
                                                     << "Y";
        QTest::newRow("other list mode, right keeps the book") << "章节练习" << "B" << false << hidden(1, kRight, 7) << true
                                                               << "Y";
    }
    void answeringStoresJudgesMarksAndKeepsTheBook() {
        QFETCH(QString, mode);
        QFETCH(QString, answer);
        QFETCH(bool, autoSetWrong);
        QFETCH(QString, cell);
        QFETCH(bool, right);
        QFETCH(QString, easyWrong);
        WindowFixture f;
        f.start();
        TFrmMain& w = f.w();
        if (mode == "顺序练习") {
            w.SelectQuestionCell("7");
        } else {
            putInBook(f, {7});
            if (mode.startsWith("错题练习")) {
                w.StartWrongQuestionPractice(mode.endsWith("随机练习"));
            } else {  // a list mode of its own: list cells, display numbers from 1
                w.lblTestType->setCaption(mode);
                w.sg->setCell(0, 0, "1,7");
                w.ShowQuestion("1", "7");
            }
        }
        QCOMPARE(w.lblTestType->caption(), mode);
        w.cbAutoSetWrong->setChecked(autoSetWrong);
        (answer == "A"   ? w.btnA
         : answer == "B" ? w.btnB
         : answer == "C" ? w.btnC
                         : w.btnD)
            ->click();
        QCOMPARE(w.sg->cell(w.sg->col(), w.sg->row()), cell);
        QCOMPARE(f.column("userAnswer", 7), answer);
        QCOMPARE(w.lblUserAnswer->caption(), answer);
        QCOMPARE(!w.imgCorrect->isHidden(), right);
        QCOMPARE(!w.imgWrong->isHidden(), !right);
        QCOMPARE(f.column("easyWrong", 7), easyWrong);
        QVERIFY(f.boxes.empty());
    }

    void aLaterAnswerReplacesTheEarlierOne() {
        WindowFixture f;
        f.start();
        f.w().btnB->click();
        QCOMPARE(f.cell(1), "1" + kRight);
        f.w().btnC->click();
        QCOMPARE(f.cell(1), "1" + kWrong);
        QCOMPARE(f.column("userAnswer", 1), QString("C"));
        QVERIFY(f.w().imgCorrect->isHidden());
        QVERIFY(!f.w().imgWrong->isHidden());
        // Shown again later: the stored answer and its icon come back from the bank.
        f.w().btnNext->click();
        f.w().btnPre->click();
        QCOMPARE(f.w().lblUserAnswer->caption(), QStringLiteral("C"));
        QVERIFY(!f.w().imgWrong->isHidden());
    }

    // A question whose answer in the bank matches none of its buttons says
    // so in its text; its answer buttons give nothing, and nothing is stored
    // for it. The next question is answered as usual.
    void aQuestionWhoseAnswerMatchesNoButtonTakesNoAnswer_data() {
        QTest::addColumn<int>("id");          // 3: a choice question, 4: a true/false one
        QTest::addColumn<QVariant>("answer");  // as the bank holds it
        QTest::addColumn<bool>("damaged");
        QTest::newRow("lower case") << 3 << QVariant(QStringLiteral("b")) << true;
        QTest::newRow("a trailing blank") << 3 << QVariant(QStringLiteral("B ")) << true;
        QTest::newRow("E") << 3 << QVariant(QStringLiteral("E")) << true;
        QTest::newRow("empty") << 3 << QVariant(QStringLiteral("")) << true;
        QTest::newRow("NULL") << 3 << QVariant() << true;
        QTest::newRow("A on a true/false question") << 4 << QVariant(QStringLiteral("A")) << true;
        QTest::newRow("对 on a choice question") << 3 << QVariant(QStringLiteral("对")) << true;
        QTest::newRow("B, sound") << 3 << QVariant(QStringLiteral("B")) << false;
        QTest::newRow("错, sound") << 4 << QVariant(QStringLiteral("错")) << false;
    }
    void aQuestionWhoseAnswerMatchesNoButtonTakesNoAnswer() {
        QFETCH(int, id);
        QFETCH(QVariant, answer);
        QFETCH(bool, damaged);
        auto rows = fixture::numberedQuestions(5);
        rows[id - 1].answer = answer;
        WindowFixture f(rows);
        f.start();
        TFrmMain& w = f.w();
        const QString note = QStringLiteral("（题库中这道题的正确答案已经损坏，无法判断对错：这道题不能作答，也不会保存答案。）");
        w.SelectQuestionCell(QString::number(id));
        QCOMPARE(w.lblQuestion->caption().endsWith("\r" + note), damaged);
        QCOMPARE(w.lblQuestion->caption().count(note), damaged ? 1 : 0);
        const QList<QPushButton*> buttons = id == 3 ? QList<QPushButton*>{w.btnA, w.btnB, w.btnC, w.btnD}
                                                    : QList<QPushButton*>{w.btnCorrect, w.btnWrong};
        for (QPushButton* b : buttons) {
            QVERIFY(b->isVisible());
            QCOMPARE(b->isEnabled(), !damaged);
        }
        QVERIFY(w.btnNext->isEnabled());
        for (QPushButton* b : buttons) b->click();
        w.AnswerQuestion(id == 3 ? QStringLiteral("B") : QStringLiteral("错"));  // not even by the handler
        QCOMPARE(f.column("userAnswer", id) == QString(""), damaged);
        QCOMPARE(f.cell(id).size() == 1, damaged);  // no mark
        QCOMPARE(progress::answerHistory().empty(), damaged);
        QVERIFY(f.boxes.empty());

        w.btnNext->click();  // a sound question: answered as usual
        QVERIFY(!w.lblQuestion->caption().contains(note));
        QVERIFY(w.btnA->isEnabled() || w.btnCorrect->isEnabled());
        (id == 3 ? w.btnCorrect : w.btnB)->click();
        QVERIFY(!f.column("userAnswer", id + 1)->isEmpty());
    }

    void trueFalseAnswersTravelAsTheBanksText() {
        WindowFixture f;
        f.start();
        f.w().SelectQuestionCell("2");
        f.w().btnCorrect->click();
        QCOMPARE(f.cell(2), "2" + kRight);
        QCOMPARE(fixture::readBytes(f.bank(), "select userAnswer from tb_test where id=2"), QByteArray("\xB6\xD4"));
        f.w().btnWrong->click();
        QCOMPARE(f.cell(2), "2" + kWrong);
    }

    void theBlankCellAfterTheLastQuestionTakesNoAnswer() {
        WindowFixture f(fixture::numberedQuestions(902));
        f.start();
        TFrmMain& w = f.w();
        w.SelectQuestionCell("902");
        w.btnNext->click();  // question 902 stays on the screen, the blank cell is selected
        QCOMPARE(QPoint(w.sg->col(), w.sg->row()), QPoint(2, 45));
        QVERIFY(w.lblQuestion->caption().startsWith(QStringLiteral("902.")));
        // The answer buttons give nothing and show it.
        for (QPushButton* b : {w.btnA, w.btnB, w.btnC, w.btnD, w.btnCorrect, w.btnWrong, w.btnSaveWrong})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(w.btnNext->isEnabled() && w.btnPre->isEnabled());
        w.cbAutoSetWrong->setChecked(true);
        w.btnB->click();
        w.AnswerQuestion(QStringLiteral("C"));  // not even when asked directly
        w.btnSaveWrong->click();
        w.btnSaveWrongClick(w.btnSaveWrong);
        QCOMPARE(w.sg->cell(2, 45), QString());
        QCOMPARE(fixture::readText(f.bank(), "select count(*) from tb_test where userAnswer<>'' or easyWrong<>''"),
                 QString("0"));
        QCOMPARE(w.lblUserAnswer->caption(), QString());
        QVERIFY(f.boxes.empty());
        w.btnNext->click();  // back to question 1, which takes answers again
        QCOMPARE(f.currentDisplayNo(), 1);
        QVERIFY(w.btnB->isEnabled() && w.btnSaveWrong->isEnabled());
        w.btnB->click();
        QCOMPARE(f.column("userAnswer", 1), QString("B"));
    }

    // Damaged pictures and a gap in the ids: after every move the question on
    // the screen is the selected cell's, or the screen holds none and takes
    // no answer; each answer lands on the row of the question it was judged
    // against.
    void theScreenAndTheSelectedCellAlwaysAgree() {
        auto rows = fixture::numberedQuestions(8);
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QImage(8, 8, QImage::Format_RGB32).save(&png, "PNG");
        rows[2].testCategory = QStringLiteral("2");  // question 3: a PNG
        rows[2].pic = png.data();
        rows[3].testCategory = QStringLiteral("2");  // question 4: random bytes
        rows[3].pic = QByteArray("\x5a\x01\xe3\x7c\x90\x11\x42", 7);
        rows[1].testCategory = QStringLiteral("2");  // question 2: a sound picture
        rows[1].pic = fixture::jpeg(QSize(40, 20), Qt::blue);
        WindowFixture f(rows);
        fixture::exec(f.bank(), "delete from tb_test where id=6");
        f.start();
        TFrmMain& w = f.w();
        w.cbAutoSetWrong->setChecked(true);
        w.btnNext->click();
        QVERIFY(w.imgTest->hasPicture());
        w.btnNext->click();  // question 3: shown without its picture, and the learner is told
        QCOMPARE(f.currentDisplayNo(), 3);
        QVERIFY(w.lblQuestion->caption().startsWith(QStringLiteral("3.(频率3)第3题的题干")));
        QVERIFY(!w.imgTest->hasPicture());
        QApplication::processEvents();
        QCOMPARE(f.boxes.size(), size_t(1));
        QCOMPARE(f.boxes[0].icon, errorbox::Icon::Warning);
        QCOMPARE(f.boxes[0].text, QStringLiteral("第3题的图片无法显示，只显示题目。\rNot a JPEG file: starts with 0x89 0x50"));
        w.btnA->click();  // wrong for question 3 (answer "B"), and into the book
        QCOMPARE(f.column("userAnswer", 3), QString("A"));
        QCOMPARE(f.column("easyWrong", 3), QString("Y"));
        QCOMPARE(f.column("userAnswer", 2), QString(""));
        QCOMPARE(f.column("easyWrong", 2), QString(""));
        QCOMPARE(f.cell(3), "3" + kWrong);
        QCOMPARE(f.cell(2), QStringLiteral("2"));

        w.btnNext->click();  // question 4, random bytes: reachable as well
        QCOMPARE(f.currentDisplayNo(), 4);
        QVERIFY(w.lblQuestion->caption().startsWith(QStringLiteral("4.")));
        w.btnCorrect->click();
        QCOMPARE(f.column("userAnswer", 4), QString("对"));
        QApplication::processEvents();
        QCOMPARE(f.boxes.size(), size_t(2));
        QVERIFY(f.boxes[1].text.startsWith(QStringLiteral("第4题的图片无法显示，只显示题目。\rNot a JPEG file")));

        w.btnNext->click();
        w.btnNext->click();  // cell 6 has no row: the screen holds no question and takes no answer
        QCOMPARE(f.currentDisplayNo(), 6);
        QCOMPARE(w.lblQuestion->caption(), QStringLiteral("6.题库中没有编号为6的题目，不能作答。"));
        QCOMPARE(w.lblAnswer->caption(), QString());
        for (QPushButton* b : {w.btnA, w.btnB, w.btnC, w.btnD, w.btnCorrect, w.btnWrong, w.btnSaveWrong})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        w.btnCorrect->click();
        w.AnswerQuestion(QStringLiteral("对"));
        QCOMPARE(fixture::readText(f.bank(), "select count(*) from tb_test where userAnswer<>''"), QString("2"));
        QCOMPARE(f.cell(6), QStringLiteral("6"));
        // A click on the cell of the missing question, then on question 7.
        QTest::mouseClick(w.sg->viewport(), Qt::LeftButton, {}, w.sg->cellRect(5, 0).center());
        QVERIFY(!w.btnCorrect->isEnabled());
        w.btnNext->click();
        QCOMPARE(f.currentDisplayNo(), 7);
        QVERIFY(w.lblQuestion->caption().startsWith(QStringLiteral("7.")));
        QVERIFY(w.btnB->isEnabled());
        w.btnB->click();
        QCOMPARE(f.column("userAnswer", 7), QString("B"));
        w.btnPre->click();  // back over the gap
        QCOMPARE(f.currentDisplayNo(), 6);
        QVERIFY(!w.btnA->isEnabled());
        QCOMPARE(f.boxes.size(), size_t(2));
    }

    // "Next" from 20 shows 21, then passes cell 1 on its way to 21. When the
    // step through cell 1 fails, the selection stays on 20 while 21 was
    // shown: the screen then holds no question and takes no answer.
    void aMoveThatFailsHalfWayLeavesNoQuestionOnTheScreen() {
        WindowFixture f;
        f.start();
        TFrmMain& w = f.w();
        w.SelectQuestionCell("20");
        w.sg->setCell(0, 0, QStringLiteral("x"));  // a cell whose id is no whole number
        w.btnNext->click();
        QCOMPARE(f.boxes.size(), size_t(1));
        QCOMPARE(f.boxes[0].text, QStringLiteral("题目编号“x”不是整数，没有用它查询或改动题库。"));
        QCOMPARE(f.currentDisplayNo(), 20);
        QCOMPARE(w.lblQuestion->caption(), QStringLiteral("20.这道题没有显示出来，不能作答。请再点一下它的格子。"));
        QVERIFY(!w.btnB->isEnabled() && !w.btnCorrect->isEnabled());
        w.AnswerQuestion(QStringLiteral("对"));
        QCOMPARE(fixture::readText(f.bank(), "select count(*) from tb_test where userAnswer<>''"), QString("0"));
        QTest::mouseClick(w.sg->viewport(), Qt::LeftButton, {}, w.sg->cellRect(19, 0).center());  // shown again
        QVERIFY(w.lblQuestion->caption().startsWith(QStringLiteral("20.(频率3)")));
        QVERIFY(w.btnCorrect->isEnabled());
        w.btnCorrect->click();
        QCOMPARE(f.column("userAnswer", 20), QString("对"));
    }

    // A question whose row went away while it was on the screen: the answer
    // and the book update reach no row, and the learner is told.
    void anUpdateThatChangesNoRowIsReported() {
        WindowFixture f;
        f.start();
        TFrmMain& w = f.w();
        w.SelectQuestionCell("3");
        fixture::exec(f.bank(), "delete from tb_test where id=3");
        w.cbAutoSetWrong->setChecked(true);
        w.btnC->click();
        QCOMPARE(f.boxes.size(), size_t(1));
        QCOMPARE(f.boxes[0].icon, errorbox::Icon::Warning);
        QCOMPARE(f.boxes[0].text, kNotSaved + QStringLiteral("这次的答案没有存入题库。\r题库中没有这道题，没有改动任何一行。\r"
                                                             "本题没有加入错题本。\r题库中没有这道题，没有改动任何一行。"));
        w.btnSaveWrong->click();
        QCOMPARE(f.boxes.size(), size_t(2));
        QCOMPARE(f.boxes[1].text, QStringLiteral("本题没有加入错题本。\r题库中没有这道题，没有改动任何一行。"));
        QCOMPARE(fixture::readText(f.bank(), "select count(*) from tb_test where userAnswer<>'' or easyWrong<>''"),
                 QString("0"));
    }

    // A bank that cannot be written: the learner is told once, at the start,
    // that nothing will be saved and why; reading and answering go on. Found
    // also when the start has no stored answer to blank, and the bank is left
    // as it was.
    void aBankThatCannotBeWrittenSaysSoAtTheStart_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("stored");  // from an earlier run, in question 1
        QTest::addColumn<QString>("reason");
        QTest::newRow("write-protected") << "readonly" << "C" << "题库文件是只读的。";
        QTest::newRow("locked by another program") << "locked" << "C" << "题库正被另一个程序占用。";
        QTest::newRow("write-protected folder, no answer stored")
            << "folder" << "" << "题库所在的文件夹是只读的，改动题库时要在那里建立的临时文件建不起来。";
    }
    void aBankThatCannotBeWrittenSaysSoAtTheStart() {
        QFETCH(QString, how);
        QFETCH(QString, stored);
        QFETCH(QString, reason);
        auto rows = fixture::numberedQuestions(45);
        rows[0].userAnswer = stored;
        WindowFixture f(rows);
        const QByteArray before = fileBytes(f.bank());
        std::optional<fixture::LockHolder> other;
        std::optional<fixture::AsOrdinaryUser> user;
        if (how == "readonly") {
            QFile::setPermissions(f.bank(), QFileDevice::ReadOwner | QFileDevice::ReadOther);
            user.emplace();
        } else if (how == "folder") {
            closeFolder(f);
            user.emplace();
        } else {
            other.emplace(f.bank(), fixture::LockHolder::Lock::Reserved);  // readers in, writers out
        }
        f.start();
        QCOMPARE(f.boxes.size(), size_t(1));
        QCOMPARE(f.boxes[0].icon, errorbox::Icon::Warning);
        QVERIFY2(f.boxes[0].text.startsWith(QStringLiteral("答案和错题本不能存入这个题库：") + reason +
                                            QStringLiteral("\r题目照常显示，也可以照常作答，但答案和错题都不会保存，"
                                                           "题库中以前存下的答案也没有清除。\r")),
                 qPrintable(f.boxes[0].text));
        QCOMPARE(f.w().lblTestType->caption(), QStringLiteral("顺序练习"));
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("1"), QStringLiteral("1")));
        QVERIFY(f.w().btnNext->isEnabled());
        f.w().btnNext->click();
        QCOMPARE(f.currentDisplayNo(), 2);
        f.w().sbtnSXLX->click();  // a start again: not told twice
        QApplication::processEvents();
        QCOMPARE(f.boxes.size(), size_t(1));
        QVERIFY(!f.w().saveNotice->line()->isHidden());
        user.reset();
        QFile::setPermissions(f.dir().path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        other.reset();
        QCOMPARE(fileBytes(f.bank()), before);
        QCOMPARE(QDir(f.dir().path()).entryList(QStringList{"drv2013.db*"}, QDir::Files | QDir::Hidden),
                 QStringList{"drv2013.db"});
    }

    // After the start, answers the bank refuses bring one box in the run; the
    // verdict shows all the same, and the line beside the learner's answer
    // says that answers are not saved, until one is saved again.
    void answersTheBankRefusesAreToldOnceThenShownBesideTheAnswer_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("held by another program") << "exclusive";
        QTest::newRow("write-protected folder") << "folder";
    }
    void answersTheBankRefusesAreToldOnceThenShownBesideTheAnswer() {
        QFETCH(QString, how);
        WindowFixture f;
        f.start();
        TFrmMain& w = f.w();
        QLabel* line = w.saveNotice->line();
        QCOMPARE(line->objectName(), QStringLiteral("lblNotSaved"));
        w.btnB->click();  // stored: the history's file is made before the folder closes
        QVERIFY(line->isHidden());
        QVERIFY(f.boxes.empty());
        QCOMPARE(fixture::readText(f.bank(), "select count(*) from tb_test where userAnswer like '%?%'"), QString("0"));

        std::optional<fixture::LockHolder> other;
        std::optional<fixture::AsOrdinaryUser> user;
        auto refuse = [&] {
            if (how == "folder") {
                closeFolder(f);
                user.emplace();
            } else {
                other.emplace(f.bank(), fixture::LockHolder::Lock::Exclusive);
            }
        };
        auto accept = [&] {
            user.reset();
            QFile::setPermissions(f.dir().path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            other.reset();
        };
        w.btnNext->click();  // question 2 (an exclusive lock keeps readers out as well)
        refuse();
        w.btnWrong->click();  // wrong
        QCOMPARE(f.boxes.size(), size_t(1));
        QCOMPARE(f.boxes[0].icon, errorbox::Icon::Warning);
        QVERIFY2(f.boxes[0].text.startsWith(kNotSaved + QStringLiteral("这次的答案没有存入题库。\r")),
                 qPrintable(f.boxes[0].text));
        w.btnCorrect->click();  // right; no box
        w.btnWrong->click();
        w.btnCorrect->click();
        QCOMPARE(f.boxes.size(), size_t(1));
        QVERIFY(!line->isHidden());
        QVERIFY(line->toolTip().startsWith(QStringLiteral("这次的答案没有存入题库。\r")));
        QCOMPARE(f.cell(2), "2" + kRight);
        QVERIFY(w.imgCorrect->isVisible());
        QCOMPARE(w.lblUserAnswer->caption(), QStringLiteral("对"));

        accept();
        w.btnWrong->click();  // saved again: the line goes
        QCOMPARE(f.column("userAnswer", 2), QStringLiteral("错"));
        QVERIFY(line->isHidden());
        refuse();
        w.btnCorrect->click();  // refused again: the line, still no second box
        accept();
        QVERIFY(!line->isHidden());
        QCOMPARE(f.cell(2), "2" + kRight);
        QCOMPARE(f.boxes.size(), size_t(1));
        QCOMPARE(f.column("userAnswer", 2), QStringLiteral("错"));
    }

    // Ids in the bank that are not whole numbers never reach a statement: a
    // right answer in wrong-question practice takes one question out of the
    // book, not the whole book.
    void idsThatAreNotWholeNumbersNeverReachAStatement() {
        fixture::WorkDir dir;
        fixture::createBank(dir.bank(), fixture::numberedQuestions(5),
                            "CREATE TABLE tb_test (id TEXT, testType TEXT, testCategory TEXT, question TEXT, optionA TEXT,"
                            " optionB TEXT, optionC TEXT, optionD TEXT, Answer TEXT, userAnswer TEXT, frequency INTEGER,"
                            " pic BLOB, easyWrong TEXT)");
        fixture::exec(dir.bank(), "update tb_test set easyWrong='Y' where id in (3, 5)");
        fixture::exec(dir.bank(), "insert into tb_test (id, testType, question, Answer, easyWrong) values"
                                  " ('id', '1', 'x', 'B', 'Y'), ('1/**/or/**/1', '1', 'y', 'B', 'Y')");
        std::vector<errorbox::Box> boxes;
        errorbox::setPresenter([&](const errorbox::Box& b) { boxes.push_back(b); });
        TFrmMain w;
        FrmMain = &w;
        w.show();
        QApplication::processEvents();
        w.StartWrongQuestionPractice(false);
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes[0].icon, errorbox::Icon::Warning);
        QCOMPARE(boxes[0].text, QStringLiteral("错题本中有2道题的编号不是整数，练习时略过了这些题：\r1/**/or/**/1、id"));
        QCOMPARE(w.sg->cell(0, 0), QStringLiteral("1,3"));
        QCOMPARE(w.sg->cell(1, 0), QStringLiteral("2,5"));
        QCOMPARE(w.sg->cell(2, 0), QString());
        w.btnB->click();  // right: question 3 leaves the book, and only it
        QCOMPARE(fixture::readText(dir.bank(), "select group_concat(id, ' ') from tb_test where easyWrong='Y'"),
                 QString("5 id 1/**/or/**/1"));  // in the order of the rows
        // A list cell whose id is not a whole number is refused with a message.
        w.sg->setCell(3, 0, QStringLiteral("4,id"));
        errorbox::guarded([&] { w.SelectQuestionCell("4"); });
        QCOMPARE(boxes.size(), size_t(2));
        QCOMPARE(boxes[1].text, QStringLiteral("题目编号“id”不是整数，没有用它查询或改动题库。"));
        QCOMPARE(f_currentId(w), QStringLiteral("3"));
        FrmMain = nullptr;
        errorbox::setPresenter({});
    }

    void markAsWrongPutsTheCurrentQuestionInTheBook() {
        WindowFixture f;
        f.start();
        f.w().SelectQuestionCell("5");
        f.w().btnB->click();  // a mark on the cell does not disturb the id
        f.w().btnSaveWrong->click();
        QCOMPARE(f.column("easyWrong", 5), QString("Y"));
        f.w().btnSaveWrong->click();  // twice changes nothing
        QCOMPARE(f.column("easyWrong", 5), QString("Y"));
        // In a list mode the id comes after the comma.
        putInBook(f, {9});
        f.w().StartWrongQuestionPractice(false);
        f.w().SelectQuestionCell("2");  // display 2 is question 9
        fixture::exec(f.bank(), "update tb_test set easyWrong='' where id=9");
        f.w().btnSaveWrong->click();
        QCOMPARE(f.column("easyWrong", 9), QString("Y"));
    }

    void showAnswerToggleHoldsAcrossQuestions() {
        WindowFixture f;
        f.start();
        QPushButton* toggle = f.w().btnShowCorrectAnswer;
        toggle->click();
        QCOMPARE(toggle->text(), QStringLiteral("隐藏答案"));
        QVERIFY(!f.w().lblAnswer->isHidden());
        QVERIFY(!f.w().lblCorrectAnswerCaption->isHidden());
        f.w().btnNext->click();
        QCOMPARE(f.w().lblAnswer->caption(), QStringLiteral("对"));  // question 2's answer, visible at once
        QVERIFY(!f.w().lblAnswer->isHidden());
        toggle->click();
        QCOMPARE(toggle->text(), QStringLiteral("显示答案"));
        QVERIFY(f.w().lblAnswer->isHidden());
        QVERIFY(f.w().lblCorrectAnswerCaption->isHidden());
    }

    void autoNextAfterAnAnswer() {
        WindowFixture f;
        f.start();
        f.w().cbAutoSetWrong->setChecked(true);
        f.w().cbRightAutoNext->setChecked(true);
        f.w().cbWrongAutoNext->setChecked(true);
        f.clearShown();
        f.w().btnA->click();  // wrong: stored, marked, booked, then on to question 2
        QCOMPARE(f.column("userAnswer", 1), QString("A"));
        QCOMPARE(f.cell(1), "1" + kWrong);
        QCOMPARE(f.column("easyWrong", 1), QString("Y"));
        QCOMPARE(f.currentDisplayNo(), 2);
        QCOMPARE(shownIds(f).last(), QStringLiteral("2"));
        QCOMPARE(f.w().lblUserAnswer->caption(), QString());  // question 2's own, unanswered state
        QVERIFY(f.w().imgWrong->isHidden());

        f.w().cbRightAutoNext->setChecked(false);
        f.w().btnCorrect->click();  // right, with only the "wrong" box ticked: stays
        QCOMPARE(f.currentDisplayNo(), 2);
        QCOMPARE(f.cell(2), "2" + kRight);
    }

    // What reaches the learner when the bank does not take an update.
    void anUpdateTheBankRefusesIsReported_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("error");
        QTest::newRow("write-protected") << "readonly" << "Attempt to write a readonly database";
        QTest::newRow("locked by another program") << "locked" << "The database file is locked";
        QTest::newRow("no tb_test") << "notable" << "no such table: tb_test";
    }
    void anUpdateTheBankRefusesIsReported() {
        QFETCH(QString, how);
        QFETCH(QString, error);
        WindowFixture f;
        f.start();
        f.w().cbAutoSetWrong->setChecked(true);
        std::optional<fixture::LockHolder> other;
        std::optional<fixture::AsOrdinaryUser> user;
        if (how == "readonly") {
            QFile::setPermissions(f.bank(), QFileDevice::ReadOwner | QFileDevice::ReadOther);
            user.emplace();
        } else if (how == "locked") {
            other.emplace(f.bank(), fixture::LockHolder::Lock::Exclusive);
        } else {
            fixture::exec(f.bank(), "ALTER TABLE tb_test RENAME TO elsewhere");
        }
        f.w().btnC->click();  // a wrong answer: both the answer and the book fail
        f.w().btnSaveWrong->click();
        user.reset();
        other.reset();
        QCOMPARE(f.boxes.size(), size_t(2));
        QVERIFY2(f.boxes[0].icon == errorbox::Icon::Warning, qPrintable(f.boxes[0].text));
        QVERIFY(f.boxes[0].text.startsWith(kNotSaved + QStringLiteral("这次的答案没有存入题库。\r")));
        QVERIFY2(f.boxes[0].text.contains(QStringLiteral("本题没有加入错题本。\r")), qPrintable(f.boxes[0].text));
        QVERIFY2(f.boxes[0].text.contains(error), qPrintable(f.boxes[0].text));
        QVERIFY(f.boxes[1].text.startsWith(QStringLiteral("本题没有加入错题本。\r")));
        // The screen shows the answer all the same, and the program goes on.
        QCOMPARE(f.cell(1), "1" + kWrong);
        QCOMPARE(f.w().lblUserAnswer->caption(), QStringLiteral("C"));
        if (how == "notable") fixture::exec(f.bank(), "ALTER TABLE elsewhere RENAME TO tb_test");
        QCOMPARE(f.column("userAnswer", 1), QString(""));
        QCOMPARE(f.column("easyWrong", 1), QString(""));
        f.w().btnNext->click();
        QCOMPARE(f.currentDisplayNo(), 2);
    }

    void theWrongQuestionBookOutlastsTheRun() {
        WindowFixture f;
        f.start();
        f.w().cbAutoSetWrong->setChecked(true);
        f.w().SelectQuestionCell("3");
        f.w().btnA->click();
        f.restart();
        QCOMPARE(f.column("easyWrong", 3), QString("Y"));
        QCOMPARE(f.column("userAnswer", 3), QString(""));  // answers do not
        QVERIFY(!f.w().cbAutoSetWrong->isChecked());
        f.w().findChild<QAction*>("actCTLXSequential")->trigger();
        QCOMPARE(f.w().lblTestType->caption(), QStringLiteral("错题练习-顺序练习"));
        QCOMPARE(f.cell(1), QStringLiteral("1,3"));
    }

    // ---- navigation -------------------------------------------------------

    void nextAndPreviousInSequentialPractice() {
        WindowFixture f(fixture::numberedQuestions(902));
        f.start();
        f.w().SelectQuestionCell("20");
        f.clearShown();
        f.w().btnNext->click();  // the target itself, then question 1 on the way, then 21
        QCOMPARE(shownIds(f), (QStringList{"21", "1", "21"}));
        QCOMPARE(f.currentDisplayNo(), 21);

        f.w().SelectQuestionCell("902");
        f.w().btnB->click();
        f.clearShown();
        f.w().btnNext->click();  // 903 is no question: 902 stays, the blank cell is selected
        QVERIFY(shownIds(f).isEmpty());
        QCOMPARE(QPoint(f.w().sg->col(), f.w().sg->row()), QPoint(2, 45));
        QVERIFY(f.w().lblQuestion->caption().startsWith(QStringLiteral("902.")));
        QCOMPARE(f.w().lblUserAnswer->caption(), QString());
        QVERIFY(f.w().imgCorrect->isHidden() && f.w().imgWrong->isHidden());
        f.w().btnNext->click();  // from the blank cell back to question 1
        QCOMPARE(f.currentDisplayNo(), 1);
        QCOMPARE(shownIds(f).last(), QStringLiteral("1"));
        QCOMPARE(f.w().sg->topRow(), 0);

        f.w().SelectQuestionCell("903");
        f.w().btnPre->click();  // previous on the blank cell: question 1 as well
        QCOMPARE(f.currentDisplayNo(), 1);

        f.w().btnB->click();
        f.clearShown();
        f.w().btnPre->click();  // on question 1: shown again with its stored answer
        QCOMPARE(shownIds(f), QStringList{"1"});
        QCOMPARE(f.currentDisplayNo(), 1);
        QCOMPARE(f.w().lblUserAnswer->caption(), QStringLiteral("B"));
        QVERIFY(!f.w().imgCorrect->isHidden());

        f.w().SelectQuestionCell("21");
        f.clearShown();
        f.w().btnPre->click();
        QCOMPARE(shownIds(f), (QStringList{"21", "40", "20"}));  // column first: 40 is passed on the way
    }

    void randomPracticeDrawsWithinTheBank() {
        WindowFixture f(fixture::numberedQuestions(902));
        f.start();
        f.w().sbtnSJLX->click();
        QCOMPARE(f.w().lblTestType->caption(), QStringLiteral("随机练习"));
        // The question on the screen and the selected cell agree.
        QCOMPARE(shownIds(f).last(), QString::number(f.currentDisplayNo()));
        for (int i = 0; i < 60; ++i) {
            (i % 2 ? f.w().btnPre : f.w().btnNext)->click();
            const int n = f.currentDisplayNo();
            QVERIFY(n >= 1 && n <= 902);
            QCOMPARE(shownIds(f).last(), QString::number(n));
        }
        f.w().btnB->click();
        QCOMPARE(f.cell(f.currentDisplayNo()), QString::number(f.currentDisplayNo()) + (f.currentDisplayNo() % 2 ? kRight : kWrong));
    }

    void sequentialPracticeStartsAfresh() {
        WindowFixture f;
        f.start();
        f.w().cbAutoSetWrong->setChecked(true);
        f.w().btnA->click();
        f.w().SelectQuestionCell("4");
        f.w().btnCorrect->click();
        f.w().btnShowCorrectAnswer->click();
        f.w().lblTimeout->setCaption("00:12:34");
        f.clearShown();
        f.w().sbtnSXLX->click();
        QCOMPARE(f.w().lblTestType->caption(), QStringLiteral("顺序练习"));
        QCOMPARE(f.cell(1), QStringLiteral("1"));
        QCOMPARE(f.cell(4), QStringLiteral("4"));
        QCOMPARE(fixture::readText(f.bank(), "select count(*) from tb_test where userAnswer<>''"), QString("0"));
        QCOMPARE(f.column("easyWrong", 1), QString("Y"));
        QCOMPARE(f.currentDisplayNo(), 1);
        QCOMPARE(shownIds(f).last(), QStringLiteral("1"));
        QCOMPARE(f.w().lblTimeout->caption(), QStringLiteral("00:12:34"));
        QCOMPARE(f.w().btnShowCorrectAnswer->text(), QStringLiteral("隐藏答案"));
        QVERIFY(f.w().cbAutoSetWrong->isChecked());
    }

    void wrongQuestionPracticeWithAnEmptyBookChangesNothing() {
        WindowFixture f;
        f.start();
        f.w().SelectQuestionCell("6");
        f.w().findChild<QAction*>("actCTLXRandom")->trigger();
        QCOMPARE(f.boxes.size(), size_t(1));
        QCOMPARE(f.boxes[0].icon, errorbox::Icon::Information);
        QCOMPARE(f.boxes[0].text, QStringLiteral("错题本中还没有题目。"));
        QCOMPARE(f.w().lblTestType->caption(), QStringLiteral("顺序练习"));
        QCOMPARE(f.currentDisplayNo(), 6);
        QCOMPARE(f.cell(1), QStringLiteral("1"));
    }

    void wrongQuestionPracticeInOrder() {
        WindowFixture f;
        f.start();
        putInBook(f, {3, 7, 12});
        f.w().btnB->click();
        f.w().SelectQuestionCell("30");
        f.clearShown();
        f.w().sbtnCTLX->click();  // offers the order in a small menu
        QVERIFY(f.w().ctlxMenu->isVisible());
        f.w().ctlxMenu->hide();
        f.w().findChild<QAction*>("actCTLXSequential")->trigger();
        QCOMPARE(f.w().lblTestType->caption(), QStringLiteral("错题练习-顺序练习"));
        QCOMPARE(f.w().sg->rowCount(), 1);
        QCOMPARE(f.cell(1), QStringLiteral("1,3"));
        QCOMPARE(f.cell(2), QStringLiteral("2,7"));
        QCOMPARE(f.cell(3), QStringLiteral("3,12"));
        QCOMPARE(f.cell(4), QString());
        QCOMPARE(f.currentDisplayNo(), 1);
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("1"), QStringLiteral("3")));
        QCOMPARE(f.column("userAnswer", 1), QString(""));  // answers blanked as at every start

        f.w().btnNext->click();
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("2"), QStringLiteral("7")));
        f.w().btnNext->click();
        f.w().btnNext->click();  // past the last: the blank cell, question 12 stays
        QCOMPARE(f.currentDisplayNo(), 4);
        QVERIFY(f.w().lblQuestion->caption().startsWith(QStringLiteral("3.")));
        f.w().btnNext->click();
        QCOMPARE(f.currentDisplayNo(), 1);
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("1"), QStringLiteral("3")));
        f.w().btnPre->click();
        QCOMPARE(f.currentDisplayNo(), 1);
    }

    void wrongQuestionPracticeShuffled() {
        WindowFixture f;
        f.start();
        putInBook(f, {2, 4, 6, 8, 10, 12, 14, 16});
        f.w().StartWrongQuestionPractice(true);
        QCOMPARE(f.w().lblTestType->caption(), QStringLiteral("错题练习-随机练习"));
        QStringList ids;
        for (int d = 1; d <= 8; ++d) {
            const gridkeys::Key key = gridkeys::listReading(f.cell(d));
            QCOMPARE(key.displayNo, QString::number(d));
            ids << key.id;
        }
        QCOMPARE(f.shown().last(), qMakePair(QStringLiteral("1"), ids.first()));
        QStringList sorted = ids;
        std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        QCOMPARE(sorted, (QStringList{"2", "4", "6", "8", "10", "12", "14", "16"}));
        QCOMPARE(f.cell(9), QString());
    }

    void aListThatFillsItsLastRowGetsASpareRow() {
        WindowFixture f;
        f.start();
        for (int id = 1; id <= 20; ++id) putInBook(f, {id});
        f.w().StartWrongQuestionPractice(false);
        QCOMPARE(f.w().sg->rowCount(), 2);
        QCOMPARE(f.cell(21), QString());
        f.w().SelectQuestionCell("20");
        f.w().btnNext->click();  // onto the spare row's blank cell, no "Grid index out of range"
        QVERIFY(f.boxes.empty());
        QCOMPARE(f.currentDisplayNo(), 21);
        f.w().btnNext->click();
        QCOMPARE(f.currentDisplayNo(), 1);
    }

    // ---- countdown and clock ------------------------------------------------

    void countdownMovesOnAtTheTickAfterZero_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("start");
        QTest::newRow("3 seconds") << 1 << 3;
        QTest::newRow("25 seconds") << 23 << 25;
        QTest::newRow("the empty last entry") << 24 << 26;
    }
    void countdownMovesOnAtTheTickAfterZero() {
        QFETCH(int, entry);
        QFETCH(int, start);
        WindowFixture f;
        f.start();
        TFrmMain& w = f.w();
        w.cbAutoNext->setCurrentIndex(entry);
        w.cbAutoNextChange(w.cbAutoNext);
        QCOMPARE(w.lblAutoNext->caption(), QString::number(start));
        QVERIFY(!w.lblAutoNext->isHidden());
        QCOMPARE(w.tmAutoNext->interval(), 1000);
        for (int k = start - 1; k >= 0; --k) {
            w.tmAutoNextTimer(w.tmAutoNext);
            QCOMPARE(w.lblAutoNext->caption(), QString::number(k));
            QCOMPARE(f.currentDisplayNo(), 1);
        }
        w.tmAutoNextTimer(w.tmAutoNext);  // tick k + 1
        QCOMPARE(f.currentDisplayNo(), 2);
        QCOMPARE(w.lblAutoNext->caption(), QString::number(start));
    }

    void countdownOffChangeAndRestart() {
        WindowFixture f;
        f.start();
        TFrmMain& w = f.w();
        w.cbAutoNext->setCurrentIndex(1);
        w.cbAutoNextChange(w.cbAutoNext);
        w.tmAutoNextTimer(w.tmAutoNext);
        w.cbAutoNext->setCurrentIndex(8);  // "10秒后自动跳转" while counting
        w.cbAutoNextChange(w.cbAutoNext);
        QCOMPARE(w.lblAutoNext->caption(), QStringLiteral("10"));
        QVERIFY(w.tmAutoNext->running());
        w.tmAutoNextTimer(w.tmAutoNext);
        w.btnNext->click();  // "next" starts the count again
        QCOMPARE(w.lblAutoNext->caption(), QStringLiteral("10"));
        w.tmAutoNextTimer(w.tmAutoNext);
        w.btnPre->click();
        QCOMPARE(w.lblAutoNext->caption(), QStringLiteral("10"));
        w.cbAutoNext->setCurrentIndex(0);
        w.cbAutoNextChange(w.cbAutoNext);
        QCOMPARE(w.tmAutoNext->interval(), 0);
        QVERIFY(!w.tmAutoNext->running());
        QVERIFY(w.lblAutoNext->isHidden());
        QCOMPARE(w.lblAutoNext->caption(), QStringLiteral("10"));  // kept, unseen
    }

    void countdownStuckAfterAFailedMoveUntilRestarted() {
        WindowFixture f;
        f.start();
        TFrmMain& w = f.w();
        w.cbAutoNext->setCurrentIndex(1);
        w.cbAutoNextChange(w.cbAutoNext);
        for (int i = 0; i < 3; ++i) w.tmAutoNextTimer(w.tmAutoNext);
        fixture::exec(f.bank(), "ALTER TABLE tb_test RENAME TO gone");
        errorbox::guarded([&] { w.tmAutoNextTimer(w.tmAutoNext); });  // as the timer runs it
        QCOMPARE(f.boxes.size(), size_t(1));
        QCOMPARE(w.lblAutoNext->caption(), QStringLiteral("-1"));
        errorbox::guarded([&] { w.tmAutoNextTimer(w.tmAutoNext); });
        errorbox::guarded([&] { w.tmAutoNextTimer(w.tmAutoNext); });
        QCOMPARE(w.lblAutoNext->caption(), QStringLiteral("-3"));
        QCOMPARE(f.boxes.size(), size_t(1));  // never moves on by itself again
        fixture::exec(f.bank(), "ALTER TABLE gone RENAME TO tb_test");
        w.btnNext->click();
        QCOMPARE(w.lblAutoNext->caption(), QStringLiteral("3"));
    }

    // A warning box while the countdown runs: ticks that come while the box
    // is open (the presenter below plays them) move nothing, so the move
    // after the box is the only one and no question is skipped.
    void aWarningBoxNeverMakesTheCountdownSkipAQuestion_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("autoNext");
        QTest::addColumn<int>("endsAt");
        QTest::newRow("right, moves on") << "B" << true << 2;
        QTest::newRow("wrong, into the book, moves on") << "C" << true << 2;
        QTest::newRow("right, stays") << "B" << false << 1;
    }
    void aWarningBoxNeverMakesTheCountdownSkipAQuestion() {
        QFETCH(QString, answer);
        QFETCH(bool, autoNext);
        QFETCH(int, endsAt);
        WindowFixture f;
        f.start();
        TFrmMain& w = f.w();
        w.cbAutoNext->setCurrentIndex(1);  // "3秒后自动跳转"
        w.cbAutoNextChange(w.cbAutoNext);
        w.tmAutoNextTimer(w.tmAutoNext);
        QCOMPARE(w.lblAutoNext->caption(), QStringLiteral("2"));
        w.cbAutoSetWrong->setChecked(true);
        w.cbRightAutoNext->setChecked(autoNext);
        w.cbWrongAutoNext->setChecked(autoNext);
        std::optional<fixture::LockHolder> other;
        other.emplace(f.bank(), fixture::LockHolder::Lock::Reserved);  // the bank locked against writing
        int ticksInBox = 0;
        errorbox::setPresenter([&](const errorbox::Box& b) {
            f.boxes.push_back(b);
            for (int i = 0; i < 10; ++i, ++ticksInBox) w.tmAutoNextTimer(w.tmAutoNext);
        });
        f.clearShown();
        (answer == "B" ? w.btnB : w.btnC)->click();
        other.reset();
        QCOMPARE(ticksInBox, 10);
        QCOMPARE(f.boxes.size(), size_t(1));
        QVERIFY(f.boxes[0].text.startsWith(kNotSaved + QStringLiteral("这次的答案没有存入题库。\r")));
        QVERIFY(f.boxes[0].text.contains(QStringLiteral("The database file is locked")));
        QCOMPARE(f.currentDisplayNo(), endsAt);
        QStringList expected;
        if (endsAt == 2) expected << "2" << "2";  // the target, then the selection event
        QCOMPARE(shownIds(f), expected);
        QCOMPARE(w.lblAutoNext->caption(), QString(autoNext ? "3" : "2"));
        // With the box closed the count goes on.
        w.tmAutoNextTimer(w.tmAutoNext);
        QCOMPARE(w.lblAutoNext->caption(), QString(autoNext ? "2" : "1"));
    }

    void countdownPastTheLastQuestion() {
        WindowFixture f(fixture::numberedQuestions(902));
        f.start();
        TFrmMain& w = f.w();
        w.SelectQuestionCell("902");
        w.cbAutoNext->setCurrentIndex(1);
        w.cbAutoNextChange(w.cbAutoNext);
        for (int i = 0; i < 4; ++i) w.tmAutoNextTimer(w.tmAutoNext);
        QCOMPARE(QPoint(w.sg->col(), w.sg->row()), QPoint(2, 45));
        QVERIFY(w.lblQuestion->caption().startsWith(QStringLiteral("902.")));
        QCOMPARE(w.lblAutoNext->caption(), QStringLiteral("3"));
        for (int i = 0; i < 4; ++i) w.tmAutoNextTimer(w.tmAutoNext);
        QCOMPARE(f.currentDisplayNo(), 1);
    }

    void clockAddsOneSecondAndWrapsAtMidnight_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("start") << "00:00:00" << "00:00:01";
        QTest::newRow("minute") << "00:00:59" << "00:01:00";
        QTest::newRow("hour") << "00:59:59" << "01:00:00";
        QTest::newRow("midnight") << "23:59:59" << "00:00:00";
    }
    void clockAddsOneSecondAndWrapsAtMidnight() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        WindowFixture f({}, false);
        f.w().lblTimeout->setCaption(from);
        f.w().tmTimeoutTimer(f.w().tmTimeout);
        QCOMPARE(f.w().lblTimeout->caption(), to);
    }

    // The real timers tick on while the modal About window is open.
    void timersTickBehindTheAboutWindow() {
        WindowFixture f;
        f.start();
        TFrmMain& w = f.w();
        w.cbAutoNext->setCurrentIndex(1);
        emit w.cbAutoNext->activated(1);
        QCOMPARE(w.lblAutoNext->caption(), QStringLiteral("3"));
        const QString clockBefore = w.lblTimeout->caption();
        bool wasModal = false;
        QTimer::singleShot(200, [&] {
            wasModal = FrmAbout->isVisible() && FrmAbout->isModal();
            emit FrmAbout->imgLogo->clicked();  // the banner opens the home page; the window stays
        });
        QTimer::singleShot(1500, [&] {
            QVERIFY(FrmAbout->isVisible());
            FrmAbout->close();
        });
        w.sbtnAbout->click();
        QVERIFY(wasModal);
        QCOMPARE(f.urls, QStringList{urlopener::kHomePage});
        QVERIFY(w.lblTimeout->caption() != clockBefore);
        QVERIFY(w.lblAutoNext->caption() != QStringLiteral("3"));
    }

    // ---- the picture window ---------------------------------------------------

    void thePictureWindowShowsAWholeIndependentCopy() {
        auto rows = fixture::numberedQuestions(4);
        rows[0].testCategory = QStringLiteral("2");
        rows[0].pic = fixture::jpeg(QSize(400, 200), Qt::blue);
        rows[1].testCategory = QStringLiteral("2");
        rows[1].pic = fixture::jpeg(QSize(690, 338), Qt::green);
        WindowFixture f(rows);
        f.start();
        emit f.w().imgTest->clicked();
        QVERIFY(FrmBigImg->isVisible());
        QVERIFY(!FrmBigImg->isModal());
        QCOMPARE(FrmBigImg->imgTest->picture().size(), QSize(400, 200));
        QCOMPARE(FrmBigImg->size(), QSize(400, 200));  // the client area holds the whole picture
        QCOMPARE(FrmBigImg->imgTest->geometry(), QRect(0, 0, 400, 200));
        QVERIFY(!FrmBigImg->imgTest->stretch());
        QCOMPARE(FrmBigImg->windowTitle(), QStringLiteral("图片原图"));

        f.w().btnNext->click();  // another picture in the main window: the copy stays
        QCOMPARE(f.w().imgTest->picture().size(), QSize(690, 338));
        QCOMPARE(FrmBigImg->imgTest->picture().size(), QSize(400, 200));
        f.w().btnNext->click();  // no picture: a click on the empty area does nothing
        QVERIFY(!f.w().imgTest->hasPicture());
        emit f.w().imgTest->clicked();
        QCOMPARE(FrmBigImg->imgTest->picture().size(), QSize(400, 200));

        QTest::keyClick(FrmBigImg, Qt::Key_Escape);  // Esc is not one of the ways to close it
        QVERIFY(FrmBigImg->isVisible());
        emit FrmBigImg->imgTest->clicked();  // a click on the picture closes the window
        QVERIFY(!FrmBigImg->isVisible());
        QCOMPARE(FrmBigImg->imgTest->picture().size(), QSize(400, 200));
    }

    // A picture whose header claims 20000 x 20000 pixels is decoded at 1/8;
    // the picture window stays inside the screen's work area and scrolls.
    void aHugePictureStaysWithinBoundsAndTheScreen() {
        auto rows = fixture::numberedQuestions(2);
        rows[0].testCategory = QStringLiteral("2");
        rows[0].pic = fixture::jpegClaiming(QSize(20000, 20000));
        WindowFixture f(rows);
        f.start();
        QCOMPARE(f.w().imgTest->picture().size(), QSize(2500, 2500));
        emit f.w().imgTest->clicked();
        QApplication::processEvents();
        const QRect work = FrmBigImg->screen()->availableGeometry();
        QVERIFY(FrmBigImg->isVisible());
        QVERIFY2(work.contains(FrmBigImg->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                .arg(FrmBigImg->frameGeometry().x())
                                .arg(FrmBigImg->frameGeometry().y())
                                .arg(FrmBigImg->frameGeometry().width())
                                .arg(FrmBigImg->frameGeometry().height())
                                .arg(work.width())
                                .arg(work.height())));
        QCOMPARE(FrmBigImg->imgTest->size(), QSize(2500, 2500));  // unscaled
        auto* scroller = FrmBigImg->findChild<QScrollArea*>("imgScroller");
        QVERIFY(scroller);
        QVERIFY(scroller->horizontalScrollBar()->maximum() > 0);
        QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
        scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
        QCOMPARE(FrmBigImg->imgTest->geometry().bottom(), scroller->viewport()->height() - 1);  // the bottom reached
        QVERIFY(f.boxes.empty());

        // A small picture afterwards: the window takes its size again, with no scroll bars.
        FrmBigImg->ShowPicture(QImage(400, 200, QImage::Format_RGB32));
        QCOMPARE(FrmBigImg->size(), QSize(400, 200));
        QCOMPARE(scroller->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(FrmBigImg->imgTest->geometry(), QRect(0, 0, 400, 200));
    }

    void theAboutWindowsContent() {
        WindowFixture f({}, false);
        QCOMPARE(FrmAbout->windowTitle(), QStringLiteral("Version Information"));
        QCOMPARE(FrmAbout->size(), QSize(354, 238));
        QCOMPARE(FrmAbout->findChild<CaptionLabel*>("lblSoftName")->caption(), QStringLiteral("2013Velomark"));
        QCOMPARE(FrmAbout->findChild<CaptionLabel*>("lblVersion")->caption(), QStringLiteral("最新版本:  2.2"));
        QCOMPARE(FrmAbout->findChild<CaptionLabel*>("lblLastUpdated")->caption(), QStringLiteral("更新时间: 2013-11-20"));
        QCOMPARE(FrmAbout->imgLogo->geometry(), QRect(0, 0, 360, 90));
        // The licences of the program and of the bank, on one line inside the window.
        const auto* licence = FrmAbout->findChild<CaptionLabel*>("lblLicense");
        QCOMPARE(licence->caption(), QStringLiteral("程序按GPL-3.0-or-later发布，题库按CC BY-SA 4.0发布。"));
        QVERIFY2(FrmAbout->rect().contains(licence->geometry()), qPrintable(QString::number(licence->geometry().right())));
    }
};

QTEST_MAIN(PracticeTest)
#include "PracticeTest.moc"
