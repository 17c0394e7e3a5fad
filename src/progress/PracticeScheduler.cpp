// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/PracticeScheduler.h"

#include "modes/ExamPaper.h"
#include "progress/ScorePrediction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>

namespace progress {
namespace {

constexpr double kSecondsPerDay = 86400;
constexpr qint64 kDayStartsAt = 4 * 3600;  // 4 in the morning
constexpr double kZ80 = 1.2815515655446004;  // the normal distribution's 90 % point
constexpr double kLeastChance = 1e-12;

double daysBetween(qint64 from, qint64 to) { return std::max<qint64>(0, to - from) / kSecondsPerDay; }

// A candidate in the order of choice: the larger worth first, then the tie key.
struct Candidate {
    double worth = 0;
    std::uint64_t tieKey = 0;
    qint64 id = 0;
    bool operator<(const Candidate& other) const {
        return worth != other.worth ? worth > other.worth : tieKey < other.tieKey;
    }
};

}  // namespace

PracticeScheduler::PracticeScheduler(const std::vector<BankQuestion>& bank, int utcOffsetSeconds, std::uint64_t seed,
                                     const SchedulerSettings& settings)
    : utcOffset_(utcOffsetSeconds), settings_(settings) {
    // The exam paper's seats for each chapter and kind; a bank that gives no
    // paper weighs every question alike.
    std::vector<modes::PaperRow> rows;
    std::map<std::pair<int, bool>, int> sizes;
    for (const BankQuestion& q : bank) {
        ++sizes[{q.chapter, q.choice}];
        if (q.chapter != 0) rows.push_back({QString::number(q.id), q.choice, q.chapter});
    }
    const modes::PaperPlan plan = modes::planPaper(rows);
    std::map<std::pair<int, bool>, int> groupOf;
    for (const auto& [key, size] : sizes) {
        Group g;
        g.choice = key.second;
        g.guess = g.choice ? 0.25 : 0.5;
        if (plan.problem.isEmpty()) {
            const auto share = plan.chapters.find(key.first);
            const int seats = share == plan.chapters.end() ? 0 : (g.choice ? share->second.choice : share->second.judge);
            g.weight = double(seats) / size;
        } else {
            g.weight = double(modes::kPaperSize) / bank.size();
        }
        groupOf[key] = static_cast<int>(groups_.size());
        groups_.push_back(g);
    }
    std::mt19937_64 random(seed);
    questions_.reserve(bank.size());
    for (const BankQuestion& b : bank) {
        if (index_.count(b.id)) continue;
        Question q;
        q.id = b.id;
        q.group = groupOf.at({b.chapter, b.choice});
        q.tieKey = random();
        index_[b.id] = static_cast<int>(questions_.size());
        questions_.push_back(q);
    }
}

qint64 PracticeScheduler::dayOf(qint64 time) const {
    const qint64 local = time + utcOffset_ - kDayStartsAt;
    return local >= 0 ? local / qint64(kSecondsPerDay) : (local - qint64(kSecondsPerDay) + 1) / qint64(kSecondsPerDay);
}

void PracticeScheduler::note(const AnswerFact& answer) {
    const auto it = index_.find(answer.questionId);
    if (it == index_.end()) return;
    Question& q = questions_[it->second];
    const double guess = groups_[q.group].guess;
    if (!q.seen) {
        q.seen = true;
        Group& g = groups_[q.group];
        ++g.firstAnswers;
        if (answer.correct) ++g.firstRight;
        if (answer.correct) q.rightIfUnknown *= guess;
        q.memory = recall::afterFirstReading();
    } else {
        const double days = daysBetween(q.lastAt, answer.answeredAt);
        if (answer.correct)
            q.rightIfUnknown = std::max(
                kLeastChance, q.rightIfUnknown * (guess + (1 - guess) * recall::retrievability(days, q.memory.stability)));
        q.memory = recall::afterAnswer(q.memory, days, dayOf(answer.answeredAt) == q.lastDay, answer.correct, guess);
    }
    q.everWrong = q.everWrong || !answer.correct;
    q.lastRight = answer.correct;
    q.lastAt = answer.answeredAt;
    q.lastDay = dayOf(answer.answeredAt);
}

PracticeScheduler::GroupRate PracticeScheduler::rateOf(int group, double kindRate, double extraAnswers) const {
    const Group& g = groups_[group];
    const double mean0 = (g.firstRight + kChapterPriorStrength * kindRate) / (g.firstAnswers + kChapterPriorStrength);
    const double a = g.firstRight + kChapterPriorStrength * kindRate + extraAnswers * mean0;
    const double b = (g.firstAnswers - g.firstRight) + kChapterPriorStrength * (1 - kindRate) + extraAnswers * (1 - mean0);
    const double mean = a / (a + b);
    return {mean, mean - kZ80 * std::sqrt(mean * (1 - mean) / (a + b + 1))};
}

std::array<double, 2> PracticeScheduler::kindRates() const {
    // The learner's share of right first answers for each kind, from a weak prior.
    double right[2] = {kPriorRight, kPriorRight}, all[2] = {kPriorRight + kPriorWrong, kPriorRight + kPriorWrong};
    for (const Group& g : groups_) {
        right[g.choice] += g.firstRight;
        all[g.choice] += g.firstAnswers;
    }
    return {right[0] / all[0], right[1] / all[1]};
}

std::vector<PracticeScheduler::GroupRate> PracticeScheduler::groupRates() const {
    const std::array<double, 2> kinds = kindRates();
    std::vector<GroupRate> rates;
    for (size_t i = 0; i < groups_.size(); ++i) rates.push_back(rateOf(static_cast<int>(i), kinds[groups_[i].choice], 0));
    return rates;
}

double PracticeScheduler::background(int group, double rate) const {
    // The share right is a guess's share of what the learner does not know.
    const double guess = groups_[group].guess;
    return std::clamp((rate - guess) / (1 - guess), 0.0, 1.0);
}

double PracticeScheduler::knownBefore(const Question& q, double background) const {
    if (q.everWrong) return 0;
    return background / (background + (1 - background) * q.rightIfUnknown);
}

double PracticeScheduler::chance(qint64 id, qint64 now) const {
    const auto it = index_.find(id);
    if (it == index_.end()) return 0;
    const Question& q = questions_[it->second];
    const double guess = groups_[q.group].guess;
    const double b = background(q.group, groupRates()[q.group].mean);
    double known = b;
    if (q.seen) {
        const double before = knownBefore(q, b);
        known = before + (1 - before) * recall::retrievability(daysBetween(q.lastAt, now), q.memory.stability);
    }
    return guess + (1 - guess) * known;
}

double PracticeScheduler::gainOfSeen(const Question& q, double background, qint64 now) const {
    const double guess = groups_[q.group].guess;
    const double days = daysBetween(q.lastAt, now);
    const double horizon = settings_.horizonDays;
    const bool sameDay = dayOf(now) == q.lastDay;
    const double before = knownBefore(q, background);
    auto knows = [](double before, double recall) { return before + (1 - before) * recall; };
    const double right = guess + (1 - guess) * knows(before, recall::retrievability(days, q.memory.stability));
    const double withoutAnswer = knows(before, recall::retrievability(days + horizon, q.memory.stability));
    // A right answer makes it likelier that it was known before; a wrong one
    // shows that it was not.
    const double afterRight = knows(
        before / right,
        recall::retrievability(horizon, recall::afterAnswer(q.memory, days, sameDay, true, guess).stability));
    const double afterWrong =
        recall::retrievability(horizon, recall::afterAnswer(q.memory, days, sameDay, false, guess).stability);
    return (1 - guess) * (right * afterRight + (1 - right) * afterWrong - withoutAnswer);
}

double PracticeScheduler::gainOfUnseen(int group, double background) const {
    // Known before, it stays known; otherwise the answer is read after it.
    const double guess = groups_[group].guess;
    return (1 - guess) * (1 - background) *
           recall::retrievability(settings_.horizonDays, recall::afterFirstReading().stability);
}

std::vector<qint64> PracticeScheduler::choose(qint64 now, int count, const std::unordered_set<qint64>& leaveOut) const {
    std::vector<qint64> chosen;
    if (count <= 0) return chosen;
    const std::vector<GroupRate> rates = groupRates();
    const qint64 today = dayOf(now);

    std::vector<std::pair<qint64, qint64>> relearn;  // (time of the wrong answer, id)
    std::vector<Candidate> seen;
    std::vector<std::vector<Candidate>> unseen(groups_.size());  // by tie key
    for (const Question& q : questions_) {
        if (leaveOut.count(q.id)) continue;
        if (!q.seen) {
            unseen[q.group].push_back({0, q.tieKey, q.id});
            continue;
        }
        // Once answered right today, a question waits for another day.
        if (now - q.lastAt < settings_.minGapSeconds || (q.lastRight && q.lastDay == today)) continue;
        if (!q.lastRight && settings_.relearnAfterSeconds > 0 && q.lastDay == today &&
            now - q.lastAt >= settings_.relearnAfterSeconds) {
            relearn.push_back({q.lastAt, q.id});
            continue;
        }
        const double gain = gainOfSeen(q, background(q.group, rates[q.group].mean), now);
        if (gain >= settings_.worthAsking) seen.push_back({groups_[q.group].weight * gain, q.tieKey, q.id});
    }

    // Questions answered wrong today come back first, the longest waiting first.
    std::sort(relearn.begin(), relearn.end());
    for (const auto& [at, id] : relearn) {
        if (static_cast<int>(chosen.size()) == count) return chosen;
        chosen.push_back(id);
    }

    // Then the most worth first. Each question never answered that is chosen
    // counts as one more answer of its chapter at its expected share, which
    // narrows the chapter's range: the next one from there is worth a little
    // less, so one choice spreads over the chapters that are still unknown.
    std::sort(seen.begin(), seen.end());
    std::vector<size_t> taken(groups_.size(), 0);
    const std::array<double, 2> kinds = kindRates();
    auto unseenWorth = [&](size_t group) {
        const int g = static_cast<int>(group);
        const double low = rateOf(g, kinds[groups_[g].choice], static_cast<double>(taken[group])).low;
        const double gain = gainOfUnseen(g, background(g, low));
        return gain >= settings_.worthAsking ? groups_[g].weight * gain : -1.0;
    };
    for (auto& list : unseen) std::sort(list.begin(), list.end());
    size_t nextSeen = 0;
    while (static_cast<int>(chosen.size()) < count) {
        Candidate best{-1, 0, 0};
        size_t bestGroup = groups_.size();
        if (nextSeen < seen.size()) best = seen[nextSeen];
        for (size_t g = 0; g < groups_.size(); ++g) {
            if (taken[g] >= unseen[g].size()) continue;
            const Candidate c{unseenWorth(g), unseen[g][taken[g]].tieKey, unseen[g][taken[g]].id};
            if (c.worth >= 0 && (best.worth < 0 || c < best)) best = c, bestGroup = g;
        }
        if (best.worth < 0) break;
        chosen.push_back(best.id);
        if (bestGroup < groups_.size()) ++taken[bestGroup];
        else ++nextSeen;
    }
    return chosen;
}

}  // namespace progress
