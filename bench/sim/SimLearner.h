// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A simulated learner who learns and forgets, for the evaluation of practice
// orders. Every figure here is hidden from the practice being evaluated: it
// sees only the answers.
//
// Each question i has a difficulty d_i ~ N(0, 1.1), the same for every
// learner. Each learner has an ability a ~ N(0, 1), an offset o ~ N(0, s) for
// each chapter and kind of question (s ~ U(0.2, 0.8) for each learner), a
// memory factor m ~ logNormal(0, 0.5) (the reciprocal of a forgetting rate)
// and a pace of 50 to 200 answers a day.
//
// Before any practice the learner knows question i with the chance
// logistic(a + o - d_i); what they knew before they do not forget. Every other
// question is learned by practice: after each answer the learner reads the
// right answer, which leaves a memory with a half-life h (in days); the
// chance of recalling it t days later is 2^(-t / h).
// - At the first answer h = kFirstHalfLife * m * exp(-d_i / 2).
// - An answer recalled when its chance was R makes the memory last longer:
//   h = h * (1 + kSpacingGain * (1 - R)); recalling what has partly faded
//   helps most, recalling what was just read helps hardly at all.
// - An answer not recalled is read again: h = h1 + h / 2, h1 the first
//   half-life, so relearning keeps half of what was there.
// The learner answers right what they know or recall, and otherwise guesses:
// 1/2 of true/false and 1/4 of choice questions right.
#include "sim/SimBank.h"

#include <QtGlobal>
#include <random>
#include <unordered_map>
#include <vector>

namespace sim {

// Set so that sequential practice takes about two passes through the bank
// (its median): a choice of this evaluation, not a measured figure.
constexpr double kFirstHalfLife = 6.0;  // days
// A recall at 90 % multiplies the half-life by 2.5, the growth of review
// intervals that spaced-repetition schedulers commonly use.
constexpr double kSpacingGain = 15.0;

// One difficulty for each question of the bank, in the bank's order.
std::vector<double> drawDifficulties(const Bank& bank, std::mt19937_64& random);

class Learner {
public:
    // Draws a learner: their ability, offsets, memory and pace, and which
    // questions they know before practice. everything: a learner who knows
    // every question.
    Learner(const Bank& bank, const std::vector<double>& difficulties, std::mt19937_64& random,
            bool everything = false);

    int pace() const { return pace_; }
    // The learner answers question id at time t (Unix seconds), then reads
    // the right answer. Returns whether the answer was right.
    bool answer(qint64 id, qint64 t, std::mt19937_64& random);
    // The chance of a right answer at time t, with no practice until then.
    double chance(qint64 id, qint64 t) const;
    bool knewBefore(qint64 id) const { return question(id).knownBefore; }
    // What answering question id at t adds to the chance of a right answer
    // `days` later, by the learner's hidden memory.
    double gainOfAnswer(qint64 id, qint64 t, double days) const;

private:
    struct Question {
        bool choice = false;
        bool knownBefore = false;
        double firstHalfLife = 0;
        double halfLife = 0;  // 0: never practised
        qint64 lastAt = 0;
    };
    const Question& question(qint64 id) const { return questions_.at(slot_.at(id)); }
    double recall(const Question& q, qint64 t) const;

    std::vector<Question> questions_;
    std::unordered_map<qint64, int> slot_;  // question id -> position
    int pace_ = 0;
};

}  // namespace sim
