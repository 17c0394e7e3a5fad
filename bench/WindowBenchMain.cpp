// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowBenchMain.h"

#include "HistoryStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int runWindowBenchmarks(int argc, char** argv, bool withHistory) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QFile::copy(QStringLiteral(VELOMARK_BANK_FILE), dir.filePath("drv2013.db"));
    QFile::setPermissions(dir.filePath("drv2013.db"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QDir::setCurrent(dir.path());
    if (withHistory) fillHistoryStore();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
