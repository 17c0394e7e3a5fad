// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "store/UpdateError.h"

// Whether the bank can take a write now, found out without changing it: one
// question's row is changed inside a transaction that is rolled back. The
// change needs the journal beside the bank, so a write-protected file or
// folder, a full disk and another program holding the bank all show here,
// also when blanking the stored answers changed nothing. False, with why in
// *error, when it cannot; an error in opening the bank is raised.
bool bankTakesWrites(UpdateError* error = nullptr);

// Blanks every stored answer, as ClearUserAnswers does, and finds out as
// above whether the bank takes a write, on one connection: a blanking that
// changed rows has shown it already. False, with why in *error, when either
// fails; an error in opening the bank is raised.
bool clearAnswersTakingWrites(UpdateError* error = nullptr);
