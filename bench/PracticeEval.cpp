// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How many answers each order of practice takes to get a simulated learner
// ready for the exam: the smart practice's scheduler (the program's own
// code) against sequential, random and chapter-by-chapter practice, on the
// same simulated learners (sim/SimLearner.h says how they learn and forget).
//
//   build/bench/practice_eval [learners] [seed] [--horizon=DAYS] [--worth=GAIN] [--only=NAME]
//
// A learner practises once a day from 19:00 local time, one answer every 30
// seconds, as many answers as their pace. Ready means: after any tenth answer,
// or at the end of a day's practice, the learner would pass at least 9 of 10
// mock exams (90 of 100 or more) taken the next day with no practice in
// between, each paper drawn by the exam's rules from the built bank. The
// figure is the number of answers until then; a learner not ready after
// kMaxAnswers answers (or a year) counts as not ready.
//
// For comparison, a simpler spaced repetition (Leitner's boxes); the smart
// practice a second time with a question answered wrong brought back on the
// same day once 10 minutes have passed; and a greedy practice that sees the
// learner's hidden memory, to show how far from the best the others are.
//
// Then learners who know every answer practise 30 days with the smart
// practice, up to 100 answers a day: how many questions it asks them, and
// how many of those more than once.
#include "modes/ExamSession.h"
#include "progress/PracticeScheduler.h"
#include "sim/SimBank.h"
#include "sim/SimLearner.h"
#include "sim/Strategies.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>

namespace {

constexpr int kMaxAnswers = 10000;
constexpr int kMaxDays = 365;
constexpr int kCheckEvery = 10;
constexpr int kExams = 10;
constexpr int kExamsToPass = 9;
constexpr qint64 kStart = 1798801200;  // 2027-01-01 11:00 UTC, 19:00 in China
constexpr qint64 kDay = 86400;
constexpr qint64 kSecondsPerAnswer = 30;

struct Outcome {
    int answers = 0;  // until ready; above kMaxAnswers: not ready
    int days = 0;
    int toKnownBefore = 0;  // answers to questions the learner knew before practice
};

bool ready(const sim::Learner& learner, const sim::PaperDraw& papers, qint64 at, std::mt19937_64& random) {
    int failed = 0;
    for (int e = 0; e < kExams && failed <= kExams - kExamsToPass; ++e) {
        int score = 0;
        for (qint64 id : papers.draw(random)) score += std::bernoulli_distribution(learner.chance(id, at))(random);
        failed += score < modes::kPassMark;
    }
    return failed <= kExams - kExamsToPass;
}

Outcome practise(sim::Strategy& strategy, sim::Learner& learner, const sim::PaperDraw& papers, std::uint64_t seed) {
    std::mt19937_64 answers(seed), exams(seed ^ 0x5bd1e995u);
    Outcome o;
    for (int day = 0; day < kMaxDays; ++day) {
        qint64 t = kStart + day * kDay;
        strategy.startSession(t);
        for (int i = 0; i < learner.pace(); ++i, t += kSecondsPerAnswer) {
            const std::optional<qint64> id = strategy.next(t);
            if (!id) break;
            strategy.answered(*id, learner.answer(*id, t, answers), t);
            ++o.answers;
            o.toKnownBefore += learner.knewBefore(*id);
            o.days = day + 1;
            if (o.answers % kCheckEvery == 0 && ready(learner, papers, t + kDay, exams)) return o;
            if (o.answers >= kMaxAnswers) return {kMaxAnswers + 1, o.days, o.toKnownBefore};
        }
        if (ready(learner, papers, t + kDay, exams)) return o;
    }
    return {kMaxAnswers + 1, o.days, o.toKnownBefore};
}

double quantile(std::vector<int> v, double p) {
    std::sort(v.begin(), v.end());
    const double at = p * (v.size() - 1);
    const size_t i = static_cast<size_t>(at);
    return i + 1 < v.size() ? v[i] + (at - i) * (v[i + 1] - v[i]) : v[i];
}

std::string answersText(double n) { return n > kMaxAnswers ? std::string("not ready") : std::to_string(int(n + 0.5)); }

const char* option(int argc, char** argv, const char* name) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, std::strlen(name)) == 0) return argv[i] + std::strlen(name);
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<const char*> plain;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--", 2) != 0) plain.push_back(argv[i]);
    const int learners = plain.size() > 0 ? std::max(1, std::atoi(plain[0])) : 200;
    const std::uint64_t seed = plain.size() > 1 ? std::strtoull(plain[1], nullptr, 10) : 2026;
    progress::SchedulerSettings settings;
    if (const char* v = option(argc, argv, "--horizon=")) settings.horizonDays = std::atof(v);
    if (const char* v = option(argc, argv, "--worth=")) settings.worthAsking = std::atof(v);
    progress::SchedulerSettings sameDay = settings;
    sameDay.relearnAfterSeconds = 10 * 60;
    const char* only = option(argc, argv, "--only=");

    sim::Bank bank;
    if (!sim::loadBuiltBank(bank)) return 1;
    const sim::PaperDraw papers(bank);
    std::mt19937_64 bankRandom(seed);
    const std::vector<double> difficulties = sim::drawDifficulties(bank, bankRandom);
    auto learnerSeed = [seed](int l) { return seed * 1000003u + std::uint64_t(l); };
    auto drawLearner = [&](int l, bool everything) {
        std::mt19937_64 traits(learnerSeed(l));
        return sim::Learner(bank, difficulties, traits, everything);
    };

    std::printf("%d learners, seed %llu, %zu questions; scheduler: horizon %.1f days, worth asking %.3f\n", learners,
                static_cast<unsigned long long>(seed), bank.questions.size(), settings.horizonDays,
                settings.worthAsking);
    std::vector<int> before;
    for (int l = 0; l < learners; ++l) {
        const sim::Learner learner = drawLearner(l, false);
        before.push_back(int(sim::expectedScore(bank, [&](qint64 id) { return learner.chance(id, kStart); }) + 0.5));
    }
    std::printf("expected exam score before practice: median %.0f (25 %% %.0f, 75 %% %.0f)\n\n", quantile(before, 0.5),
                quantile(before, 0.25), quantile(before, 0.75));

    struct Made {
        const char* name;
        bool fixed;  // a fixed order, to compare with
        std::function<std::unique_ptr<sim::Strategy>(std::uint64_t, const sim::Learner&)> make;
    };
    const std::vector<Made> strategies = {
        {"sequential", true, [&](std::uint64_t, const sim::Learner&) { return sim::sequential(bank); }},
        {"random", true, [&](std::uint64_t s, const sim::Learner&) { return sim::atRandom(bank, s); }},
        {"chapter by chapter", true, [&](std::uint64_t, const sim::Learner&) { return sim::chapterByChapter(bank); }},
        {"Leitner's boxes", false, [&](std::uint64_t, const sim::Learner&) { return sim::leitner(bank); }},
        {"adaptive", false, [&](std::uint64_t s, const sim::Learner&) { return sim::adaptive(bank, s, settings); }},
        {"adaptive, a wrong answer again after 10 minutes", false,
         [&](std::uint64_t s, const sim::Learner&) { return sim::adaptive(bank, s, sameDay); }},
        {"seeing the hidden memory", false,
         [&](std::uint64_t, const sim::Learner& l) { return sim::seeingHiddenMemory(bank, l); }},
    };
    std::printf("| practice | answers until ready: median | 25 %% | 75 %% | not ready | days (median) | answers to "
                "questions known before practice |\n|---|---|---|---|---|---|---|\n");
    double bestFixed = 0, adaptive = 0;
    for (const Made& m : strategies) {
        if (only && std::strcmp(only, m.name) != 0) continue;
        std::vector<int> answers, days;
        int notReady = 0;
        double known = 0, all = 0;
        for (int l = 0; l < learners; ++l) {
            sim::Learner learner = drawLearner(l, false);
            const std::unique_ptr<sim::Strategy> strategy = m.make(learnerSeed(l) + 7, learner);
            const Outcome o = practise(*strategy, learner, papers, learnerSeed(l) + 11);
            answers.push_back(o.answers);
            days.push_back(o.days);
            notReady += o.answers > kMaxAnswers;
            known += o.toKnownBefore;
            all += std::min(o.answers, kMaxAnswers);
        }
        const double median = quantile(answers, 0.5);
        std::printf("| %s | %s | %s | %s | %d | %.0f | %.0f %% |\n", m.name, answersText(median).c_str(),
                    answersText(quantile(answers, 0.25)).c_str(), answersText(quantile(answers, 0.75)).c_str(),
                    notReady, quantile(days, 0.5), 100 * known / std::max(1.0, all));
        std::fflush(stdout);
        if (m.fixed && (bestFixed == 0 || median < bestFixed)) bestFixed = median;
        if (std::strcmp(m.name, "adaptive") == 0) adaptive = median;
    }
    if (adaptive > 0 && bestFixed > 0)
        std::printf("\nadaptive: %.0f %% fewer answers than the best fixed order (medians)\n",
                    100 * (1 - adaptive / bestFixed));

    if (only && std::strcmp(only, "adaptive") != 0) return 0;
    const int experts = std::min(learners, 50);
    std::vector<int> asked, again, lastDay;
    for (int l = 0; l < experts; ++l) {
        sim::Learner learner = drawLearner(l, true);
        const std::unique_ptr<sim::Strategy> strategy = sim::adaptive(bank, learnerSeed(l) + 7, settings);
        std::mt19937_64 answerRandom(learnerSeed(l) + 11);
        std::set<qint64> seen;
        int n = 0, repeated = 0, last = 0;
        for (int day = 0; day < 30; ++day) {
            qint64 t = kStart + day * kDay;
            strategy->startSession(t);
            for (int i = 0; i < 100; ++i, t += kSecondsPerAnswer) {
                const std::optional<qint64> id = strategy->next(t);
                if (!id) break;
                strategy->answered(*id, learner.answer(*id, t, answerRandom), t);
                ++n;
                repeated += !seen.insert(*id).second;
                last = day + 1;
            }
        }
        asked.push_back(n);
        again.push_back(repeated);
        lastDay.push_back(last);
    }
    std::printf("\n%d learners who know every answer, 30 days of smart practice, up to 100 answers a day:\n"
                "questions asked: median %.0f (25 %% %.0f, 75 %% %.0f), of them asked more than once: median %.0f, "
                "most %d; the last day with a question: median %.0f\n",
                experts, quantile(asked, 0.5), quantile(asked, 0.25), quantile(asked, 0.75), quantile(again, 0.5),
                *std::max_element(again.begin(), again.end()), quantile(lastDay, 0.5));
    return 0;
}
