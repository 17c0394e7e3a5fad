// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer the program stands on: the string grid, the default
// error box, timers, labels, anchors, the JPEG decoder and the choice of a
// Mandarin voice.
#include "core/AppError.h"
#include "platform/Anchors.h"
#include "platform/CaptionLabel.h"
#include "platform/Fonts.h"
#include "platform/ErrorBox.h"
#include "platform/FirstPaint.h"
#include "platform/IntervalTimer.h"
#include "platform/JpegImage.h"
#include "platform/Speech.h"
#include "platform/StringGrid.h"
#include "platform/SvgIcon.h"
#include "support/ErrorOf.h"
#include "support/FixtureBank.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QPainter>
#include <QRandomGenerator>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using fixture::errorOf;

namespace {

struct Event {
    int col, row;          // the cell asked for
    int fromCol, fromRow;  // the current cell while the event runs
    bool operator==(const Event&) const = default;
};

// A grid of 20 x 5 whose selection events are recorded.
struct RecordingGrid {
    RecordingGrid() {
        grid.resize(820, 224);
        grid.onSelectCell = [this](int c, int r, bool& allow) {
            events.push_back({c, r, grid.col(), grid.row()});
            if (throwOn == QPoint(c, r)) throw AppError("shown question failed");
            if (refuse) allow = false;
        };
    }
    StringGrid grid;
    std::vector<Event> events;
    QPoint throwOn{-1, -1};
    bool refuse = false;
};


}  // namespace

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { errorbox::setPresenter({}); }

    void gridSettingTheSameCellDoesNothing() {
        RecordingGrid g;
        g.grid.setCol(0);
        g.grid.setRow(0);
        QVERIFY(g.events.empty());
    }

    void gridMovesRaiseTheEventBeforeTheMove() {
        RecordingGrid g;
        g.grid.setCol(5);
        g.grid.setRow(3);
        QCOMPARE(g.events, (std::vector<Event>{{5, 0, 0, 0}, {5, 3, 5, 0}}));
        QCOMPARE(QPoint(g.grid.col(), g.grid.row()), QPoint(5, 3));
    }

    void gridOutOfRangeRaisesAndNothingMoves() {
        RecordingGrid g;
        for (auto set : std::initializer_list<std::function<void()>>{
                 [&] { g.grid.setCol(20); }, [&] { g.grid.setCol(-1); }, [&] { g.grid.setRow(5); },
                 [&] { g.grid.setRow(-1); }}) {
            QCOMPARE(errorOf(set), QStringLiteral("Grid index out of range"));
        }
        QVERIFY(g.events.empty());
        QCOMPARE(QPoint(g.grid.col(), g.grid.row()), QPoint(0, 0));
    }

    void gridErrorOrRefusalInTheHandlerKeepsTheCell() {
        RecordingGrid g;
        g.throwOn = QPoint(3, 0);
        QCOMPARE(errorOf([&] { g.grid.setCol(3); }), QStringLiteral("shown question failed"));
        QCOMPARE(g.grid.col(), 0);
        g.refuse = true;
        g.grid.setCol(4);
        QCOMPARE(g.grid.col(), 0);
    }

    void gridRowCountChanges() {
        RecordingGrid g;
        g.grid.setCell(2, 1, "keep");
        g.grid.setCell(2, 4, "gone");
        g.grid.setCol(2);
        g.grid.setRow(4);
        g.events.clear();
        g.grid.setRowCount(3);  // the current row 4 falls outside: moved to row 2 first
        QCOMPARE(g.events, (std::vector<Event>{{2, 2, 2, 4}}));
        QCOMPARE(g.grid.row(), 2);
        QCOMPARE(g.grid.cell(2, 1), QStringLiteral("keep"));
        g.grid.setRowCount(0);
        QCOMPARE(g.grid.rowCount(), 1);
        g.events.clear();
        g.grid.setRowCount(46);  // growing raises nothing; new rows are empty
        QVERIFY(g.events.empty());
        QCOMPARE(g.grid.cell(2, 4), QString());
        g.grid.setCell(0, 0, "1");  // writing a cell raises nothing
        QVERIFY(g.events.empty());
    }

    void gridScrollsToTheCurrentCell() {
        RecordingGrid g;
        g.grid.setRowCount(46);
        g.grid.show();
        g.grid.setRow(45);
        QVERIFY(g.grid.topRow() > 0);
        QVERIFY(g.grid.cellRect(0, 45).bottom() <= g.grid.viewport()->height());
        g.grid.setRow(0);
        QCOMPARE(g.grid.topRow(), 0);
    }

    void gridLearnersMovesGoThroughTheEvent() {
        RecordingGrid g;
        g.grid.show();
        const QPoint centre = g.grid.cellRect(0, 0).center();
        QTest::mouseClick(g.grid.viewport(), Qt::LeftButton, {}, centre);  // the current cell: raised all the same
        QCOMPARE(g.events.size(), size_t(1));
        QCOMPARE(g.events.back(), (Event{0, 0, 0, 0}));

        // A drag raises the event for every cell reached.
        g.events.clear();
        QTest::mousePress(g.grid.viewport(), Qt::LeftButton, {}, g.grid.cellRect(1, 1).center());
        QMouseEvent move(QEvent::MouseMove, QPointF(g.grid.cellRect(2, 1).center()), QPointF(g.grid.cellRect(2, 1).center()),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g.grid.viewport(), &move);
        QMouseEvent move2(QEvent::MouseMove, QPointF(g.grid.cellRect(3, 1).center()), QPointF(g.grid.cellRect(3, 1).center()),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g.grid.viewport(), &move2);
        QTest::mouseRelease(g.grid.viewport(), Qt::LeftButton, {}, g.grid.cellRect(3, 1).center());
        QCOMPARE(g.events, (std::vector<Event>{{1, 1, 0, 0}, {2, 1, 1, 1}, {3, 1, 2, 1}}));

        // Keys: arrows, and Tab from cell to cell, wrapping to the next row.
        g.events.clear();
        g.grid.setFocus();
        QTest::keyClick(&g.grid, Qt::Key_Down);
        QTest::keyClick(&g.grid, Qt::Key_End);
        QTest::keyClick(&g.grid, Qt::Key_Tab);
        QTest::keyClick(&g.grid, Qt::Key_Backtab);
        QCOMPARE(g.events, (std::vector<Event>{{3, 2, 3, 1}, {19, 2, 3, 2}, {0, 3, 19, 2}, {19, 2, 0, 3}}));
    }

    void gridOwnerDrawingComesBetweenTheGridsDrawingAndTheFocusFrame() {
        QWidget top;
        StringGrid& grid = *new StringGrid(&top);
        grid.resize(820, 224);
        grid.setCell(0, 0, "1");
        grid.setCell(1, 0, "2");
        top.show();
        QApplication::setActiveWindow(&top);
        grid.setFocus();
        QVERIFY(QTest::qWaitFor([&] { return grid.hasFocus(); }));
        std::vector<std::pair<QColor, QColor>> seen;  // brush and font colour when the handler starts
        grid.onDrawCell = [&](GridCanvas& canvas, int c, int r, const QRect& rect, GridDrawState) {
            if (r != 0 || c > 1) return;
            seen.push_back({canvas.brushColor, canvas.fontColor});
            canvas.brushColor = QColor(0, 128, 0);
            canvas.fillRect(rect);
            canvas.fontColor = QColor(255, 0, 0);
        };
        QImage image(grid.viewport()->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        grid.paintCells(painter);
        painter.end();
        QCOMPARE(seen.size(), size_t(2));
        // The grid sets its own colours anew for each cell: the current cell
        // in the selection colours, the next one teal with white text.
        QCOMPARE(seen[0].first, grid.palette().color(QPalette::Highlight));
        QCOMPARE(seen[1].first, QColor(0, 128, 128));
        QCOMPARE(seen[1].second, QColor(255, 255, 255));
        // The handler's fill covers the grid's own drawing...
        QCOMPARE(image.pixelColor(grid.cellRect(1, 0).center()), QColor(0, 128, 0));
        // ...and the focus frame is drawn over the current cell afterwards.
        QVERIFY(image.pixelColor(grid.cellRect(0, 0).topLeft()) != QColor(0, 128, 0));
        QCOMPARE(image.pixelColor(grid.cellRect(1, 0).topLeft()), QColor(0, 128, 0));
    }

    void errorBoxRules_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("lead");  // "std": a library's exception instead of the program's error
        QTest::addColumn<QString>("shown");
        const QString unexpected = QStringLiteral("程序出错，这一步没有做完：\r");
        QTest::newRow("letter") << "Grid index out of range" << "" << unexpected + "Grid index out of range.";
        QTest::newRow("full stop") << "done." << "" << unexpected + "done.";
        QTest::newRow("code below 46") << "what!" << "" << unexpected + "what!";
        QTest::newRow("digit") << "error 5" << "" << unexpected + "error 5.";
        QTest::newRow("chinese") << "题库打不开" << "" << "题库打不开.";
        QTest::newRow("chinese full stop") << "题库打不开。" << "" << "题库打不开。";
        QTest::newRow("carriage return") << "第一行\r" << "" << "第一行\r";
        QTest::newRow("empty") << "" << "" << unexpected;
        QTest::newRow("a database text under the learner's words")
            << "Failed to open database \"/x/drv2013.db\" : unable to open database file" << "找不到题库文件：/x/drv2013.db"
            << "找不到题库文件：/x/drv2013.db\rFailed to open database \"/x/drv2013.db\" : unable to open database file.";
        QTest::newRow("a library's exception") << "std::bad_alloc" << "std" << unexpected + "std::bad_alloc.";
    }
    void errorBoxRules() {
        QFETCH(QString, message);
        QFETCH(QString, lead);
        QFETCH(QString, shown);
        std::vector<errorbox::Box> boxes;
        errorbox::setPresenter([&](const errorbox::Box& b) { boxes.push_back(b); });
        errorbox::guarded([&] {
            if (lead == "std") throw std::runtime_error(message.toStdString());
            AppError e(message);
            e.setLead(lead);
            throw e;
        });
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes[0].text, shown);
        QCOMPARE(boxes[0].icon, errorbox::Icon::Error);
        QCOMPARE(boxes[0].title, errorbox::applicationTitle());
    }

    void applicationTitleRule() {
        QCOMPARE(errorbox::applicationTitle("/usr/bin/velomark"), QStringLiteral("velomark"));
        QCOMPARE(errorbox::applicationTitle("C:/Program Files/VeloMark.Main.exe"), QStringLiteral("Velomark"));
        QCOMPARE(errorbox::applicationTitle("/opt/VELO"), QStringLiteral("Velo"));
    }

    void timerZeroIntervalMeansStopped() {
        IntervalTimer timer;
        timer.setInterval(0);
        QVERIFY(!timer.running());
        int ticks = 0;
        timer.onTimer = [&] { ++ticks; };
        QTest::qWait(50);
        QCOMPARE(ticks, 0);
        timer.setInterval(1000);
        QVERIFY(timer.running());
        timer.setEnabled(false);
        QVERIFY(!timer.running());
    }

    void timerSameIntervalKeepsItsPeriod() {
        IntervalTimer timer;
        timer.setInterval(300);
        int ticks = 0;
        timer.onTimer = [&] { ++ticks; };
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(200);
        timer.setInterval(300);  // the same value: the period runs on
        QVERIFY(QTest::qWaitFor([&] { return ticks > 0; }, 1000));
        QVERIFY2(clock.elapsed() < 450, qPrintable(QString::number(clock.elapsed())));
    }

    void timerTicksWhileAModalBoxIsOpenAndSurvivesErrors() {
        std::vector<errorbox::Box> boxes;
        errorbox::setPresenter([&](const errorbox::Box& b) { boxes.push_back(b); });
        IntervalTimer timer;
        timer.setInterval(50);
        int ticks = 0;
        timer.onTimer = [&] {
            if (++ticks == 1) throw AppError(QStringLiteral("计时出错"));
        };
        QMessageBox box;
        QTimer::singleShot(400, &box, &QMessageBox::accept);
        box.exec();
        QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes[0].text, QStringLiteral("计时出错."));
    }

    void labelKeepsItsCaptionAndBreaksAtCarriageReturns() {
        CaptionLabel label;
        label.setCaption("1.(频率3)题干\rA. 甲\rB. 乙");
        QCOMPARE(label.caption(), QStringLiteral("1.(频率3)题干\rA. 甲\rB. 乙"));
        QCOMPARE(label.text(), QStringLiteral("1.(频率3)题干\nA. 甲\nB. 乙"));
        const int oneLine = QFontMetrics(label.font()).height();
        QVERIFY(label.height() >= 3 * oneLine);  // auto-size follows the lines
        label.setAutoSize(false);
        label.resize(50, 20);
        label.setCaption("x\ry\rz");
        QCOMPARE(label.size(), QSize(50, 20));
    }

    // Auto-size takes exactly the size QLabel itself would give, for every
    // kind of caption and label the windows use.
    void autoSizeIsQLabelsOwnSize_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("minimumWidth");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("heldText");  // held another caption before
        const QFont body = fonts::tahoma(11), bold = fonts::tahoma(19, true), title = fonts::calligraphic(27);
        const int topLeft = Qt::AlignLeft | Qt::AlignTop;
        QTest::newRow("Chinese") << "【全真模拟：已答0/100题】" << body << topLeft << 0 << false << false;
        QTest::newRow("clock") << "45:00" << fonts::tahoma(20, true) << topLeft << 0 << false << false;
        QTest::newRow("one letter, bold") << "A" << bold << topLeft << 0 << false << false;
        // QLabel sizes an empty label that never held text otherwise than one emptied.
        QTest::newRow("empty") << "" << bold << topLeft << 0 << false << false;
        QTest::newRow("emptied") << "" << bold << topLeft << 0 << false << true;
        QTest::newRow("three lines") << "1.(频率3)题干\rA. 甲\rB. 乙" << fonts::tahoma(24) << topLeft << 0 << false
                                     << false;
        QTest::newRow("title") << "2013最新Velomark" << title << topLeft << 0 << false << true;
        QTest::newRow("centred") << "顺序练习" << body << int(Qt::AlignCenter) << 0 << false << false;
        QTest::newRow("right") << "第1/902题" << body << int(Qt::AlignRight | Qt::AlignVCenter) << 0 << false << false;
        QTest::newRow("a minimum width") << "短" << body << topLeft << 120 << false << false;
        QTest::newRow("wrapping") << QString(40, QChar(0x9898)) << body << topLeft << 0 << true << false;
    }
    void autoSizeIsQLabelsOwnSize() {
        QFETCH(QString, caption);
        QFETCH(QFont, font);
        QFETCH(int, alignment);
        QFETCH(int, minimumWidth);
        QFETCH(bool, wrap);
        QFETCH(bool, heldText);
        CaptionLabel label;
        QLabel plain;
        label.setFont(font);
        label.setAlignment(Qt::Alignment(alignment));
        label.setMinimumWidth(minimumWidth);
        label.setWordWrap(wrap);
        if (heldText) {
            label.setCaption("A");
            plain.setText("A");
        }
        label.setCaption(caption);
        plain.setTextFormat(Qt::PlainText);
        plain.setFont(font);
        plain.setAlignment(Qt::Alignment(alignment));
        plain.setMinimumWidth(minimumWidth);
        plain.setWordWrap(wrap);
        plain.setContentsMargins(0, 0, 0, 0);
        plain.setMargin(0);
        plain.setIndent(0);
        plain.setText(label.text());
        QCOMPARE(label.captionSize(), plain.sizeHint());
        QCOMPARE(label.size(), plain.sizeHint());
    }

    void svgIconDrawsItsPictureAtEachSizeAndRatio() {
        QTemporaryDir dir;
        const QString path = dir.filePath("half.svg");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20' viewBox='0 0 20 20'>"
                   "<rect x='0' y='0' width='10' height='20' fill='#ff0000'/></svg>");
        file.close();
        const QIcon icon = svgicon::fromFile(path);
        QVERIFY(!icon.isNull());
        for (const qreal ratio : {1.0, 2.0}) {
            const QPixmap pm = icon.pixmap(QSize(30, 30), ratio);
            QCOMPARE(pm.size(), QSize(30, 30) * ratio);
            QCOMPARE(pm.devicePixelRatio(), ratio);
            const QImage image = pm.toImage();
            QCOMPARE(image.pixelColor(QPoint(7, 15) * ratio), QColor(Qt::red));
            QCOMPARE(image.pixelColor(QPoint(22, 15) * ratio).alpha(), 0);
        }
        // The style makes the disabled look from the drawn one.
        const QPixmap normal = icon.pixmap(QSize(30, 30), 1.0);
        QStyleOption option;
        option.palette = QApplication::palette();
        const QImage expected =
            QApplication::style()->generatedIconPixmap(QIcon::Disabled, normal, &option).toImage();
        const QImage disabled = icon.pixmap(QSize(30, 30), 1.0, QIcon::Disabled).toImage();
        QCOMPARE(disabled, expected);
        QVERIFY(disabled != normal.toImage());
        QVERIFY(svgicon::fromFile(dir.filePath("missing.svg")).isNull());
    }

    void facesNarrowToTheInstalledOnes_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("asked");
        const QStringList wanted{"Tahoma", "WenQuanYi Micro Hei", "DejaVu Sans"};
        QTest::newRow("wanted order, not the system's")
            << QStringList{"DejaVu Sans", "Noto Serif", "WenQuanYi Micro Hei"}
            << QStringList{"WenQuanYi Micro Hei", "DejaVu Sans"};
        QTest::newRow("names in another case") << QStringList{"tahoma", "dejavu sans"}
                                               << QStringList{"Tahoma", "DejaVu Sans"};
        QTest::newRow("a family of two foundries") << QStringList{"DejaVu Sans [PfEd]", "DejaVu Sans [Other]"}
                                                   << QStringList{"DejaVu Sans"};
        QTest::newRow("none installed: all asked") << QStringList{"Noto Serif"} << wanted;
        QTest::newRow("empty database: all asked") << QStringList{} << wanted;
    }

    void facesNarrowToTheInstalledOnes() {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, asked);
        const QStringList wanted{"Tahoma", "WenQuanYi Micro Hei", "DejaVu Sans"};
        QCOMPARE(fonts::installedFaces(wanted, installed), asked);
    }

    void windowFontsAskFirstForAnInstalledFace() {
        const QStringList installed = QFontDatabase::families();
        const QFont windowFonts[] = {fonts::tahoma(11), fonts::tahoma(16, true), fonts::figures(13),
                                     fonts::calligraphic(27)};
        for (const QFont& font : windowFonts) {
            QVERIFY2(installed.contains(font.families().value(0), Qt::CaseInsensitive),
                     qPrintable(font.families().join(u',')));
            QCOMPARE(QFontInfo(font).family().toLower(), font.families().value(0).toLower());
        }
    }

    void anchorsStretchMoveAndRestore() {
        QWidget client;
        client.resize(939, 668);
        Anchors anchors(&client);
        QWidget fixed(&client), right(&client), wide(&client), tall(&client), both(&client);
        anchors.place(&fixed, QRect(0, 0, 142, 80), AnchorLeft | AnchorTop);
        anchors.place(&right, QRect(715, 376, 50, 30), AnchorTop | AnchorRight);
        anchors.place(&wide, QRect(116, 413, 823, 3), AnchorLeft | AnchorTop | AnchorRight);
        anchors.place(&tall, QRect(113, 79, 3, 592), AnchorLeft | AnchorTop | AnchorBottom);
        anchors.place(&both, QRect(119, 444, 820, 224), AnchorLeft | AnchorTop | AnchorRight | AnchorBottom);
        anchors.apply(QSize(1239, 868));
        QCOMPARE(fixed.geometry(), QRect(0, 0, 142, 80));
        QCOMPARE(right.geometry(), QRect(1015, 376, 50, 30));
        QCOMPARE(wide.geometry(), QRect(116, 413, 1123, 3));
        QCOMPARE(tall.geometry(), QRect(113, 79, 3, 792));
        QCOMPARE(both.geometry(), QRect(119, 444, 1120, 424));
        anchors.apply(QSize(939, 668));
        QCOMPARE(right.geometry(), QRect(715, 376, 50, 30));
        QCOMPARE(both.geometry(), QRect(119, 444, 820, 224));
    }

    void jpegDecodesOrRaisesTheDecodersMessage() {
        const QByteArray good = fixture::jpeg(QSize(400, 200), Qt::blue);
        const QImage image = decodeJpeg(good);
        QCOMPARE(image.size(), QSize(400, 200));
        QVERIFY(qAbs(image.pixelColor(200, 100).blue() - 255) < 8);

        QCOMPARE(errorOf([] { decodeJpeg(QByteArray("not a picture")); }),
                 QStringLiteral("Not a JPEG file: starts with 0x6e 0x6f"));
        QCOMPARE(errorOf([] { decodeJpeg(QByteArray("\xFF\xD8", 2)); }),
                 QStringLiteral("JPEG datastream contains no image"));
        // Truncated: the decoder fills in what is missing and warns; no error, no exit.
        QCOMPARE(decodeJpeg(good.left(good.size() / 2)).size(), QSize(400, 200));
    }

    // A few hundred bytes can claim a huge picture: large pictures are
    // decoded scaled down to fit the largest side, and a claim that does not
    // fit even at 1/8 is refused before any pixel is decoded.
    void jpegSizeIsBounded_data() {
        QTest::addColumn<QSize>("claimed");
        QTest::addColumn<QSize>("decoded");  // empty: refused
        QTest::newRow("fits") << QSize(4096, 300) << QSize(4096, 300);
        QTest::newRow("one side over: 1/2") << QSize(8192, 100) << QSize(4096, 50);
        QTest::newRow("20000 x 20000: 1/8") << QSize(20000, 20000) << QSize(2500, 2500);
        QTest::newRow("just over 1/4: 1/8") << QSize(16385, 10) << QSize(2049, 2);
        QTest::newRow("40000 x 100: refused") << QSize(40000, 100) << QSize();
        QTest::newRow("64776 x 183, found by fuzzing: refused") << QSize(64776, 183) << QSize();
        QTest::newRow("65000 x 65000: refused") << QSize(65000, 65000) << QSize();
    }
    void jpegSizeIsBounded() {
        QFETCH(QSize, claimed);
        QFETCH(QSize, decoded);
        const QByteArray bytes = fixture::jpegClaiming(claimed);
        QVERIFY(bytes.size() < 1024);
        if (decoded.isEmpty()) {
            QCOMPARE(errorOf([&] { decodeJpeg(bytes); }),
                     QStringLiteral("图片太大（%1 × %2 像素），不能显示。").arg(claimed.width()).arg(claimed.height()));
        } else {
            QCOMPARE(decodeJpeg(bytes).size(), decoded);
        }
    }

    void jpegNeverEndsTheProcessOnDamagedBytes() {
        const QByteArray good = fixture::jpeg(QSize(64, 32), Qt::red);
        QRandomGenerator random(12345);
        int errors = 0;
        for (int i = 0; i < 400; ++i) {
            QByteArray bad = good;
            for (int k = 0; k < 4; ++k) bad[random.bounded(int(bad.size()))] = char(random.bounded(256));
            if (i % 3 == 0) bad.truncate(random.bounded(int(bad.size())));
            try {
                decodeJpeg(bad);
            } catch (const AppError& e) {
                QVERIFY(!e.message().isEmpty());
                ++errors;
            }
        }
        QVERIFY(errors > 0);
    }

    // ---- reading aloud ---------------------------------------------------------

    void theMandarinVoiceChosen_data() {
        QTest::addColumn<QStringList>("offers");  // locale|Chinese (1/0)|voice
        QTest::addColumn<int>("chosen");
        // espeak-ng through speech-dispatcher, as Debian 12 has it.
        const QStringList espeak = {"en_US|0|English (America)", "zh_CN|1|Chinese (Cantonese)",
                                    "zh_CN|1|Chinese (Mandarin, latin as English)",
                                    "zh_CN|1|Chinese (Mandarin, latin as Pinyin)", "yue_HK|0|Chinese (Cantonese)"};
        QTest::newRow("espeak-ng: the voice that reads pinyin in Mandarin") << espeak << 3;
        QTest::newRow("the only Chinese voice")
            << QStringList{"en_US|0|male1", "zh_CN|1|female1"} << 1;
        QTest::newRow("mainland China before Taiwan")
            << QStringList{"zh_TW|1|Mei-Jia", "zh_CN|1|Ting-Ting"} << 1;
        QTest::newRow("named Mandarin under a locale the engine could not name")
            << QStringList{"C|0|English", "C|0|Chinese_(Mandarin,_latin_as_Pinyin)"} << 1;
        QTest::newRow("Cantonese only") << QStringList{"zh_CN|1|Chinese (Cantonese)", "yue_HK|0|yue"} << -1;
        QTest::newRow("no Chinese") << QStringList{"en_US|0|English", "de_DE|0|German"} << -1;
        QTest::newRow("nothing offered") << QStringList{} << -1;
    }
    // Work that waits for the first paint runs after it, from the event
    // loop, once however often the window is painted again.
    void workWaitsForTheFirstPaint() {
        QWidget window;
        window.resize(200, 100);
        int runs = 0;
        bool paintedBefore = false;
        struct PaintSeen : QObject {
            bool seen = false;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint) seen = true;
                return false;
            }
        } paints;
        window.installEventFilter(&paints);
        firstpaint::whenPainted(&window, [&] {
            ++runs;
            paintedBefore = paints.seen;
        });
        QApplication::processEvents();
        QCOMPARE(runs, 0);  // not shown, never painted
        window.show();
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
        QVERIFY(paintedBefore);
        window.repaint();
        QApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    void theMandarinVoiceChosen() {
        QFETCH(QStringList, offers);
        QFETCH(int, chosen);
        std::vector<speech::Offer> list;
        for (const QString& offer : offers) {
            const QStringList parts = offer.split('|');
            list.push_back({parts[0], parts[1] == "1", parts[2]});
        }
        QCOMPARE(speech::chooseMandarin(list), chosen);
    }

    void withoutAnEngineTheVoiceSaysWhy() {
        // Qt finds its speech plugins on the library path; here there are none.
        const QStringList paths = QCoreApplication::libraryPaths();
        QTemporaryDir empty;
        QCoreApplication::setLibraryPaths({empty.path()});
        const std::unique_ptr<speech::Voice> voice = speech::mandarinVoice();
        QCoreApplication::setLibraryPaths(paths);
        QVERIFY2(voice->problem().startsWith(QStringLiteral("没有找到语音引擎")), qPrintable(voice->problem()));
        QVERIFY(voice->problem().contains(QStringLiteral("qt6-speech-speechd-plugin")));
        voice->say(QStringLiteral("第1题。"));  // reads nothing, fails nothing
        QVERIFY(!voice->speaking());
    }
};

QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
