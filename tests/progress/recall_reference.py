#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velomark developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The figures RecallModelTest.cpp expects, computed apart from the program
from the published equations of the memory model FSRS-5 and its default
weights, in plain Python: the forgetting curve, the first memory, the memory
after a right answer ("good"), after a wrong one ("again"), on the same day,
and after a right answer that may be a guess (the two stabilities averaged on
a log scale by the chance that it was recalled).
"""
from math import exp, log

W = [0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345, 1.4604, 0.0046, 1.54575, 0.1192, 1.01925, 1.9395,
     0.11, 0.29605, 2.2698, 0.2315, 2.9898, 0.51655, 0.6621]
DECAY, FACTOR = -0.5, 19 / 81


def recall(days, s):
    return (1 + FACTOR * days / s) ** DECAY


def d0(g):
    return min(10, max(1, W[4] - exp(W[5] * (g - 1)) + 1))


def next_d(d, g):
    damped = d + (-W[6] * (g - 3)) * (10 - d) / 9
    return min(10, max(1, W[7] * d0(4) + (1 - W[7]) * damped))


def next_s(d, s, days, same_day, g):
    if same_day:
        return s * exp(W[17] * (g - 3 + W[18]))
    r = recall(days, s)
    if g == 1:
        return min(s, W[11] * d ** -W[12] * ((s + 1) ** W[13] - 1) * exp(W[14] * (1 - r)))
    return s * (1 + exp(W[8]) * (11 - d) * s ** -W[9] * (exp(W[10] * (1 - r)) - 1))


def answer(d, s, days, same_day, right, guess):
    lapse = (next_s(d, s, days, same_day, 1), next_d(d, 1))
    if not right:
        return lapse
    good = (next_s(d, s, days, same_day, 3), next_d(d, 3))
    r = recall(days, s)
    p = r / (r + (1 - r) * guess)
    return exp(p * log(good[0]) + (1 - p) * log(lapse[0])), p * good[1] + (1 - p) * lapse[1]


if __name__ == "__main__":
    print("recall(1, 0.40255) = %.6f, recall(10, 3.173) = %.6f" % (recall(1, W[0]), recall(10, W[2])))
    print("first reading: stability %.6f, difficulty %.6f" % (W[0], d0(1)))
    s, d = 3.173, 5.0
    for name, days, same_day, right, guess in [("right after 3 days, no guessing", 3, False, True, 0),
                                               ("wrong after 3 days", 3, False, False, 0.5),
                                               ("right on the same day", 0.1, True, True, 0),
                                               ("right after 3 days, true/false", 3, False, True, 0.5),
                                               ("right after 3 days, choice", 3, False, True, 0.25)]:
        print("%s: stability %.6f, difficulty %.6f" % ((name,) + answer(d, s, days, same_day, right, guess)))
    # A lapse never leaves a memory more stable than before.
    print("wrong 100 days after the first reading: stability %.6f, difficulty %.6f"
          % answer(d0(1), W[0], 100, False, False, 0.5))
