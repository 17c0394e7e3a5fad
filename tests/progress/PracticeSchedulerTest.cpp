// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The smart practice's choice of questions on hand-made histories.
#include "progress/PracticeScheduler.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <iterator>
#include <random>
#include <set>

using namespace progress;

namespace {

constexpr qint64 kNow = 1772449200;  // 2026-03-02 19:00 in China
constexpr int kOffset = 8 * 3600;
constexpr qint64 kMinute = 60, kHour = 3600, kDay = 86400;

// Chapters of `judge` true/false questions, then `choice` choice questions,
// ids from 1 in that order.
std::vector<BankQuestion> bank(int chapters, int judge, int choice) {
    std::vector<BankQuestion> questions;
    for (int c = 1; c <= chapters; ++c)
        for (int i = 0; i < judge + choice; ++i)
            questions.push_back({static_cast<int>(questions.size()) + 1, i >= judge, c, {}, {}});
    return questions;
}

// Two chapters of 20 true/false and 30 choice questions: ids 1-50 and 51-100.
const std::vector<BankQuestion> kBank = bank(2, 20, 30);

PracticeScheduler scheduler(const std::vector<AnswerFact>& history, std::uint64_t seed = 1,
                            const std::vector<BankQuestion>& questions = kBank) {
    PracticeScheduler s(questions, kOffset, seed);
    for (const AnswerFact& a : history) s.note(a);
    return s;
}

// Every question of the bank answered right on each of the days before now.
std::vector<AnswerFact> allRight(const std::vector<qint64>& daysAgo) {
    std::vector<AnswerFact> history;
    for (int d : daysAgo)
        for (const BankQuestion& q : kBank) history.push_back({q.id, true, kNow - d * kDay + q.id * 30});
    return history;
}

bool contains(const std::vector<qint64>& ids, qint64 id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The first time from `from` on, in steps of ten minutes, at which `id` is
// the question chosen first; 0 when not within `days`.
qint64 firstChosenAt(const PracticeScheduler& s, qint64 id, qint64 from, int days) {
    for (qint64 t = from; t < from + days * kDay; t += 10 * kMinute) {
        const std::vector<qint64> first = s.choose(t, 1);
        if (!first.empty() && first.front() == id) return t;
    }
    return 0;
}

}  // namespace

TEST(PracticeScheduler, AQuestionMissedComesBackAfterAGapAndAgainLater) {
    // Question 7 answered wrong a minute ago, every other question well known.
    const std::vector<AnswerFact> known = allRight({40, 25, 12, 4});
    for (const bool answeredBefore : {true, false}) {
        SCOPED_TRACE(answeredBefore ? "after weeks of right answers" : "at its first answer");
        std::vector<AnswerFact> history;
        std::copy_if(known.begin(), known.end(), std::back_inserter(history),
                     [&](const AnswerFact& a) { return answeredBefore || a.questionId != 7; });
        history.push_back({7, false, kNow - kMinute});
        PracticeScheduler s = scheduler(history);

        EXPECT_TRUE(s.choose(kNow, 100).empty()) << "not at once, and nothing else";
        const qint64 back = firstChosenAt(s, 7, kNow, 30);
        ASSERT_GT(back, 0) << "never came back";
        const qint64 firstGap = back - (kNow - kMinute);
        EXPECT_GE(firstGap, s.settings().minGapSeconds);

        s.note({7, true, back});
        EXPECT_TRUE(s.choose(back + kMinute, 100).empty());
        const qint64 again = firstChosenAt(s, 7, back + kMinute, 60);
        ASSERT_GT(again, 0) << "never came back a second time";
    EXPECT_GT(again - back, firstGap) << "the second gap is not longer than the first";
    }
}

TEST(PracticeScheduler, WhatTheHistoryShowsIsKnownIsNotAskedToday) {
    const struct {
        const char* name;
        std::vector<AnswerFact> history;  // of question 3, a true/false question
        bool asked;
    } cases[] = {
        {"right five times over weeks",
         {{3, true, kNow - 35 * kDay}, {3, true, kNow - 21 * kDay}, {3, true, kNow - 10 * kDay},
          {3, true, kNow - 4 * kDay}, {3, true, kNow - kDay}},
         false},
        {"the same, but the last answer wrong",
         {{3, true, kNow - 35 * kDay}, {3, true, kNow - 21 * kDay}, {3, true, kNow - 10 * kDay},
          {3, true, kNow - 4 * kDay}, {3, false, kNow - kDay}},
         true},
        {"wrong yesterday", {{3, false, kNow - kDay}}, true},
        {"right once, half a year ago", {{3, true, kNow - 180 * kDay}}, true},
        {"never answered", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Room for every question: what is left out is not worth asking.
        const std::vector<qint64> chosen = scheduler(c.history).choose(kNow, 1000);
        EXPECT_EQ(contains(chosen, 3), c.asked);
        EXPECT_EQ(chosen.size(), c.asked ? kBank.size() : kBank.size() - 1);
    }
}

TEST(PracticeScheduler, AChapterNeverAnsweredIsReachedFirst) {
    // Most of one chapter answered two days ago; the other chapter not at
    // all. Of the questions never answered, those of the other chapter come
    // first, also when the answered chapter's estimate is the lower one: the
    // learner got only half of its questions right.
    const std::vector<BankQuestion> questions = bank(2, 60, 60);
    const struct {
        int answeredChapter;
        bool halfRight;
    } cases[] = {{1, false}, {2, false}, {1, true}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "chapter " << c.answeredChapter << (c.halfRight ? ", half right" : ""));
        std::vector<AnswerFact> history;
        std::set<qint64> answered;
        for (const BankQuestion& q : questions)
            if (q.chapter == c.answeredChapter && q.id % 6 != 0) {
                history.push_back({q.id, !c.halfRight || q.id % 2 == 0, kNow - 2 * kDay + q.id});
                answered.insert(q.id);
            }
        std::vector<qint64> unseen;
        for (qint64 id : scheduler(history, 1, questions).choose(kNow, 200))
            if (!answered.count(id)) unseen.push_back(id);
        ASSERT_GE(unseen.size(), 10u);
        auto fromOther = [&](qint64 id) { return questions[id - 1].chapter != c.answeredChapter; };
        EXPECT_TRUE(fromOther(unseen.front()));
        EXPECT_GE(std::count_if(unseen.begin(), unseen.begin() + 10, fromOther), 8);
    }
}

TEST(PracticeScheduler, TheFirstChoiceSpreadsOverTheChapters) {
    // The bundled bank's make-up: four chapters whose seats for each question
    // differ a little by rounding. Each question chosen from a chapter never
    // answered makes the next one from there worth a little less.
    std::vector<BankQuestion> questions;
    const int sizes[4][2] = {{180, 220}, {116, 144}, {63, 77}, {46, 56}};
    for (int c = 0; c < 4; ++c)
        for (int kind = 0; kind < 2; ++kind)
            for (int i = 0; i < sizes[c][kind]; ++i)
                questions.push_back({static_cast<int>(questions.size()) + 1, kind == 1, c + 1, {}, {}});
    const std::vector<qint64> chosen = scheduler({}, 1, questions).choose(kNow, progress::kQuestionsAhead);
    std::set<int> chapters;
    for (qint64 id : chosen) chapters.insert(questions[id - 1].chapter);
    EXPECT_EQ(chapters.size(), 4u);
}

TEST(PracticeScheduler, TheSameHistoryAndSeedGiveTheSameChoice) {
    std::vector<AnswerFact> history;
    std::mt19937 random(42);
    for (int i = 0; i < 300; ++i)  // questions 1 to 70 over 20 days; 71 to 100 never answered
        history.push_back({static_cast<int>(random() % 70) + 1, random() % 3 != 0, kNow - 20 * kDay + i * 5000});
    const std::vector<qint64> chosen = scheduler(history, 5).choose(kNow, 40);
    EXPECT_EQ(chosen.size(), 40u);
    EXPECT_EQ(scheduler(history, 5).choose(kNow, 40), chosen);
    // The seed orders only questions of the same worth, such as those never answered.
    EXPECT_NE(scheduler(history, 6).choose(kNow, 40), chosen);
}

TEST(PracticeScheduler, ALearnerWhoKnowsEverythingIsNotKeptAnswering) {
    EXPECT_EQ(scheduler({}).choose(kNow, 50).size(), 50u);
    EXPECT_TRUE(scheduler(allRight({3})).choose(kNow, 50).empty());
    EXPECT_TRUE(scheduler(allRight({10, 3})).choose(kNow + 7 * kDay, 50).empty());
}

TEST(PracticeScheduler, LeavesOutTheQuestionsAheadAndChoosesEachOnce) {
    const PracticeScheduler s = scheduler({});
    const std::vector<qint64> first = s.choose(kNow, 30);
    const std::unordered_set<qint64> ahead(first.begin(), first.end());
    EXPECT_EQ(ahead.size(), first.size());
    const std::vector<qint64> more = s.choose(kNow, 1000, ahead);
    EXPECT_EQ(more.size(), kBank.size() - first.size());
    for (qint64 id : more) EXPECT_FALSE(ahead.count(id)) << id;
    EXPECT_EQ(std::set<qint64>(more.begin(), more.end()).size(), more.size());
    EXPECT_TRUE(s.choose(kNow, 0).empty());
}

TEST(PracticeScheduler, SeatsOnThePaperWeighTheQuestions) {
    // One chapter of 100 true/false and 60 choice questions: the paper's 60
    // choice seats give each choice question 2.5 times the weight.
    const std::vector<BankQuestion> questions = bank(1, 100, 60);
    const std::vector<qint64> chosen = scheduler({}, 1, questions).choose(kNow, 10);
    ASSERT_EQ(chosen.size(), 10u);
    for (qint64 id : chosen) EXPECT_TRUE(questions[id - 1].choice) << id;
}

TEST(PracticeScheduler, ChanceFollowsTheAnswers) {
    const PracticeScheduler s = scheduler({{3, false, kNow - kHour}, {999, true, kNow - kHour}});
    EXPECT_EQ(s.chance(999, kNow), 0.0);  // not in the bank: passed over
    const double unseen = s.chance(4, kNow);
    EXPECT_GT(unseen, 0.5);  // above a guess: the prior learner knows some
    EXPECT_LT(unseen, 0.9);
    // Just read after a wrong answer, then fading toward a guess.
    EXPECT_GT(s.chance(3, kNow), 0.95);
    EXPECT_LT(s.chance(3, kNow + 30 * kDay), s.chance(3, kNow + kDay));
    EXPECT_GT(s.chance(3, kNow + 365 * kDay), 0.5);
}
