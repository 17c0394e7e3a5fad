// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bank's path, and the doors through which every statement reaches the
// bank: a query and an update, each with its parameters bound. The named
// procedures of the store (DrvPublic.h, Questions.h, BankLists.h) call them;
// nothing outside the store builds a statement.
#include "sqlite/Connection.h"
#include "sqlite/ResultTable.h"
#include "sqlite/SqliteError.h"
#include "store/UpdateError.h"

#include <QString>
#include <memory>
#include <optional>
#include <utility>

// The one name under which the bank is looked for, in the working directory.
inline const QString kBankFileName = QStringLiteral("drv2013.db");

// The working directory as the system reports it, the platform's path
// separator and the name, joined without normalisation. Once the working
// directory is deleted, the last one the system reported.
QString GetDbFilePath(const QString& fileName);

// Opens the bank for reading and writing; an error carries, before its own
// text, what it means for the learner (AppError::lead).
sqlite::Connection openBank();

// While one lives, the statements on the bank share one connection, opened
// by the first of them: a practice's start runs several in a row, and each
// would otherwise open the file and read its schema anew. Nothing is held
// between statements, so other programs see the bank as before. Visits nest;
// the outermost one owns the connection.
class BankVisit {
public:
    BankVisit();
    ~BankVisit();
    BankVisit(const BankVisit&) = delete;
    BankVisit& operator=(const BankVisit&) = delete;

private:
    friend sqlite::Connection& visitingConnection(BankVisit& visit);
    bool owner_;
    std::optional<sqlite::Connection> db_;
};

// Runs work on a connection to the bank: the visit's, when one lives on this
// thread, otherwise one opened for it alone.
template <class F>
auto withBank(F&& work) -> decltype(work(std::declval<sqlite::Connection&>()));

// Runs work that changes a database: true when it ran to completion, with
// *error cleared; false when it raised the database's error, told in *error.
template <class F>
bool tryUpdate(F&& work, UpdateError* error);

// Runs a query on the bank, its parameters ?1, ?2, ... bound to `params`,
// and returns its whole result; the caller owns it. Every error reaches the
// caller, its message as the access layer raised it and, before it, what it
// means for the learner (AppError::lead).
std::unique_ptr<sqlite::ResultTable> QueryBank(const QString& statement, const sqlite::Params& params = {});

// The text of a column of a bank query's current row. A missing column
// raises the access layer's error, with the learner's words before it.
QString bankText(const sqlite::ResultTable& table, const QString& column);

// Runs an update on the named file, its parameters bound. True when it ran
// to completion; false when preparing or running it failed, with why in
// *error when asked for, and the number of rows it changed in *changed. An
// error in opening the file is raised instead.
bool ExecOnDb(const QString& fileName, const QString& statement, const sqlite::Params& params = {},
              UpdateError* error = nullptr, int* changed = nullptr);

// ExecOnDb on the bank.
bool ExecBankSQL(const QString& statement, const sqlite::Params& params = {}, UpdateError* error = nullptr);

// An update of one question's row on the bank: ExecBankSQL, and false as well
// when the statement changed no row (no question has that id), with *error
// saying so. A learner's answer or a change of the book that reached no
// question is a failure, not a success.
bool ExecQuestionUpdate(const QString& statement, const sqlite::Params& params, UpdateError* error = nullptr);

// ---- implementation ---------------------------------------------------------

BankVisit* currentBankVisit();
sqlite::Connection& visitingConnection(BankVisit& visit);

template <class F>
bool tryUpdate(F&& work, UpdateError* error) {
    try {
        work();
    } catch (const sqlite::DbError& e) {
        if (error) *error = UpdateError::of(e);
        return false;
    }
    if (error) *error = {};
    return true;
}

template <class F>
auto withBank(F&& work) -> decltype(work(std::declval<sqlite::Connection&>())) {
    if (BankVisit* visit = currentBankVisit()) return work(visitingConnection(*visit));
    sqlite::Connection db = openBank();
    return work(db);
}
