// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How well the learner remembers one question between its answers: the
// spaced-repetition memory model FSRS-5 with its published default weights
// (fitted to many millions of reviews). A memory has a stability, the number
// of days after which the chance of recall has fallen to 90 %, and a
// difficulty from 1 to 10. Recall fades as a power of the time since the
// last answer; a right answer makes the memory more stable, the more so the
// more it had faded (the spacing effect); a wrong one makes it less stable.
// Two answers on the same day change the stability only a little.
//
// A wrong answer counts as the rating "again". A right answer to a question
// that can be guessed may be a guess: it counts as "good" as far as it is
// likely to be recalled, and as "again" (the learner reads the right answer
// as after a wrong one) as far as it is likely to be guessed; the two
// stabilities are averaged on a log scale by those chances.
namespace progress::recall {

struct Memory {
    double stability = 0;   // days until the chance of recall falls to 90 %
    double difficulty = 0;  // 1 (easy) to 10 (hard)
};

// The chance of recall `days` after the last answer.
double retrievability(double days, double stability);

// The memory that reading a question's right answer for the first time leaves.
Memory afterFirstReading();

// The memory after a later answer given `days` after the one before it;
// sameDay: both fall on the same day; guess: the chance of a right guess.
Memory afterAnswer(const Memory& memory, double days, bool sameDay, bool right, double guess);

// The chance that a right answer was recalled rather than guessed, when
// recall had the chance `recall`.
double recalledGivenRight(double recall, double guess);

}  // namespace progress::recall
