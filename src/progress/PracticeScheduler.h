// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which questions to practise next, from the history of answers. Nothing
// here reads a file or a clock: the time and the seed come from the caller.
//
// For every question the scheduler keeps an estimate of the chance that the
// learner answers it right now:
// - a question never answered: the share of first answers that were right
//   in its chapter and kind of question (true/false, choice), drawn toward
//   the learner's own share for that kind where the chapter has few (the
//   same Beta priors as the predicted exam score), as the learner either knew
//   it before practice or guesses;
// - a question answered: it may have been known before practice, as its
//   chapter's first answers say, and the more likely so the more right
//   answers it had that a learner who did not know it would have had to
//   guess (never once it is answered wrong); what was known before does not
//   fade. Otherwise its memory (RecallModel.h), which reading the right answer
//   after the first answer began, fades with the time since the last answer.
// A guess gets 1/2 of true/false and 1/4 of choice questions right.
//
// A question is worth asking by how much an answer now raises the chance of
// answering it right `horizonDays` later, over the chance without it (the
// expected gain over a right and a wrong answer), times the number of seats
// its chapter and kind have on the exam paper for each of its questions:
// the expected gain in exam score. Right after an answer little is gained;
// the gain grows as the memory fades. A chapter whose questions are hardly
// answered yet counts as possibly weak (the lower end of the 80 % range of its
// share), so every chapter is reached early on. No question comes back within
// `minGapSeconds` of its last answer, none answered right today comes back
// today, and none whose gain is below `worthAsking` is asked at all: a
// learner who knows everything is not kept answering. So a question answered
// wrong comes back after a gap, the same day if it is worth it, until it is
// answered right, and again on later days as its memory fades.
#include "progress/AnswerHistory.h"
#include "progress/RecallModel.h"
#include "progress/Statistics.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace progress {

// How many questions the practice keeps chosen ahead of the learner.
constexpr int kQuestionsAhead = 50;

struct SchedulerSettings {
    double horizonDays = 3;
    qint64 minGapSeconds = 10 * 60;
    // Above 0: a question answered wrong comes back on the same day once this
    // many seconds have passed, before any other. 0: it comes back when its
    // worth says so (the evaluation shows why that is the default).
    qint64 relearnAfterSeconds = 0;
    double worthAsking = 0.02;  // the least gain in the chance of a right answer
};

class PracticeScheduler {
public:
    // bank: the questions to choose from; utcOffsetSeconds: the local time's
    // offset, as days begin at 4 in the morning local time; seed: the order
    // of questions whose worth is the same.
    PracticeScheduler(const std::vector<BankQuestion>& bank, int utcOffsetSeconds, std::uint64_t seed,
                      const SchedulerSettings& settings = {});

    // One answer; answers come oldest first. Questions not in the bank are passed over.
    void note(const AnswerFact& answer);

    // The estimated chance of a right answer at `now` (Unix time, seconds);
    // 0 for a question not in the bank.
    double chance(qint64 id, qint64 now) const;

    // Up to `count` questions to ask from `now` on, first the first, none of
    // `leaveOut`; fewer, or none, when no other question is worth asking.
    std::vector<qint64> choose(qint64 now, int count, const std::unordered_set<qint64>& leaveOut = {}) const;

    const SchedulerSettings& settings() const { return settings_; }

private:
    // A chapter's questions of one kind.
    struct Group {
        double guess = 0;      // the chance of a right guess
        double weight = 0;     // exam seats for each of its questions
        bool choice = false;
        int firstAnswers = 0;  // questions answered at least once
        int firstRight = 0;    // of those, right on the first answer
    };
    struct Question {
        qint64 id = 0;
        int group = 0;
        std::uint64_t tieKey = 0;
        bool seen = false;
        bool everWrong = false;
        // The chance of its right answers for a learner who did not know it
        // before practice (kept above a floor far below any that matters).
        double rightIfUnknown = 1;
        bool lastRight = false;
        qint64 lastAt = 0;
        qint64 lastDay = 0;
        recall::Memory memory;
    };
    // What the first answers of a group say: the share right, and the lower
    // end of its 80 % range.
    struct GroupRate {
        double mean = 0;
        double low = 0;
    };

    qint64 dayOf(qint64 time) const;
    // The learner's share of right first answers, true/false and choice.
    std::array<double, 2> kindRates() const;
    std::vector<GroupRate> groupRates() const;
    GroupRate rateOf(int group, double kindRate, double extraAnswers) const;
    // The chance that the learner knew the question before practice, when
    // that is `background` for an answer not yet seen.
    double knownBefore(const Question& q, double background) const;
    // The gain in the chance of a right answer `horizonDays` on, from asking
    // the question now.
    double gainOfSeen(const Question& q, double background, qint64 now) const;
    double gainOfUnseen(int group, double background) const;
    double background(int group, double rate) const;

    std::vector<Group> groups_;
    std::vector<Question> questions_;
    std::unordered_map<qint64, int> index_;  // question id -> position in questions_
    int utcOffset_ = 0;
    SchedulerSettings settings_;
};

}  // namespace progress
