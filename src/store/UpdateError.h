// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace sqlite {
class DbError;
}

// Why the bank did not take an update: what kind of refusal it was, told
// apart by SQLite's result code, and the message that says it in full.
struct UpdateError {
    enum class Kind {
        ReadOnly,    // the file, or what a change needs beside it, takes no write
        Locked,      // another program holds the bank
        Full,        // the disk is full
        DiskError,   // the disk gave an error
        NoAccess,    // the file or its folder cannot be reached
        NoQuestion,  // the update reached no question: no row has the id
        Other,
    };
    Kind kind = Kind::Other;
    QString message;  // the access layer's message, or the store's own words

    static UpdateError of(const sqlite::DbError& error);
    static UpdateError noQuestion();
};
