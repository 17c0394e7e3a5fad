// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>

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

class Reporter : public QObject {
public:
    Reporter(QWidget* window, bool quit) : QObject(window), quit_(quit) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window's own paint comes first in the paint of the whole
        // window; the picture reaches the screen as that paint ends, so the
        // report waits for the event loop to come back.
        if (event->type() == QEvent::Paint && !pending_) {
            pending_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, &Reporter::report);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void report() {
        std::printf("painted hwm_kb=%ld\n", peakResidentKb());
        std::fflush(stdout);
        if (quit_) QCoreApplication::exit(0);
    }

    bool quit_;
    bool pending_ = false;
};

}  // namespace

void reportWhenPainted(QWidget* window) {
    const QByteArray mode = qgetenv("VELOMARK_FIRST_PAINT");
    if (mode.isEmpty()) return;
    new Reporter(window, mode == "quit");
}

}  // namespace firstpaint
