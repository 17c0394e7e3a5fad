// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Velomark: practice for the subject-one theory test for small cars.
// The bank drv2013.db is used from the working directory.
#include "app/CommandLine.h"
#include "app/LearnerBank.h"
#include "app/SingleInstance.h"
#include "platform/ErrorBox.h"
#include "platform/FirstPaint.h"
#include "platform/FontWarmUp.h"
#include "platform/Translations.h"
#include "platform/WindowPlacement.h"
#include "practice/Random.h"
#include "store/SQLiteHelper.h"
#include "windows/ProgramWindows.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QCoreApplication::setApplicationVersion(QStringLiteral(VELOMARK_VERSION));
    if (const auto exitCode = handleCommandLine(argc, argv)) return *exitCode;
    practice::seedRandomFromClock();
    FontWarmUp fonts;
    // Started by the command velomark: the learner's bank is made or brought up to date.
    const std::optional<QString> bundled = bundledBankOption(argc, argv);
    if (bundled)
        learnerbank::prepare(*bundled);
    else
        hintWhenNoBank(kBankFileName);
    QApplication app(argc, argv);
    // The font configuration was read while the application connected to
    // the display. It must be complete before any box or window asks for a
    // font, and before the application goes: Qt then ends the configuration.
    fonts.wait();
    QGuiApplication::setDesktopFileName(QStringLiteral(VELOMARK_APP_ID));  // Wayland matches the window to its menu entry
    installQtChineseTranslation();

    // One program per bank: a second start on the same bank hands over to
    // the running copy before anything touches the bank.
    SingleInstance guard(GetDbFilePath(kBankFileName));
    const SingleInstance::Start start = guard.acquire();
    if (start == SingleInstance::Start::AlreadyRunning) {
        if (!guard.askRunningToShow()) errorbox::show(errorbox::Icon::Warning, guard.alreadyRunningMessage());
        return 0;
    }
    const QString upgraded = bundled && start == SingleInstance::Start::First ? learnerbank::upgrade(*bundled) : QString();

    ProgramWindows windows;
    TFrmMain& main = windows.main;
    QObject::connect(&guard, &SingleInstance::showRequested, &main,
                     [&main] { errorbox::guarded([&] { bringToFront(&main); }); });

    firstpaint::reportWhenPainted(&main);
    main.show();
    if (!upgraded.isEmpty())
        QTimer::singleShot(0, &main, [upgraded] {
            errorbox::guarded([&] { errorbox::show(errorbox::Icon::Information, upgraded); });
        });
    return app.exec();
}
