// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/BankWriteCheck.h"

#include "sqlite/Connection.h"
#include "sqlite/SqliteError.h"
#include "store/SQLiteHelper.h"

bool bankTakesWrites(QString* error) {
    sqlite::Connection db = openBank();
    try {
        db.execute("BEGIN IMMEDIATE");
        // A value that differs from the stored one: the database skips a
        // write that would leave a row as it was, and would need no journal.
        db.execute("update tb_test set userAnswer=ifnull(userAnswer, '')||'?' where id=(select min(id) from tb_test)");
    } catch (const sqlite::DbError& e) {
        if (error) *error = e.message();
        return false;  // the connection's close rolls back what was begun
    }
    try {
        db.execute("ROLLBACK");
    } catch (const sqlite::DbError&) {
        // The connection's close rolls back all the same.
    }
    if (error) error->clear();
    return true;
}
