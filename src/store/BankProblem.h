// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plain words for the learner about what is wrong with the bank, from the
// error text that the bank's procedures gave.
#include <QString>

// Why the bank could not be read: a folder path too long for the database,
// a folder that is gone, the missing file or the folder in its place with
// its full path, an empty file, a lock, a damaged file, a missing table or
// column.
QString bankProblem(const QString& error);

// Why answers and the wrong-question book cannot be saved in the bank: a
// write-protected file or folder, another program holding the bank, a full
// disk, a disk error.
QString notWritableReason(const QString& error);
