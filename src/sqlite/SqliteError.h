// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/AppError.h"

#include <QByteArray>
#include <variant>
#include <vector>

struct sqlite3;

namespace sqlite {

// Text bound as SQLite's own UTF-8: a file name. The bank's texts are bound
// as the bytes of its code page instead.
struct Utf8 {
    QString text;
};

// A value bound to one of a statement's parameters ?1, ?2, ...: a whole
// number, text as the bytes to store (the bank's code page), or UTF-8 text.
using Param = std::variant<qint64, QByteArray, Utf8>;
using Params = std::vector<Param>;

// Every failure of the access layer is raised as this error. It carries
// SQLite's result code, so callers tell failures apart by the code and never
// by the message, which is the text the learner reads.
class DbError : public AppError {
public:
    // code, extendedCode: SQLite's primary and extended result codes; 0 for
    // the result table's own errors.
    explicit DbError(QString message, int code = 0, int extendedCode = 0)
        : AppError(std::move(message)), code_(code), extendedCode_(extendedCode) {}
    // A column asked of a result that lacks it.
    static DbError missingColumn(const QString& column);

    int code() const noexcept { return code_; }
    int extendedCode() const noexcept { return extendedCode_; }
    // The column that a result lacked; empty for every other failure.
    const QString& missingColumnName() const noexcept { return column_; }

    // Another connection or process holds a lock (busy, or a table locked).
    bool locked() const noexcept;
    // The file is no database, or a damaged one.
    bool damaged() const noexcept;
    // The database takes no write: the file or what the change needs beside it.
    bool readOnly() const noexcept;
    // The disk is full.
    bool full() const noexcept;
    // The disk gave an error.
    bool diskError() const noexcept;
    // The file or its folder could not be reached or opened.
    bool cannotOpen() const noexcept;
    // An error in the statement itself, such as a table the database lacks.
    bool sqlError() const noexcept;

private:
    int code_;
    int extendedCode_;
    QString column_;
};

// The fixed text that the detailed message gives for one of SQLite's primary
// result codes; these texts are the program's own words in its messages.
QString errorCodeText(int code);

// The statement as the messages show it: each parameter ?N written in place
// as a literal of its value (a number in decimal, a text in quotes).
QString statementText(const QByteArray& sql, const Params& params);

// The error raised for a failure on the connection: the detailed message
// (base, ".", CR, "Error [code]: text.", CR, "\"statement\": " and SQLite's
// message), or the base text alone when the connection reports no error
// code; with the connection's codes.
DbError failure(sqlite3* db, const QString& base, const QString& statement);

}  // namespace sqlite
