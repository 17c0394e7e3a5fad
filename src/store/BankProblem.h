// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plain words for the learner about what is wrong with the bank: from the
// state of the file and its folder, and from the kind of failure the bank's
// procedures met, told apart by SQLite's result code.
#include "store/UpdateError.h"

#include <QString>

namespace sqlite {
class DbError;
}

// Why the bank could not be read: a folder path too long for the database,
// a folder that is gone, the missing file or the folder in its place with
// its full path, an empty file, a lock, a damaged file, a missing table or
// column. error: the failure met, or nullptr when none is known.
QString bankProblem(const sqlite::DbError* error);

// Why answers and the wrong-question book cannot be saved in the bank: a
// write-protected file or folder, another program holding the bank, a full
// disk, a disk error.
QString notWritableReason(const UpdateError& error);
