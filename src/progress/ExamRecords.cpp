// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ExamRecords.h"

#include "progress/ProgressStore.h"

namespace progress {

void addExamRecord(const ExamRecord& record) {
    withStore([&](sqlite::Connection& db) {
        db.execute("insert into exam_record (started_at, seconds_used, score, question_count, passed)"
                   " values (?1, ?2, ?3, ?4, ?5)",
                   {record.startedAt.toSecsSinceEpoch(), qint64(record.secondsUsed), qint64(record.score),
                    qint64(record.questions), qint64(record.passed ? 1 : 0)});
    });
}

std::vector<ExamRecord> examRecords() {
    if (!storeExists()) return {};
    return withStore([](sqlite::Connection& db) {
        const auto table = db.query(
            "select started_at, seconds_used, score, question_count, passed from exam_record"
            " order by started_at desc, id desc");
        std::vector<ExamRecord> records;
        for (int r = 0; r < table->rowCount(); ++r)
            records.push_back({QDateTime::fromSecsSinceEpoch(table->textAt(r, 0).toLongLong()),
                               table->textAt(r, 1).toInt(), table->textAt(r, 2).toInt(), table->textAt(r, 3).toInt(),
                               table->textAt(r, 4) == QLatin1String("1")});
        return records;
    });
}

}  // namespace progress
