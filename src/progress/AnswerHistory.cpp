// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/AnswerHistory.h"

#include "core/CodePage.h"
#include "progress/ProgressStore.h"

namespace progress {

void AnswerLog::append(const AnswerRecord& record) {
    try {
        if (!db_) {
            db_.emplace(openStore());
            // A commit then waits for no disk flush: an answer costs a
            // fraction of a millisecond. A crash of the machine may lose the
            // last answers, never the file.
            db_->query("PRAGMA journal_mode=WAL");
            db_->execute("PRAGMA synchronous=NORMAL");
        }
        db_->execute("insert into answer_record (question_id, answer, correct, mode, answered_at)"
                     " values (?1, ?2, ?3, ?4, ?5)",
                     {record.questionId, codepage::encode(record.answer), qint64(record.correct ? 1 : 0),
                      codepage::encode(record.mode), record.answeredAt.toSecsSinceEpoch()});
    } catch (const sqlite::DbError& e) {
        db_.reset();
        throw StoreError(storeFailure(e.message()));
    } catch (...) {
        db_.reset();
        throw;
    }
}

std::vector<AnswerRecord> answerHistory() {
    if (!storeExists()) return {};
    return withStore([](sqlite::Connection& db) {
        const auto table =
            db.query("select question_id, answer, correct, mode, answered_at from answer_record order by id");
        std::vector<AnswerRecord> records;
        records.reserve(table->rowCount());
        for (int r = 0; r < table->rowCount(); ++r)
            records.push_back({table->textAt(r, 0).toLongLong(), table->textAt(r, 1), table->textAt(r, 2) == QLatin1String("1"),
                               table->textAt(r, 3), QDateTime::fromSecsSinceEpoch(table->textAt(r, 4).toLongLong())});
        return records;
    });
}

std::vector<AnswerFact> answerFacts() {
    if (!storeExists()) return {};
    return withStore([](sqlite::Connection& db) {
        std::vector<AnswerFact> facts;
        db.forEachIntegerRow("select question_id, correct, answered_at from answer_record order by id",
                             [&facts](const qint64* v, int) {
                                 facts.push_back({v[0], v[1] == 1, v[2]});
                             });
        return facts;
    });
}

}  // namespace progress
