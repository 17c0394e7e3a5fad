// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace firstpaint {
namespace {

// The peak resident memory of this process so far, in kB (VmHWM).
long peakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

class PaintWatcher : public QObject {
public:
    PaintWatcher(QWidget* window, std::function<void()> work) : QObject(window), work_(std::move(work)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window's own paint comes first in the paint of the whole
        // window; the picture reaches the screen as that paint ends, so the
        // work waits for the event loop to come back.
        if (event->type() == QEvent::Paint && !pending_) {
            pending_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, &PaintWatcher::run);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The work guards itself where it must.
    void run() {
        deleteLater();
        work_();
    }

    std::function<void()> work_;
    bool pending_ = false;
};

void report(bool quit) {
    std::printf("painted hwm_kb=%ld\n", peakResidentKb());
    std::fflush(stdout);
    if (!quit) return;
    // The work that waits for the paint is left undone: finding the voice
    // may start the desktop's speech service, which would go on using the
    // processor while the next start is timed.
    QCoreApplication::removePostedEvents(nullptr);
    QCoreApplication::exit(0);
}

}  // namespace

void reportWhenPainted(QWidget* window) {
    const QByteArray mode = qgetenv("VELOMARK_FIRST_PAINT");
    if (mode.isEmpty()) return;
    const bool quit = mode == "quit";
    whenPainted(window, [quit] { report(quit); });
}

void whenPainted(QWidget* window, std::function<void()> work) { new PaintWatcher(window, std::move(work)); }

}  // namespace firstpaint
