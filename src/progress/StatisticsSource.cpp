// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/StatisticsSource.h"

#include "modes/BankColumns.h"
#include "modes/ListModes.h"
#include "progress/ProgressStore.h"
#include "store/SQLiteHelper.h"

namespace progress {

std::vector<BankQuestion> readBankQuestions() {
    const bool chapters = modes::bankHasColumn(QStringLiteral("chapter"));
    const bool topics = modes::bankHasColumn(QStringLiteral("topics"));
    const auto table = QueryBank(QStringLiteral("select id, testType, %1, %2, question from tb_test order by id")
                                     .arg(chapters ? QStringLiteral("chapter") : QStringLiteral("null"),
                                          topics ? QStringLiteral("topics") : QStringLiteral("null")));
    std::vector<BankQuestion> bank;
    bank.reserve(table->rowCount());
    for (int r = 0; r < table->rowCount(); ++r) {
        bool ok = false;
        const qint64 id = table->textAt(r, 0).toLongLong(&ok);
        if (!ok) continue;
        const int chapter = table->textAt(r, 2).trimmed().toInt();
        bank.push_back({id, table->textAt(r, 1) == QLatin1String("1"), chapter, modes::splitTopics(table->textAt(r, 3)),
                        table->textAt(r, 4)});
    }
    return bank;
}

LoadedStatistics loadStatistics(const QDate& today) {
    const std::vector<BankQuestion> bank = readBankQuestions();
    std::vector<AnswerFact> history;
    std::vector<ExamRecord> records;
    QString problem;
    try {
        history = answerFacts();
        records = examRecords();
    } catch (const StoreError& e) {
        history.clear();
        records.clear();
        problem = e.message();
    }
    return {computeStatistics(bank, history, records, today), problem};
}

}  // namespace progress
