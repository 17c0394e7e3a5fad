// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/BankWriteCheck.h"

#include "core/CodePage.h"
#include "sqlite/Connection.h"
#include "sqlite/SqliteError.h"
#include "sqlite/Transaction.h"
#include "store/DrvPublic.h"
#include "store/SQLiteHelper.h"

namespace {

// The check on an open connection; raises the database's error.
void probeWrite(sqlite::Connection& db) {
    const sqlite::Transaction probe(db);  // never committed: rolled back as it ends
    // A value that differs from the stored one: the database skips a
    // write that would leave a row as it was, and would need no journal.
    db.execute("update tb_test set userAnswer=ifnull(userAnswer, '')||'?' where id=(select min(id) from tb_test)");
}

// Runs the work on the bank, its database error told in *error.
template <class F>
bool onOpenBank(UpdateError* error, F&& work) {
    return withBank([&](sqlite::Connection& db) {
        try {
            work(db);
        } catch (const sqlite::DbError& e) {
            if (error) *error = UpdateError::of(e);
            return false;
        }
        if (error) *error = {};
        return true;
    });
}

}  // namespace

bool bankTakesWrites(UpdateError* error) {
    return onOpenBank(error, [](sqlite::Connection& db) { probeWrite(db); });
}

bool clearAnswersTakingWrites(UpdateError* error) {
    return onOpenBank(error, [](sqlite::Connection& db) {
        // A blanking that changed rows has shown that the bank takes a write.
        if (db.execute(codepage::encode(kClearUserAnswersStatement)) == 0) probeWrite(db);
    });
}
