// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The orders of practice the evaluation compares, each as a learner would
// follow it with the program: what to answer next, and what it learns from
// the answers.
#include "progress/PracticeScheduler.h"
#include "sim/SimBank.h"
#include "sim/SimLearner.h"

#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace sim {

class Strategy {
public:
    virtual ~Strategy() = default;
    virtual std::string name() const = 0;
    // A day's practice begins.
    virtual void startSession(qint64) {}
    // The question to answer next, or nothing when the practice has none.
    virtual std::optional<qint64> next(qint64 now) = 0;
    virtual void answered(qint64 id, bool right, qint64 at) = 0;
};

// "顺序练习": the bank in id order, going on where the last day ended, and
// from the first question again after the last.
std::unique_ptr<Strategy> sequential(const Bank& bank);
// "随机练习": a question drawn at random each time.
std::unique_ptr<Strategy> atRandom(const Bank& bank, std::uint64_t seed);
// "章节练习": one chapter in id order, again and again until a whole pass
// through it is at least 90 % right, then the next chapter; after the last,
// the first again.
std::unique_ptr<Strategy> chapterByChapter(const Bank& bank);
// Not a mode of the program, a simpler spaced repetition to compare with
// (Leitner's boxes): a question answered right comes back after 1, 3, 7, 21
// and then 60 days, one answered wrong the next day (to the first box); the
// questions due come first, the longest due first, then those never answered
// in id order.
std::unique_ptr<Strategy> leitner(const Bank& bank);
// "智能练习" as the window runs it: each day it starts with the questions
// the scheduler chooses (progress::kQuestionsAhead of them), and after each
// answer it chooses as many more as keep that many ahead, leaving out those
// already ahead.
std::unique_ptr<Strategy> adaptive(const Bank& bank, std::uint64_t seed, const progress::SchedulerSettings& settings);
// Not a practice a program could follow: each time the question whose answer
// adds most to the exam score a day later by the learner's hidden memory,
// what they knew before included. How far from this the others are.
std::unique_ptr<Strategy> seeingHiddenMemory(const Bank& bank, const Learner& learner);

// The utc offset of the simulated learners' local time (China).
constexpr int kUtcOffset = 8 * 3600;

}  // namespace sim
