// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of start-up: a bare Qt Widgets window of the main window's size
// with one Chinese label, linked against Qt Widgets alone. It reports its
// first paint through the same code as the program (platform/FirstPaint.h).
#include "platform/FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(939, 668);
    QLabel label(QStringLiteral("小车类科目一理论考试练习"), &window);
    label.move(138, 109);
    firstpaint::reportWhenPainted(&window);
    window.show();
    return app.exec();
}
