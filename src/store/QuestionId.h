// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Question ids reach the bank's statements unquoted, as decimal text. Only a
// whole number may be put there: anything else could change what a statement
// does (a text id "id" would make "where id=id" match every row).
#include <QString>

// A whole number in decimal that fits in 64 bits, as the bank's integer key
// does: an optional "-" and digits, nothing else.
bool isQuestionId(const QString& id);

// Raises an error with a message for the learner when the id is not such a
// number; called before any statement is built from it.
void requireQuestionId(const QString& id);
