// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main of the benchmarks that run the program's windows: offscreen unless
// told otherwise, in a temporary working directory holding a writable copy of
// the built bank and, when asked, the history of HistoryStore.h.
int runWindowBenchmarks(int argc, char** argv, bool withHistory);
