// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The store of a learner who practised a lot, for the benchmarks: made by the
// program in the working directory, then filled in one transaction with
// kHistoryAnswers answers spread over the last 60 days, two in three right,
// and 40 exam records.
constexpr int kHistoryAnswers = 100000;

void fillHistoryStore();
