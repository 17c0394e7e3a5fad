// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/SQLiteHelper.h"

#include "core/CodePage.h"
#include "sqlite/Connection.h"
#include "sqlite/SqliteError.h"
#include "store/BankProblem.h"

#include <QDir>

namespace {

// Lets an error of the database on the bank pass with the learner's words
// before its own text.
template <class F>
auto onBank(F&& work) -> decltype(work()) {
    try {
        return work();
    } catch (sqlite::DbError& e) {
        e.setLead(bankProblem(&e));
        throw;
    }
}

}  // namespace

QString GetDbFilePath(const QString& fileName) {
    // A working directory that was deleted has no path the system can
    // report; the bank is then looked for where it was, which fails as it
    // should, and never in the file system's root.
    static QString known;
    if (const QString current = QDir::currentPath(); !current.isEmpty()) known = QDir::toNativeSeparators(current);
    if (known.isEmpty()) return fileName;
    return known + QDir::separator() + fileName;
}

sqlite::Connection openBank() {
    return onBank([] { return sqlite::Connection::open(GetDbFilePath(kBankFileName)); });
}

namespace {
thread_local BankVisit* visiting = nullptr;
}  // namespace

BankVisit::BankVisit() : owner_(visiting == nullptr) {
    if (owner_) visiting = this;
}

BankVisit::~BankVisit() {
    if (owner_) visiting = nullptr;
}

BankVisit* currentBankVisit() { return visiting; }

sqlite::Connection& visitingConnection(BankVisit& visit) {
    // A failed open keeps nothing: the next statement tries again.
    if (!visit.db_) visit.db_.emplace(openBank());
    return *visit.db_;
}

std::unique_ptr<sqlite::ResultTable> QueryBank(const QString& statement, const sqlite::Params& params) {
    return withBank(
        [&](sqlite::Connection& db) { return onBank([&] { return db.query(codepage::encode(statement), params); }); });
}

QString bankText(const sqlite::ResultTable& table, const QString& column) {
    return onBank([&] { return table.valueAsText(table.columnIndex(column)); });
}

bool ExecOnDb(const QString& fileName, const QString& statement, const sqlite::Params& params, UpdateError* error,
              int* changed) {
    auto run = [&](sqlite::Connection& db) {
        if (changed) *changed = 0;
        return tryUpdate(
            [&] {
                const int rows = db.execute(codepage::encode(statement), params);
                if (changed) *changed = rows;
            },
            error);
    };
    if (fileName == kBankFileName) return withBank(run);
    sqlite::Connection db = sqlite::Connection::open(GetDbFilePath(fileName));
    return run(db);
}

bool ExecBankSQL(const QString& statement, const sqlite::Params& params, UpdateError* error) {
    return ExecOnDb(kBankFileName, statement, params, error);
}

bool ExecQuestionUpdate(const QString& statement, const sqlite::Params& params, UpdateError* error) {
    int changed = 0;
    if (!ExecOnDb(kBankFileName, statement, params, error, &changed)) return false;
    if (changed > 0) return true;
    if (error) *error = UpdateError::noQuestion();
    return false;
}
