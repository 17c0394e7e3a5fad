// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimLearner.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace sim {

std::vector<double> drawDifficulties(const Bank& bank, std::mt19937_64& random) {
    std::normal_distribution<double> difficulty(0.0, 1.1);
    std::vector<double> d;
    for (size_t i = 0; i < bank.questions.size(); ++i) d.push_back(difficulty(random));
    return d;
}

Learner::Learner(const Bank& bank, const std::vector<double>& difficulties, std::mt19937_64& random, bool everything) {
    std::normal_distribution<double> abilities(0.0, 1.0);
    std::uniform_real_distribution<double> spreads(0.2, 0.8);
    std::lognormal_distribution<double> memories(0.0, 0.5);
    std::uniform_int_distribution<int> paces(50, 200);
    const double ability = abilities(random);
    std::normal_distribution<double> offsets(0.0, spreads(random));
    const double memory = memories(random);
    pace_ = paces(random);

    std::map<std::pair<int, bool>, double> offset;
    for (size_t i = 0; i < bank.questions.size(); ++i) {
        const progress::BankQuestion& b = bank.questions[i];
        auto [it, fresh] = offset.try_emplace({b.chapter, b.choice}, 0.0);
        if (fresh) it->second = offsets(random);
        Question q;
        q.choice = b.choice;
        q.knownBefore = everything || std::bernoulli_distribution(logistic(ability + it->second - difficulties[i]))(random);
        q.firstHalfLife = kFirstHalfLife * memory * std::exp(-difficulties[i] / 2);
        slot_[b.id] = static_cast<int>(questions_.size());
        questions_.push_back(q);
    }
}

double Learner::recall(const Question& q, qint64 t) const {
    if (q.knownBefore) return 1;
    if (q.halfLife == 0) return 0;
    return std::exp2(-std::max<qint64>(0, t - q.lastAt) / 86400.0 / q.halfLife);
}

double Learner::chance(qint64 id, qint64 t) const {
    const Question& q = question(id);
    const double guess = guessChance(q.choice);
    return guess + (1 - guess) * recall(q, t);
}

double Learner::gainOfAnswer(qint64 id, qint64 t, double days) const {
    const Question& q = question(id);
    if (q.knownBefore) return 0;
    const double guess = guessChance(q.choice);
    const qint64 later = t + qint64(days * 86400);
    const double without = recall(q, later);
    const double r = recall(q, t);
    auto recallAfter = [&](double halfLife) { return std::exp2(-days / halfLife); };
    double with = 0;
    if (q.halfLife == 0) with = recallAfter(q.firstHalfLife);
    else with = r * recallAfter(q.halfLife * (1 + kSpacingGain * (1 - r))) +
                (1 - r) * recallAfter(q.firstHalfLife + q.halfLife / 2);
    return (1 - guess) * (with - without);
}

bool Learner::answer(qint64 id, qint64 t, std::mt19937_64& random) {
    Question& q = questions_.at(slot_.at(id));
    const double r = recall(q, t);
    const bool recalled = std::bernoulli_distribution(r)(random);
    const bool right = recalled || std::bernoulli_distribution(guessChance(q.choice))(random);
    if (!q.knownBefore) {
        if (q.halfLife == 0) q.halfLife = q.firstHalfLife;
        else if (recalled) q.halfLife *= 1 + kSpacingGain * (1 - r);
        else q.halfLife = q.firstHalfLife + q.halfLife / 2;
        q.lastAt = t;
    }
    return right;
}

}  // namespace sim
