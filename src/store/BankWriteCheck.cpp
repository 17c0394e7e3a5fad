// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/BankWriteCheck.h"

#include "sqlite/Connection.h"
#include "sqlite/SqliteError.h"
#include "sqlite/Transaction.h"
#include "store/SQLiteHelper.h"

bool bankTakesWrites(UpdateError* error) {
    sqlite::Connection db = openBank();
    try {
        const sqlite::Transaction probe(db);  // never committed: rolled back as it ends
        // A value that differs from the stored one: the database skips a
        // write that would leave a row as it was, and would need no journal.
        db.execute("update tb_test set userAnswer=ifnull(userAnswer, '')||'?' where id=(select min(id) from tb_test)");
    } catch (const sqlite::DbError& e) {
        if (error) *error = UpdateError::of(e);
        return false;
    }
    if (error) *error = {};
    return true;
}
