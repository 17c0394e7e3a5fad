// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimBank.h"

#include "progress/StatisticsSource.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <cstdio>
#include <map>

namespace sim {

bool loadBuiltBank(Bank& bank) {
    QFile::copy(QStringLiteral(VELOMARK_BANK_FILE), bank.dir.filePath(QStringLiteral("drv2013.db")));
    QDir::setCurrent(bank.dir.path());
    bank.questions = progress::readBankQuestions();
    bank.rows = modes::readPaperRows();
    bank.plan = modes::planPaper(bank.rows.rows);
    if (bank.questions.empty() || !bank.plan.problem.isEmpty()) {
        std::fprintf(stderr, "the bank gives no exam paper\n");
        return false;
    }
    return true;
}

double guessChance(bool choice) { return choice ? 0.25 : 0.5; }

double logistic(double x) { return 1 / (1 + std::exp(-x)); }

double expectedScore(const Bank& bank, const std::function<double(qint64 id)>& chance) {
    std::map<std::pair<int, bool>, std::pair<double, int>> sums;  // (chapter, choice) -> (sum, questions)
    for (const progress::BankQuestion& q : bank.questions) {
        auto& s = sums[{q.chapter, q.choice}];
        s.first += chance(q.id);
        ++s.second;
    }
    double score = 0;
    for (const auto& [chapter, share] : bank.plan.chapters) {
        const auto& judge = sums[{chapter, false}];
        const auto& choice = sums[{chapter, true}];
        if (share.judge) score += share.judge * judge.first / judge.second;
        if (share.choice) score += share.choice * choice.first / choice.second;
    }
    return score;
}

PaperDraw::PaperDraw(const Bank& bank) {
    std::map<std::pair<int, bool>, Pool> pools;
    for (const modes::PaperRow& row : bank.rows.rows) pools[{row.chapter, row.choice}].ids.push_back(row.id.toLongLong());
    for (const auto& [chapter, share] : bank.plan.chapters) {
        pools[{chapter, false}].seats = share.judge;
        pools[{chapter, true}].seats = share.choice;
    }
    for (auto& [key, pool] : pools) pools_.push_back(std::move(pool));
}

std::vector<qint64> PaperDraw::draw(std::mt19937_64& random) const {
    std::vector<qint64> paper;
    for (const Pool& pool : pools_) {
        std::vector<qint64> ids = pool.ids;  // each draw from the same order, whatever was drawn before
        for (int i = 0; i < pool.seats; ++i) {  // the first `seats` of a partial shuffle
            std::uniform_int_distribution<size_t> pick(i, ids.size() - 1);
            std::swap(ids[i], ids[pick(random)]);
            paper.push_back(ids[i]);
        }
    }
    return paper;
}

}  // namespace sim
