// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/RecallModel.h"

#include <algorithm>
#include <cmath>

namespace progress::recall {
namespace {

// The published default weights of FSRS-5, w0 to w18.
constexpr double w[19] = {0.40255, 1.18385, 3.173,  15.69105, 7.1949, 0.5345, 1.4604,
                          0.0046,  1.54575, 0.1192, 1.01925,  1.9395, 0.11,   0.29605,
                          2.2698,  0.2315,  2.9898, 0.51655,  0.6621};
constexpr double kDecay = -0.5;
constexpr double kFactor = 19.0 / 81.0;  // so that recall is 90 % after `stability` days
constexpr double kMinStability = 0.01;

// The ratings this program gives: a wrong answer "again", a right one "good".
constexpr int kAgain = 1;
constexpr int kGood = 3;
constexpr int kEasy = 4;

double clampDifficulty(double d) { return std::clamp(d, 1.0, 10.0); }

double initialDifficulty(int g) { return clampDifficulty(w[4] - std::exp(w[5] * (g - 1)) + 1); }

// What is spent most often, worked out once: a history of many answers
// passes through here for each of them.
const double kEasyDifficulty = initialDifficulty(kEasy);
const double kRecallGain = std::exp(w[8]);
const double kSameDayAgain = std::exp(w[17] * (kAgain - 3 + w[18]));
const double kSameDayGood = std::exp(w[17] * (kGood - 3 + w[18]));

double nextDifficulty(double d, int g) {
    const double delta = -w[6] * (g - 3);
    const double damped = d + delta * (10 - d) / 9;
    return clampDifficulty(w[7] * kEasyDifficulty + (1 - w[7]) * damped);
}

double stabilityAfterRecall(double d, double s, double r) {
    return s * (1 + kRecallGain * (11 - d) * std::pow(s, -w[9]) * (std::exp(w[10] * (1 - r)) - 1));
}

double stabilityAfterLapse(double d, double s, double r) {
    const double lapse = w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) * std::exp(w[14] * (1 - r));
    return std::min(lapse, s);
}

}  // namespace

double retrievability(double days, double stability) {
    static_assert(kDecay == -0.5, "the curve below is the square root's reciprocal");
    return 1 / std::sqrt(1 + kFactor * std::max(0.0, days) / std::max(stability, kMinStability));
}

Memory afterFirstReading() { return {w[kAgain - 1], initialDifficulty(kAgain)}; }

double recalledGivenRight(double recall, double guess) {
    const double right = recall + (1 - recall) * guess;
    return right > 0 ? recall / right : 0;
}

Memory afterAnswer(const Memory& memory, double days, bool sameDay, bool right, double guess) {
    const double s = memory.stability, d = memory.difficulty;
    const double r = sameDay ? 1 : retrievability(days, s);
    auto lapse = [&] {
        return Memory{std::max(sameDay ? s * kSameDayAgain : stabilityAfterLapse(d, s, r), kMinStability),
                      nextDifficulty(d, kAgain)};
    };
    if (!right) return lapse();
    const Memory good{std::max(sameDay ? s * kSameDayGood : stabilityAfterRecall(d, s, r), kMinStability),
                      nextDifficulty(d, kGood)};
    // On the same day the curve has hardly fallen: recall is as likely as before.
    const double p = recalledGivenRight(sameDay ? retrievability(days, s) : r, guess);
    if (p >= 1) return good;
    const Memory l = lapse();
    return {std::exp(p * std::log(good.stability) + (1 - p) * std::log(l.stability)),
            p * good.difficulty + (1 - p) * l.difficulty};
}

}  // namespace progress::recall
