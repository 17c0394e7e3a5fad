// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a long evening of practice costs in memory: the program's windows on
// a copy of the bundled bank, shown and painted, then two walks with "下一题"
// through all the questions, each question painted. Prints the resident
// memory after the first show and after each walk, in kB.
#include "windows/ProgramWindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kQuestions = 902;

long statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return -1;
}

void walk(TFrmMain& main) {
    for (int i = 0; i < kQuestions; ++i) {
        main.btnNext->click();
        QApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QFile::copy(QStringLiteral(VELOMARK_BANK_FILE), dir.filePath("drv2013.db"));
    QFile::setPermissions(dir.filePath("drv2013.db"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QDir::setCurrent(dir.path());
    ProgramWindows windows;
    windows.main.show();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    const long shown = statusKb("VmRSS:");
    walk(windows.main);
    const long first = statusKb("VmRSS:");
    const long firstPeak = statusKb("VmHWM:");
    walk(windows.main);
    const long second = statusKb("VmRSS:");
    const long secondPeak = statusKb("VmHWM:");
    std::printf("shown_kb=%ld walk1_kb=%ld walk2_kb=%ld peak1_kb=%ld peak2_kb=%ld\n", shown, first, second, firstPeak,
                secondPeak);
    return 0;
}
