// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlite/Connection.h"

#include "core/CodePage.h"
#include "sqlite/SqliteError.h"

#include <atomic>
#include <sqlite3.h>

namespace sqlite {
namespace {

std::atomic<int> g_live{0};

// Owns a prepared statement; finalized on every path.
class Statement {
public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt** out() { return &stmt_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Prepares the first statement of the zero-terminated text and binds its
// parameters. An error names the statement with the parameters' values.
void prepare(sqlite3* db, const QByteArray& sql, const Params& params, Statement& stmt) {
    if (sqlite3_prepare_v2(db, sql.constData(), -1, stmt.out(), nullptr) != SQLITE_OK)
        throw failure(db, QStringLiteral("Error executing SQL"), statementText(sql, params));
    if (!stmt.get()) {
        const QString base = QStringLiteral("Could not prepare SQL statement");
        throw failure(db, base, statementText(sql, params));
    }
    for (size_t i = 0; i < params.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        int rc = SQLITE_OK;
        if (const qint64* number = std::get_if<qint64>(&params[i])) {
            rc = sqlite3_bind_int64(stmt.get(), index, *number);
        } else {
            const QByteArray bytes = std::holds_alternative<Utf8>(params[i]) ? std::get<Utf8>(params[i]).text.toUtf8()
                                                                             : std::get<QByteArray>(params[i]);
            rc = sqlite3_bind_text(stmt.get(), index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) throw failure(db, QStringLiteral("Error executing SQL"), statementText(sql, params));
    }
}

ColumnKind kindOf(sqlite3_stmt* stmt, int column) {
    const char* declared = sqlite3_column_decltype(stmt, column);
    if (declared) {
        const QByteArray d(declared);
        if (d == "INTEGER" || d == "BOOLEAN") return ColumnKind::Integer;
        if (d == "NUMERIC" || d == "FLOAT" || d == "DOUBLE" || d == "REAL") return ColumnKind::Float;
        if (d == "BLOB") return ColumnKind::Blob;
        return ColumnKind::Text;
    }
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: return ColumnKind::Integer;
    case SQLITE_FLOAT: return ColumnKind::Float;
    case SQLITE_TEXT: return ColumnKind::Text;
    case SQLITE_BLOB: return ColumnKind::Blob;
    default: return ColumnKind::Empty;
    }
}

ResultTable::Value valueOf(sqlite3_stmt* stmt, int column, ColumnKind kind) {
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL) return std::monostate{};
    switch (kind) {
    case ColumnKind::Integer: return static_cast<qint64>(sqlite3_column_int64(stmt, column));
    case ColumnKind::Float: return sqlite3_column_double(stmt, column);
    case ColumnKind::Blob: {
        const void* data = sqlite3_column_blob(stmt, column);
        const int size = sqlite3_column_bytes(stmt, column);
        if (size <= 0) return std::monostate{};
        return QByteArray(static_cast<const char*>(data), size);
    }
    case ColumnKind::Text: {
        // Up to the first zero byte; decoded from the code page when read.
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return QByteArray(text ? text : "");
    }
    case ColumnKind::Empty: return std::monostate{};
    }
    return std::monostate{};
}

}  // namespace

Connection::Connection(sqlite3* db) : db_(db) { ++g_live; }

Connection::Connection(Connection&& other) noexcept : db_(other.db_) { other.db_ = nullptr; }

Connection::~Connection() {
    if (db_) {
        sqlite3_close(db_);
        --g_live;
    }
}

int Connection::liveCount() { return g_live.load(); }

namespace {

sqlite3* openFile(const QString& path, int flags) {
    sqlite3* db = nullptr;
    const QByteArray utf8 = path.toUtf8();
    const int rc = sqlite3_open_v2(utf8.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString head = QStringLiteral("Failed to open database \"") + path + QStringLiteral("\" : ");
        if (!db) throw DbError(head + QStringLiteral("unknown error"), rc & 0xff, rc);
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        const int extended = sqlite3_extended_errcode(db);
        sqlite3_close(db);
        throw DbError(head + message, extended & 0xff, extended);
    }
    sqlite3_busy_timeout(db, Connection::kBusyTimeoutMs);
    return db;
}

}  // namespace

// Never creates the file: a missing bank stays missing, so a launcher that
// copies the bundled bank only when none is there can still do so. A
// write-protected file opens for reading.
Connection Connection::open(const QString& path) { return Connection(openFile(path, SQLITE_OPEN_READWRITE)); }

Connection Connection::openOrCreate(const QString& path) {
    return Connection(openFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
}

int Connection::execute(const QByteArray& sql, const Params& params) {
    Statement stmt;
    prepare(db_, sql, params, stmt);
    if (sqlite3_step(stmt.get()) != SQLITE_DONE) {
        sqlite3_reset(stmt.get());
        throw failure(db_, QStringLiteral("Error executing SQL statement"), statementText(sql, params));
    }
    return sqlite3_changes(db_);
}

void Connection::forEachIntegerRow(const QByteArray& sql,
                                   const std::function<void(const qint64* values, int count)>& row,
                                   const Params& params) {
    Statement stmt;
    prepare(db_, sql, params, stmt);
    std::vector<qint64> values;
    for (;;) {
        const int rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_DONE) return;
        if (rc != SQLITE_ROW) {
            sqlite3_reset(stmt.get());
            throw failure(db_, QStringLiteral("Could not retrieve data"), statementText(sql, params));
        }
        const int columns = sqlite3_column_count(stmt.get());
        values.resize(columns);
        for (int c = 0; c < columns; ++c) values[c] = sqlite3_column_int64(stmt.get(), c);
        row(values.data(), columns);
    }
}

std::unique_ptr<ResultTable> Connection::query(const QByteArray& sql, const Params& params) {
    Statement stmt;
    prepare(db_, sql, params, stmt);
    auto table = std::make_unique<ResultTable>();
    std::vector<ColumnKind> kinds;
    for (;;) {
        const int rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_DONE) break;
        if (rc == SQLITE_ROW) {
            const int columns = sqlite3_column_count(stmt.get());
            if (table->rowCount() == 0) {
                QStringList names;
                for (int c = 0; c < columns; ++c) {
                    names << codepage::decode(QByteArray(sqlite3_column_name(stmt.get(), c))).toUpper();
                    kinds.push_back(kindOf(stmt.get(), c));
                }
                table->setColumns(names, kinds);
            }
            std::vector<ResultTable::Value> row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c) row.push_back(valueOf(stmt.get(), c, kinds[c]));
            table->appendRow(std::move(row));
            continue;
        }
        // Busy: the base text alone, but with the code, which tells it apart
        // from a text that holds no statement.
        if (rc == SQLITE_BUSY)
            throw DbError(QStringLiteral("Could not prepare SQL statement"), rc, sqlite3_extended_errcode(db_));
        sqlite3_reset(stmt.get());
        throw failure(db_, QStringLiteral("Could not retrieve data"), statementText(sql, params));
    }
    return table;
}

}  // namespace sqlite
