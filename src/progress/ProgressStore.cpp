// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ProgressStore.h"

#include "sqlite/SqliteError.h"
#include "sqlite/Transaction.h"
#include "store/SQLiteHelper.h"  // the bank's folder

#include <QFileInfo>
#include <vector>

namespace progress {
namespace {

// upgrades[v] brings a store of version v to version v + 1.
const std::vector<std::vector<const char*>> kUpgrades = {
    // 0 -> 1: the exam records.
    {"CREATE TABLE exam_record ("
     " id INTEGER PRIMARY KEY,"
     " started_at INTEGER NOT NULL,"    // Unix time of the start, seconds, UTC
     " seconds_used INTEGER NOT NULL,"  // 0 to 2700
     " score INTEGER NOT NULL,"         // right answers
     " question_count INTEGER NOT NULL,"
     " passed INTEGER NOT NULL)",       // 1 or 0
     "CREATE INDEX exam_record_started ON exam_record (started_at)"},
    // 1 -> 2: every answer the learner gives.
    {"CREATE TABLE answer_record ("
     " id INTEGER PRIMARY KEY,"          // in the order the answers were given
     " question_id INTEGER NOT NULL,"
     " answer TEXT NOT NULL,"            // GBK, as the bank's texts
     " correct INTEGER NOT NULL,"        // 1 or 0
     " mode TEXT NOT NULL,"              // the practice mode's caption, GBK
     " answered_at INTEGER NOT NULL)"},  // Unix time, seconds, UTC
};
static_assert(kSchemaVersion == 2, "add the upgrade step of the new version to kUpgrades");

// tablesAt[v]: the tables a store of version v has.
const std::vector<std::vector<const char*>> kTablesAt = {{}, {"exam_record"}, {"exam_record", "answer_record"}};
static_assert(kSchemaVersion + 1 == 3, "list the tables of the new version in kTablesAt");

QString fileName() { return kProgressFileName; }

int objectCount(sqlite::Connection& db) {
    return db.query("select count(*) from sqlite_master")->textAt(0, 0).toInt();
}

bool hasTable(sqlite::Connection& db, const char* table) {
    return db.query("select count(*) from sqlite_master where type='table' and name=?1", {QByteArray(table)})
               ->textAt(0, 0) != QLatin1String("0");
}

void upgrade(sqlite::Connection& db) {
    sqlite::Transaction transaction(db);
    // Read again inside the transaction: another copy of the program may have
    // created the schema in the meantime.
    int version = schemaVersion(db);
    if (version == 0 && objectCount(db) != 0)
        throw StoreError(QStringLiteral("“%1”不是本程序的记录文件，程序没有改动它。").arg(fileName()));
    for (; version < kSchemaVersion; ++version)
        for (const char* statement : kUpgrades.at(version)) db.execute(statement);
    db.execute(QByteArray("PRAGMA user_version = ") + QByteArray::number(kSchemaVersion));
    transaction.commit();
}

}  // namespace

QString storePath() { return GetDbFilePath(kProgressFileName); }

bool storeExists() { return QFileInfo::exists(storePath()); }

int schemaVersion(sqlite::Connection& db) { return db.query("PRAGMA user_version")->textAt(0, 0).toInt(); }

QString storeFailure(const QString& detail) {
    return QStringLiteral("记录文件“%1”无法使用：").arg(fileName()) + detail;
}

sqlite::Connection openStore() try {
    sqlite::Connection db = sqlite::Connection::openOrCreate(storePath());
    const int version = schemaVersion(db);
    if (version > kSchemaVersion)
        throw StoreError(QStringLiteral("“%1”是更新版本的程序建立的（版本%2），这个版本不能使用它，也没有改动它。")
                             .arg(fileName())
                             .arg(version));
    // A store is upgraded only when it holds what its version says it holds.
    bool whole = version >= 0;
    for (const char* table : whole ? kTablesAt.at(version) : std::vector<const char*>{})
        whole = whole && hasTable(db, table);
    if (!whole)
        throw StoreError(QStringLiteral("“%1”不是本程序的记录文件，或者已经损坏，程序没有改动它。").arg(fileName()));
    if (version < kSchemaVersion) upgrade(db);
    return db;
} catch (const sqlite::DbError& e) {
    throw StoreError(storeFailure(e.message()));
}

}  // namespace progress
