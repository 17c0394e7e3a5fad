// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/StatisticsSource.h"

#include "modes/ListModes.h"
#include "progress/ProgressStore.h"
#include "store/BankLists.h"

namespace progress {

std::vector<BankQuestion> readBankQuestions() {
    std::vector<BankQuestion> bank;
    const std::vector<store::FigureQuestion> rows = store::figureQuestions();
    bank.reserve(rows.size());
    for (const store::FigureQuestion& q : rows) {
        bool ok = false;
        const qint64 id = q.id.toLongLong(&ok);
        if (!ok) continue;
        bank.push_back({id, q.testType == QLatin1String("1"), q.chapter.trimmed().toInt(), modes::splitTopics(q.topics),
                        q.question});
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
