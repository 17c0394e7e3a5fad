// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How far the predicted exam score can be trusted: simulated learners with
// known per-question knowledge answer N questions in practice; the program's
// prediction (the statistics window's, from the same code) is compared with
// each learner's true expected exam score and with the score of a simulated
// exam drawn by the program's own paper rules from the bundled bank.
//
//   build/bench/prediction_eval [learners per N] [seed]
//
// A learner's chance of answering question i right is
//   q_i = g + (1 - g) * logistic(ability + chapterKind - difficulty_i),
// g the chance of a guess (1/2 for true/false, 1/4 for choice questions);
// ability ~ N(1.9, 1.0), chapterKind ~ N(0, s) for each chapter and kind with
// s ~ U(0.2, 0.8) for each learner, difficulty_i ~ N(0, 1.1). Knowledge does
// not change while the learner practises. Half of the learners practise in
// the bank's order (question 1 onward, so whole chapters stay unanswered),
// half at random; each answers N distinct questions once.
#include "modes/ExamPaper.h"
#include "modes/ExamSession.h"
#include "progress/Statistics.h"
#include "sim/SimBank.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

namespace {

struct Learner {
    std::map<int, double> knows;  // question id -> chance of a right answer
};

Learner drawLearner(const std::vector<progress::BankQuestion>& bank, std::mt19937_64& random) {
    std::normal_distribution<double> ability(1.9, 1.0);
    std::uniform_real_distribution<double> spread(0.2, 0.8);
    std::normal_distribution<double> difficulty(0.0, 1.1);
    const double a = ability(random);
    std::normal_distribution<double> chapterKind(0.0, spread(random));
    std::map<std::pair<int, bool>, double> offsets;
    Learner learner;
    for (const progress::BankQuestion& q : bank) {
        auto [it, fresh] = offsets.try_emplace({q.chapter, q.choice}, 0.0);
        if (fresh) it->second = chapterKind(random);
        const double guess = sim::guessChance(q.choice);
        learner.knows[q.id] = guess + (1 - guess) * sim::logistic(a + it->second - difficulty(random));
    }
    return learner;
}

// The old reading: the share right of each chapter and kind, unanswered as not known.
double oldPrediction(const std::vector<progress::BankQuestion>& bank, const std::map<int, bool>& latest,
                     const modes::PaperPlan& plan) {
    std::map<std::pair<int, bool>, std::pair<int, int>> sums;
    for (const progress::BankQuestion& q : bank) {
        auto& s = sums[{q.chapter, q.choice}];
        const auto it = latest.find(q.id);
        if (it != latest.end() && it->second) ++s.first;
        ++s.second;
    }
    double score = 0;
    for (const auto& [chapter, share] : plan.chapters) {
        score += share.judge * double(sums[{chapter, false}].first) / std::max(1, sums[{chapter, false}].second);
        score += share.choice * double(sums[{chapter, true}].first) / std::max(1, sums[{chapter, true}].second);
    }
    return score;
}

struct Tally {
    int learners = 0;
    double absError[2] = {0, 0};  // practice in order, at random
    double oldAbsError = 0;
    int coveredExpected = 0, coveredExam = 0;
    double statedExamChance = 0;
    double expectedWidth = 0, examWidth = 0;
    double brier = 0;        // of the chance of passing against the simulated exam
    int nearPassLine = 0;    // learners whose true expected score is 85 to 95
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int learners = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2026;

    sim::Bank built;
    if (!sim::loadBuiltBank(built)) return 1;
    const std::vector<progress::BankQuestion>& bank = built.questions;
    const modes::PaperRows& rows = built.rows;
    const modes::PaperPlan& plan = built.plan;
    std::vector<int> inOrder;
    for (const progress::BankQuestion& q : bank) inOrder.push_back(q.id);

    std::mt19937_64 random(seed);
    const QDate today(2026, 12, 13);
    const qint64 noon = QDateTime(today, QTime(12, 0)).toSecsSinceEpoch();
    std::printf("%d learners for each N, seed %llu, %zu questions in the bank\n\n", learners, seed, bank.size());
    std::printf("| N | MAE | MAE in order / at random | MAE, unanswered as not known | (a) 80%% range of the "
                "expected score covers it | (b) range of one exam covers a simulated exam | its stated chance "
                "| mean widths (a) / (b) | Brier score of the chance of passing |\n"
                "|---|---|---|---|---|---|---|---|---|\n");
    int near = 0, all = 0;
    for (const int n : {50, 200, 500, 900}) {
        Tally t;
        for (int l = 0; l < learners; ++l) {
            const Learner learner = drawLearner(bank, random);
            std::vector<int> practised = inOrder;
            if (l % 2 == 1) std::shuffle(practised.begin(), practised.end(), random);
            practised.resize(std::min<size_t>(n, practised.size()));
            std::vector<progress::AnswerFact> history;
            std::map<int, bool> latest;
            for (size_t i = 0; i < practised.size(); ++i) {
                const bool right = std::bernoulli_distribution(learner.knows.at(practised[i]))(random);
                history.push_back({practised[i], right, noon - qint64(practised.size() - i) * 30});
                latest[practised[i]] = right;
            }
            const progress::Statistics s = progress::computeStatistics(bank, history, {}, today);
            if (!s.prediction) return 1;
            const progress::ScorePrediction& p = *s.prediction;

            const double truth = sim::expectedScore(built, [&](qint64 id) { return learner.knows.at(id); });
            const modes::Paper paper = modes::drawPaper(rows.rows, random);
            int exam = 0;
            for (const QString& id : paper.ids) exam += std::bernoulli_distribution(learner.knows.at(id.toInt()))(random);

            ++t.learners;
            t.absError[l % 2] += std::abs(p.expected - truth);
            t.oldAbsError += std::abs(oldPrediction(bank, latest, plan) - truth);
            t.coveredExpected += p.expectedLow <= truth && truth <= p.expectedHigh;
            t.coveredExam += p.scoreLow <= exam && exam <= p.scoreHigh;
            t.statedExamChance += p.scoreRangeChance;
            t.expectedWidth += p.expectedHigh - p.expectedLow;
            t.examWidth += p.scoreHigh - p.scoreLow;
            const double passed = exam >= modes::kPassMark ? 1 : 0;
            t.brier += (p.passChance - passed) * (p.passChance - passed);
            t.nearPassLine += truth >= 85 && truth <= 95;
        }
        const double k = t.learners;
        const double inOrder = (t.learners + 1) / 2, atRandom = t.learners / 2;
        std::printf("| %d | %.2f | %.2f / %.2f | %.1f | %.1f%% | %.1f%% | %.1f%% | %.1f / %.1f | %.3f |\n", n,
                    (t.absError[0] + t.absError[1]) / k, t.absError[0] / inOrder, t.absError[1] / std::max(1.0, atRandom),
                    t.oldAbsError / k, 100 * t.coveredExpected / k, 100 * t.coveredExam / k,
                    100 * t.statedExamChance / k, t.expectedWidth / k, t.examWidth / k, t.brier / k);
        near += t.nearPassLine;
        all += t.learners;
    }
    std::printf("\n%.0f%% of the learners drawn have a true expected score from 85 to 95.\n", 100.0 * near / all);
    return 0;
}
