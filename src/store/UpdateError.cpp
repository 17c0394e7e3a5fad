// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/UpdateError.h"

#include "sqlite/SqliteError.h"

UpdateError UpdateError::of(const sqlite::DbError& error) {
    Kind kind = Kind::Other;
    if (error.readOnly()) kind = Kind::ReadOnly;
    else if (error.locked()) kind = Kind::Locked;
    else if (error.full()) kind = Kind::Full;
    else if (error.diskError()) kind = Kind::DiskError;
    else if (error.cannotOpen()) kind = Kind::NoAccess;
    return {kind, error.message()};
}

UpdateError UpdateError::noQuestion() {
    return {Kind::NoQuestion, QStringLiteral("题库中没有这道题，没有改动任何一行。")};
}
