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

double nextDifficulty(double d, int g) {
    const double delta = -w[6] * (g - 3);
    const double damped = d + delta * (10 - d) / 9;
    return clampDifficulty(w[7] * initialDifficulty(kEasy) + (1 - w[7]) * damped);
}

double stabilityAfterRecall(double d, double s, double r) {
    return s * (1 + std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) * (std::exp(w[10] * (1 - r)) - 1));
}

double stabilityAfterLapse(double d, double s, double r) {
    const double lapse = w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) * std::exp(w[14] * (1 - r));
    return std::min(lapse, s);
}

double stabilitySameDay(double s, int g) { return s * std::exp(w[17] * (g - 3 + w[18])); }

}  // namespace

double retrievability(double days, double stability) {
    return std::pow(1 + kFactor * std::max(0.0, days) / std::max(stability, kMinStability), kDecay);
}

Memory afterFirstReading() { return {w[kAgain - 1], initialDifficulty(kAgain)}; }

double recalledGivenRight(double recall, double guess) {
    const double right = recall + (1 - recall) * guess;
    return right > 0 ? recall / right : 0;
}

namespace {

Memory afterRating(const Memory& memory, double days, bool sameDay, int g) {
    double s = 0;
    if (sameDay) {
        s = stabilitySameDay(memory.stability, g);
    } else {
        const double r = retrievability(days, memory.stability);
        s = g == kAgain ? stabilityAfterLapse(memory.difficulty, memory.stability, r)
                        : stabilityAfterRecall(memory.difficulty, memory.stability, r);
    }
    return {std::max(s, kMinStability), nextDifficulty(memory.difficulty, g)};
}

}  // namespace

Memory afterAnswer(const Memory& memory, double days, bool sameDay, bool right, double guess) {
    const Memory lapse = afterRating(memory, days, sameDay, kAgain);
    if (!right) return lapse;
    const Memory good = afterRating(memory, days, sameDay, kGood);
    const double p = recalledGivenRight(retrievability(days, memory.stability), guess);
    return {std::exp(p * std::log(good.stability) + (1 - p) * std::log(lapse.stability)),
            p * good.difficulty + (1 - p) * lapse.difficulty};
}

}  // namespace progress::recall
