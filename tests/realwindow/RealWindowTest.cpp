// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself on a real X display (Xvfb): the learner clicks "B" on
// question 1 with the mouse; the answer reaches the bank and the answered
// cell of the grid turns green on the screen.
#include "core/CodePage.h"
#include "support/FixtureBank.h"

#include <QImage>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Runs a tool and returns its standard output; fails the test when it fails.
QByteArray run(const QString& program, const QStringList& args, int timeoutMs = 30000) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << qPrintable(program) << " " << qPrintable(args.join(' ')) << " failed: "
                      << p.readAllStandardError().constData();
        p.kill();
        p.waitForFinished();
        return {};
    }
    return p.readAllStandardOutput();
}

QPoint windowOrigin(const QByteArray& window) {
    QPoint at(-1, -1);
    for (const QByteArray& line : run("xdotool", {"getwindowgeometry", "--shell", QString::fromLatin1(window)}).split('\n')) {
        if (line.startsWith("X=")) at.setX(line.mid(2).toInt());
        if (line.startsWith("Y=")) at.setY(line.mid(2).toInt());
    }
    return at;
}

bool contains(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

TEST(RealWindow, AClickOnAnAnswerButtonIsStoredAndMarksTheCell) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X display: ctest runs this under xvfb-run";
    fixture::WorkDir dir;
    fixture::createBank(dir.bank(), fixture::numberedQuestions(45));  // question 1: a choice question, answer B

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("VELOMARK_FIRST_PAINT"), QStringLiteral("report"));  // says "painted" on its output
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(dir.path());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(VELOMARK_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());

    const QByteArray window =
        run("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^2013Velomark 2\\.2$"}).split('\n').value(0);
    ASSERT_FALSE(window.isEmpty()) << "the main window did not appear";
    // Until the program says its first paint is done, however long a loaded
    // machine takes.
    QByteArray said;
    while (!said.contains("painted") && program.waitForReadyRead(30000)) said += program.readAllStandardOutput();
    ASSERT_TRUE(said.contains("painted")) << "the main window was never painted";
    const QPoint origin = windowOrigin(window);
    ASSERT_GE(origin.x(), 0);

    // btnB is at (772, 376), 50 x 30, in the client area; no window manager
    // draws a frame under Xvfb, so the client area starts at the window's origin.
    const QPoint b = origin + QPoint(772 + 25, 376 + 15);
    run("xdotool", {"mousemove", "--sync", QString::number(b.x()), QString::number(b.y()), "click", "1"});

    std::optional<QString> stored;
    for (int i = 0; i < 150 && stored.value_or(QString()).isEmpty(); ++i) {
        QThread::msleep(100);
        stored = fixture::readText(dir.bank(), QStringLiteral("select userAnswer from tb_test where id=1"));
    }
    EXPECT_EQ(stored.value_or(QStringLiteral("(null)")).toStdString(), "B");

    // The grid starts at (119, 444); its columns are (820 - 60) / 20 = 38 px
    // wide with a 1 px line, its rows 24 px high.
    const QRect cell1(origin + QPoint(119, 444), QSize(38, 24));
    const QRect cell2 = cell1.translated(39, 0);
    const QString shot = dir.file(QStringLiteral("screen.png"));
    QImage screen;
    for (int i = 0; i < 20; ++i) {  // until the grid has repainted the answered cell
        QThread::msleep(250);
        run("import", {"-window", "root", shot});
        screen = QImage(shot).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(screen.isNull()) << "no screenshot";
        if (screen.pixelColor(cell1.right() - 2, cell1.bottom() - 2) == QColor(0, 128, 0)) break;
    }
    EXPECT_EQ(screen.pixelColor(cell1.right() - 2, cell1.bottom() - 2).name().toStdString(), "#008000")
        << "the answered cell is not green";
    EXPECT_TRUE(contains(screen, cell1, Qt::white)) << "no white text on the cell of a right answer";
    EXPECT_EQ(screen.pixelColor(cell2.right() - 2, cell2.bottom() - 2).name().toStdString(), "#008080")
        << "an unanswered cell is not teal";

    EXPECT_EQ(program.state(), QProcess::Running) << "the program ended by itself";
    program.terminate();
    if (!program.waitForFinished(10000)) program.kill();
    program.waitForFinished();
}

}  // namespace
