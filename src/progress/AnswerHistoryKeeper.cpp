// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/AnswerHistoryKeeper.h"

#include "core/Clock.h"
#include "progress/ProgressStore.h"

namespace progress {

QString AnswerHistoryKeeper::note(const QString& id, const QString& answer, bool right, const QString& mode) {
    if (!recording) return {};
    try {
        log_.append({id.toLongLong(), answer, right, mode, clocks::wallNow()});
        if (noted) noted();
        return {};
    } catch (const StoreError& e) {
        if (told_) return {};
        told_ = true;
        // Said of the history alone: the bank's update reports for itself.
        return QStringLiteral("这次的答案没有记进练习历史，“成绩与统计”里不会有它；练习照常进行。"
                              "这次运行中不再提示。") +
               QLatin1Char('\r') + e.message();
    }
}

}  // namespace progress
