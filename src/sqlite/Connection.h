// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "sqlite/ResultTable.h"
#include "sqlite/SqliteError.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

struct sqlite3;

namespace sqlite {

// One open database file. Closed when the object goes. The only thing set up
// on it is a short busy timeout; no pragma, no transaction.
class Connection {
public:
    // How long a statement waits for a lock that another connection or
    // process holds before it fails with "database is locked": long enough to
    // wait out another program's single update (a few milliseconds), short
    // enough that the window never seems to hang.
    static constexpr int kBusyTimeoutMs = 1000;

    // The longest full path, in UTF-8 bytes, of a file SQLite opens: its
    // limit of 512 bytes, less the room it keeps for the "-journal" beside
    // the file (measured: 504 bytes open, 505 fail with "unable to open
    // database file").
    static constexpr int kMaxPathBytes = 504;
    static bool pathTooLong(const QString& path) { return path.toUtf8().size() > kMaxPathBytes; }

    // Opens an existing file for reading and writing, or for reading only when
    // it is write-protected. A missing file is not created: opening fails.
    static Connection open(const QString& path);
    // Opens the file for reading and writing, creating it when it is missing
    // (the program's own files, never the bank).
    static Connection openOrCreate(const QString& path);

    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&&) = delete;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    // Runs the first statement of `sql` (code-page bytes), which returns no
    // rows, with its parameters ?1, ?2, ... bound to `params` in order, and
    // returns how many rows it changed.
    int execute(const QByteArray& sql, const Params& params = {});
    // Runs the first statement of `sql`, its parameters bound, and returns
    // its whole result.
    std::unique_ptr<ResultTable> query(const QByteArray& sql, const Params& params = {});
    // Runs the first statement of `sql` and hands each row's values, read as
    // whole numbers, to `row` without keeping them: for long results of
    // numbers only.
    void forEachIntegerRow(const QByteArray& sql, const std::function<void(const qint64* values, int count)>& row,
                           const Params& params = {});

    // How many connections are open in this process (for leak checks).
    static int liveCount();

private:
    explicit Connection(sqlite3* db);
    sqlite3* db_;
};

}  // namespace sqlite
