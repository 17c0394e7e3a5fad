// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/AnswerHistory.h"

#include <QString>
#include <functional>

namespace progress {

// Keeps every answer the learner gives in the history beside the bank, with
// the wall clock's date and time (core/Clock.h). A history that cannot be
// written is told once per program run; practice goes on without it.
class AnswerHistoryKeeper {
public:
    // Appends one answer. Returns what to tell the learner: empty when the
    // answer was kept, or when a failure was told before in this run.
    QString note(const QString& id, const QString& answer, bool right, const QString& mode);

    // Off: answers are not kept (for comparing the cost of keeping them).
    bool recording = true;
    // Called after each answer kept.
    std::function<void()> noted;

    // Lets go of the store file.
    void close() { log_.close(); }

private:
    AnswerLog log_;
    bool told_ = false;
};

}  // namespace progress
