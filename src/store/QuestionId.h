// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Question ids reach the bank's statements as whole numbers of 64 bits,
// bound to the statement's parameter. The grid and the lists hold them as
// text; a text that is no such number never reaches the bank.
#include <QString>

// A whole number in decimal that fits in 64 bits, as the bank's integer key
// does: an optional "-" and digits, nothing else.
bool isQuestionId(const QString& id);

// The id's number. Raises an error with a message for the learner when the
// id is not such a number; called before any statement is run with it.
qint64 requireQuestionId(const QString& id);
