// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/AppError.h"

struct sqlite3;

namespace sqlite {

// Every failure of the access layer is raised as this error.
class DbError : public AppError {
public:
    using AppError::AppError;
};

// The fixed text for one of SQLite's primary result codes.
QString errorCodeText(int code);

// The detailed message: base, ".", CR, "Error [code]: text.", CR,
// "\"statement\": " and SQLite's message. When the connection reports no
// error code the message is the base text alone.
QString detailedMessage(sqlite3* db, const QString& base, const QString& statement);

}  // namespace sqlite
