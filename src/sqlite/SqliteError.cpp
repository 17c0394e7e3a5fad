// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlite/SqliteError.h"

#include "core/CodePage.h"

#include <sqlite3.h>

namespace sqlite {

DbError DbError::missingColumn(const QString& column) {
    DbError e(QStringLiteral("Field not found in dataset: ") + column);
    e.column_ = column;
    return e;
}

bool DbError::locked() const noexcept { return code_ == SQLITE_BUSY || code_ == SQLITE_LOCKED; }
bool DbError::damaged() const noexcept { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB; }
bool DbError::readOnly() const noexcept { return code_ == SQLITE_READONLY; }
bool DbError::full() const noexcept { return code_ == SQLITE_FULL; }
bool DbError::diskError() const noexcept { return code_ == SQLITE_IOERR; }
bool DbError::cannotOpen() const noexcept { return code_ == SQLITE_CANTOPEN || code_ == SQLITE_PERM; }
bool DbError::sqlError() const noexcept { return code_ == SQLITE_ERROR; }

QString errorCodeText(int code) {
    switch (code) {
    case 0: return QStringLiteral("Successful result");
    case 1: return QStringLiteral("SQL error or missing database");
    case 2: return QStringLiteral("An internal logic error in SQLite");
    case 3: return QStringLiteral("Access permission denied");
    case 4: return QStringLiteral("Callback routine requested an abort");
    case 5: return QStringLiteral("The database file is locked");
    case 6: return QStringLiteral("A table in the database is locked");
    case 7: return QStringLiteral("A malloc() failed");
    case 8: return QStringLiteral("Attempt to write a readonly database");
    case 9: return QStringLiteral("Operation terminated by sqlite3_interrupt()");
    case 10: return QStringLiteral("Some kind of disk I/O error occurred");
    case 11: return QStringLiteral("The database disk image is malformed");
    case 12: return QStringLiteral("(Internal Only) Table or record not found");
    case 13: return QStringLiteral("Insertion failed because database is full");
    case 14: return QStringLiteral("Unable to open the database file");
    case 15: return QStringLiteral("Database lock protocol error");
    case 16: return QStringLiteral("Database is empty");
    case 17: return QStringLiteral("The database schema changed");
    case 18: return QStringLiteral("Too much data for one row of a table");
    case 19: return QStringLiteral("Abort due to contraint violation");
    case 20: return QStringLiteral("Data type mismatch");
    case 21: return QStringLiteral("Library used incorrectly");
    case 22: return QStringLiteral("Uses OS features not supported on host");
    case 23: return QStringLiteral("Authorization denied");
    case 24: return QStringLiteral("Auxiliary database format error");
    case 25: return QStringLiteral("2nd parameter to sqlite3_bind out of range");
    case 26: return QStringLiteral("File opened that is not a database file");
    case 100: return QStringLiteral("sqlite3_step() has another row ready");
    case 101: return QStringLiteral("sqlite3_step() has finished executing");
    default: return QStringLiteral("Unknown SQLite Error Code \"%1\"").arg(code);
    }
}

namespace {

QString literal(const Param& value) {
    if (const qint64* number = std::get_if<qint64>(&value)) return QString::number(*number);
    QString text = std::holds_alternative<Utf8>(value) ? std::get<Utf8>(value).text
                                                       : codepage::decode(std::get<QByteArray>(value));
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Where the quoted text or comment that starts at i ends (one past it).
qsizetype skipQuoted(const QString& sql, qsizetype i) {
    const QChar c = sql.at(i);
    auto past = [&](const QString& close, qsizetype from) {
        const qsizetype end = sql.indexOf(close, from);
        return end < 0 ? sql.size() : end + close.size();
    };
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) return past(QString(c), i + 1);
    if (c == QLatin1Char('[')) return past(QStringLiteral("]"), i + 1);
    if (sql.mid(i, 2) == QLatin1String("--")) return past(QStringLiteral("\n"), i + 2);
    if (sql.mid(i, 2) == QLatin1String("/*")) return past(QStringLiteral("*/"), i + 2);
    return i;
}

}  // namespace

QString statementText(const QByteArray& sql, const Params& params) {
    const QString text = codepage::decode(sql);
    if (params.empty()) return text;
    // Parameters stand outside quotes and comments; what is inside stays as written.
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        if (const qsizetype end = skipQuoted(text, i); end > i) {
            out += text.mid(i, end - i);
            i = end;
            continue;
        }
        if (text.at(i) != QLatin1Char('?')) {
            out += text.at(i++);
            continue;
        }
        qsizetype j = i + 1;
        while (j < text.size() && text.at(j).isDigit() && text.at(j).unicode() < 128) ++j;
        const qsizetype index = text.mid(i + 1, j - i - 1).toLongLong() - 1;
        out += j > i + 1 && index >= 0 && index < static_cast<qsizetype>(params.size())
                   ? literal(params[static_cast<size_t>(index)])
                   : text.mid(i, j - i);
        i = j;
    }
    return out;
}

DbError failure(sqlite3* db, const QString& base, const QString& statement) {
    const int code = sqlite3_errcode(db);
    const int extended = sqlite3_extended_errcode(db);
    if (code == SQLITE_OK) return DbError(base, code, extended);
    // SQLite echoes parts of the statement in its message, so the message
    // carries the bank's code page like the statement itself.
    const QString own = codepage::decode(QByteArray(sqlite3_errmsg(db)));
    return DbError(base + QStringLiteral(".\rError [%1]: ").arg(code) + errorCodeText(code) + QStringLiteral(".\r\"") +
                       statement + QStringLiteral("\": ") + own,
                   code, extended);
}

}  // namespace sqlite
