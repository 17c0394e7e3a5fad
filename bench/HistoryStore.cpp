// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryStore.h"

#include "progress/AnswerHistory.h"
#include "progress/ExamRecords.h"

#include <QDateTime>
#include <random>
#include <sqlite3.h>

void fillHistoryStore() {
    constexpr int kQuestions = 902;
    progress::AnswerLog log;
    log.append({1, QStringLiteral("A"), true, QStringLiteral("顺序练习"), QDateTime::currentDateTime()});
    log.close();
    for (int e = 0; e < 40; ++e)
        progress::addExamRecord({QDateTime::currentDateTime().addDays(e - 60), 2000, 60 + e, 100, 60 + e >= 90});
    sqlite3* db = nullptr;
    sqlite3_open("velomark-progress.db", &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "insert into answer_record (question_id, answer, correct, mode, answered_at)"
                       " values (?, 'A', ?, 'mode', ?)",
                       -1, &insert, nullptr);
    std::mt19937 random(42);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 1; i < kHistoryAnswers; ++i) {
        sqlite3_bind_int(insert, 1, static_cast<int>(random() % kQuestions) + 1);
        sqlite3_bind_int(insert, 2, random() % 3 != 0 ? 1 : 0);
        sqlite3_bind_int64(insert, 3, now - 60 * 86400 + qint64(i) * 60 * 86400 / kHistoryAnswers);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
