// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/BankWriteCheck.h"

#include "sqlite/Connection.h"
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

}  // namespace

bool bankTakesWrites(UpdateError* error) {
    return withBank([&](sqlite::Connection& db) { return tryUpdate([&] { probeWrite(db); }, error); });
}

bool clearAnswersTakingWrites(UpdateError* error) {
    const BankVisit visit;  // both on one connection
    int changed = 0;
    if (!ExecOnDb(kBankFileName, kClearUserAnswersStatement, {}, error, &changed)) return false;
    // A blanking that changed rows has shown that the bank takes a write.
    return changed > 0 || bankTakesWrites(error);
}
