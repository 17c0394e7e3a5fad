// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the question aloud in the main window: what the voice is given,
// stopping it, reading each question as it is shown, and a window without
// a voice. The voice is the fixture's, which keeps what it is given.
#include "platform/CaptionLabel.h"
#include "windows/ModeHelpers.h"
#include "windows/ReadAloud.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// Three questions: a choice question naming a vehicle class, a true/false
// question with a speed, a choice question with a picture.
std::vector<fixture::Question> readingBank() {
    std::vector<fixture::Question> rows(3);
    rows[0].id = 1;
    rows[0].question = QStringLiteral("驾驶证准驾车型为小型汽车（C1）的驾驶人，还可以驾驶下列哪类车辆？");
    rows[0].optionA = QStringLiteral("轻型、微型载货汽车");
    rows[0].optionB = QStringLiteral("中型载客汽车");
    rows[0].optionC = QStringLiteral("普通二轮摩托车");
    rows[0].optionD = QStringLiteral("重型、中型载货汽车");
    rows[1].id = 2;
    rows[1].testType = QStringLiteral("0");
    rows[1].question = QStringLiteral("在这条道路上行驶，最高车速不得超过50公里/小时。");
    rows[1].answer = QStringLiteral("对");
    rows[2].id = 3;
    rows[2].testCategory = QStringLiteral("2");
    rows[2].pic = fixture::jpeg(QSize(40, 30), Qt::red);
    rows[2].question = QStringLiteral("如图所示，这个标志是何含义？");
    rows[2].optionA = QStringLiteral("注意行人");
    rows[2].optionB = QStringLiteral("人行横道");
    rows[2].optionC = QStringLiteral("步行街");
    rows[2].optionD = QStringLiteral("学校");
    return rows;
}

// Every control of the main window but the two of reading aloud.
QList<QWidget*> otherControls(TFrmMain& w) {
    QList<QWidget*> out;
    for (QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != w.readAloud->button() && child != w.readAloud->autoRead()) out << child;
    return out;
}

}  // namespace

class ReadAloudTest : public QObject {
    Q_OBJECT
private slots:
    void whatTheVoiceIsGiven_data() {
        QTest::addColumn<int>("displayNo");
        QTest::addColumn<QString>("said");
        QTest::newRow("choice, a vehicle class") << 1 << QStringLiteral(
            "第1题。驾驶证准驾车型为小型汽车（C 1）的驾驶人，还可以驾驶下列哪类车辆？"
            "A，轻型、微型载货汽车；B，中型载客汽车；C，普通二轮摩托车；D，重型、中型载货汽车。");
        QTest::newRow("true or false, a speed")
            << 2 << QStringLiteral("第2题。在这条道路上行驶，最高车速不得超过50公里每小时。对还是错？");
        QTest::newRow("picture") << 3 << QStringLiteral(
            "第3题。请看图。如图所示，这个标志是何含义？A，注意行人；B，人行横道；C，步行街；D，学校。");
    }
    void whatTheVoiceIsGiven() {
        QFETCH(int, displayNo);
        QFETCH(QString, said);
        WindowFixture f(readingBank());
        f.start();
        TFrmMain& w = f.w();
        QVERIFY(f.voice());
        w.SelectQuestionCell(QString::number(displayNo));
        QVERIFY(w.readAloud->button()->isEnabled());
        w.readAloud->button()->click();
        QCOMPARE(f.voice()->said, QStringList{said});
        QVERIFY(w.readAloud->button()->isChecked());  // pressed while it reads
        QVERIFY(f.boxes.empty());
    }

    void aSecondClickOrAnotherQuestionStopsTheReading() {
        WindowFixture f(readingBank());
        f.start();
        TFrmMain& w = f.w();
        FakeVoice& voice = *f.voice();
        QToolButton* read = w.readAloud->button();
        QCheckBox* autoRead = w.readAloud->autoRead();
        QVERIFY(!autoRead->isChecked());  // off at start
        QVERIFY(voice.said.isEmpty());    // nothing read unasked

        read->click();
        read->click();
        QCOMPARE(voice.said.size(), 1);
        QCOMPARE(voice.stops, 1);
        QVERIFY(!read->isChecked());
        read->click();
        voice.finish();  // read to the end: the next click reads again
        QVERIFY(!read->isChecked());
        read->click();
        QCOMPARE(voice.said.size(), 3);

        // Moving on stops it and, with auto-read off, reads nothing new.
        w.btnNext->click();
        QCOMPARE(voice.stops, 2);
        QCOMPARE(voice.said.size(), 3);
        QVERIFY(!read->isChecked());

        // Ticked, the question on the screen is read, then each one shown.
        autoRead->click();
        QCOMPARE(voice.said.size(), 4);
        QVERIFY(voice.said.last().startsWith(QStringLiteral("第2题。")));
        w.btnNext->click();
        QCOMPARE(voice.stops, 3);
        QCOMPARE(voice.said.size(), 5);
        QVERIFY(voice.said.last().startsWith(QStringLiteral("第3题。请看图。")));
        w.btnPre->click();
        QVERIFY(voice.said.last().startsWith(QStringLiteral("第2题。")));
        w.sbtnSXLX->click();  // a new start shows question 1
        QVERIFY(voice.said.last().startsWith(QStringLiteral("第1题。")));
        QVERIFY(f.boxes.empty());

        // Not kept: the next run starts with it off.
        f.restart();
        QVERIFY(!f.w().readAloud->autoRead()->isChecked());
    }

    void withNoQuestionOnTheScreenNothingIsRead() {
        std::vector<fixture::Question> rows = readingBank();
        rows.erase(rows.begin());  // no question 1 to start with
        WindowFixture f(rows);
        f.start();
        TFrmMain& w = f.w();
        QVERIFY(w.lblQuestion->caption().contains(QStringLiteral("没有编号为1的题目")));
        QVERIFY(!w.readAloud->button()->isEnabled());
        w.readAloud->autoRead()->click();
        QVERIFY(f.voice()->said.isEmpty());
        w.SelectQuestionCell("2");
        QVERIFY(w.readAloud->button()->isEnabled());
        QCOMPARE(f.voice()->said.size(), 1);
    }

    void withoutAVoiceBothAreDisabledAndSayWhy() {
        const QString why = QStringLiteral("语音引擎没有普通话的声音，不能朗读。");
        WindowFixture f(readingBank());
        f.voiceProblem = why;
        TFrmMain& w = f.w();
        w.show();
        // Until the engine is looked for, once the window has been painted.
        QVERIFY(!w.readAloud->button()->isEnabled());
        QCOMPARE(w.readAloud->button()->toolTip(), QStringLiteral("正在查找语音引擎…"));
        auto looks = [&] {
            QStringList out = state(f);
            for (QWidget* other : otherControls(w))
                out << other->objectName() + QString(" %1,%2 %3x%4 enabled %5 hidden %6")
                                                 .arg(other->x()).arg(other->y()).arg(other->width())
                                                 .arg(other->height()).arg(other->isEnabled()).arg(other->isHidden());
            return out;
        };
        const QStringList before = looks();
        QTRY_VERIFY(f.voice());
        for (QWidget* control : QList<QWidget*>{w.readAloud->button(), w.readAloud->autoRead()}) {
            QVERIFY(!control->isEnabled());
            QCOMPARE(control->toolTip(), why);
        }
        QCOMPARE(looks(), before);  // nothing else changes
        w.btnNext->click();
        QVERIFY(!w.readAloud->button()->isEnabled());
        QVERIFY(f.voice()->said.isEmpty());
        QVERIFY(f.boxes.empty());
    }

    void theControlsTakeFreeSpaceBesideTheModeCaption_data() {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("design size") << false;
        QTest::newRow("maximised") << true;
    }
    void theControlsTakeFreeSpaceBesideTheModeCaption() {
        QFETCH(bool, maximised);
        WindowFixture f(readingBank());
        f.start();
        TFrmMain& w = f.w();
        if (maximised) {
            w.setWindowState(Qt::WindowMaximized);
            w.resize(1239, 868);
            QApplication::processEvents();
        }
        for (QWidget* mine : QList<QWidget*>{w.readAloud->button(), w.readAloud->autoRead()}) {
            QVERIFY(w.rect().contains(mine->geometry()));
            QVERIFY(mine->x() > w.lblTestType->geometry().right());
            QVERIFY(mine->geometry().bottom() < w.lblQuestion->y());
            for (QWidget* other : otherControls(w))
                QVERIFY2(!mine->geometry().intersects(other->geometry()), qPrintable(other->objectName()));
        }
        // Their text fits their size.
        QCheckBox* autoRead = w.readAloud->autoRead();
        QVERIFY(autoRead->sizeHint().width() <= autoRead->width());
    }
};

QTEST_MAIN(ReadAloudTest)
#include "ReadAloudTest.moc"
