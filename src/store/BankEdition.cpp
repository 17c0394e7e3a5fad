// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/BankEdition.h"

#include "core/AppError.h"
#include "core/CodePage.h"
#include "sqlite/SqliteError.h"
#include "sqlite/Transaction.h"
#include "store/BankFiles.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace bankedition {
namespace {

using Outcome = Result::Outcome;

qint64 number(sqlite::Connection& db, const QByteArray& sql) { return db.query(sql)->textAt(0, 0).toLongLong(); }

// A question bank: a table tb_test with the question ids and the book.
bool isBank(sqlite::Connection& db) {
    return number(db, "select count(*) from pragma_table_info('tb_test') where name in ('id', 'easyWrong')") == 2;
}

bool wholeFile(sqlite::Connection& db) { return db.query("PRAGMA quick_check")->textAt(0, 0) == QLatin1String("ok"); }

// Replaces the learner's questions with the attached bundled bank's, the
// table's definition too, and puts the book back on the questions that are
// still there. One transaction.
void switchEdition(sqlite::Connection& db, Result& result) {
    sqlite::Transaction transaction(db);
    db.execute("CREATE TEMP TABLE book AS SELECT id FROM main.tb_test WHERE easyWrong='Y'");
    const qint64 booked = number(db, "select count(*) from temp.book");
    db.execute("DROP TABLE main.tb_test");
    // The table first, then its indexes and triggers, as the bundled bank has them.
    const auto schema = db.query(
        "select sql from bundled.sqlite_master where tbl_name='tb_test' and sql is not null order by type<>'table'");
    for (int row = 0; row < schema->rowCount(); ++row) db.execute(codepage::encode(schema->textAt(row, 0)));
    db.execute("INSERT INTO main.tb_test SELECT * FROM bundled.tb_test");
    db.execute("UPDATE main.tb_test SET easyWrong = CASE WHEN id IN (SELECT id FROM temp.book) THEN 'Y' ELSE '' END");
    result.kept = static_cast<int>(number(db, "select count(*) from main.tb_test where easyWrong='Y'"));
    result.dropped = static_cast<int>(booked) - result.kept;
    db.execute("PRAGMA main.user_version = " + QByteArray::number(result.bundledEdition));
    transaction.commit();
    result.outcome = Outcome::Upgraded;
}

// Space that the switch left unused is given back when it is a quarter of
// the file or more.
void compactIfWorthwhile(sqlite::Connection& db) {
    if (number(db, "PRAGMA main.freelist_count") * 4 >= number(db, "PRAGMA main.page_count")) db.execute("VACUUM main");
}

// Opens a file that must be a question bank; raises an error when it is
// missing or is none.
sqlite::Connection openBank(const QString& path) {
    if (!QFileInfo(path).isFile()) throw AppError(QStringLiteral("找不到文件"));
    sqlite::Connection db = sqlite::Connection::open(path);
    if (!isBank(db)) throw AppError(QStringLiteral("其中没有题目表"));
    return db;
}

// Raises an error when the bank takes no write (the file, its folder or a
// lock of another program), found with a write that is rolled back.
void requireWritable(sqlite::Connection& db) {
    sqlite::Transaction probe(db);
    db.execute("PRAGMA main.user_version = " + QByteArray::number(number(db, "PRAGMA main.user_version")));
}

// Keeps the learner's bank as it is now as its edition's backup.
void writeBackup(sqlite::Connection& db, const QString& bank, Result& result) {
    const QString temporary = bankfiles::temporaryPath(bank, QStringLiteral("backup"));
    QFile::remove(temporary);
    QString error;
    try {
        db.execute("VACUUM main INTO ?1", {sqlite::Utf8{temporary}});
    } catch (const sqlite::DbError&) {
        QFile::remove(temporary);
        throw;
    }
    if (!bankfiles::keepBackup(temporary, bank, result.learnerEdition, &error)) throw AppError(error);
    result.backup = bankfiles::backupPath(bank, result.learnerEdition);
}

}  // namespace

int editionOf(sqlite::Connection& db) {
    const qint64 edition = number(db, "PRAGMA user_version");
    return edition > 0 ? static_cast<int>(edition) : kUnmarkedEdition;
}

Result upgrade(const QString& learnerBank, const QString& bundledBank) {
    Result result;
    try {
        sqlite::Connection bundled = openBank(bundledBank);
        result.bundledEdition = editionOf(bundled);
    } catch (const AppError& e) {
        result.outcome = Outcome::BundledUnusable;
        result.detail = e.message();
        return result;
    }

    std::optional<sqlite::Connection> db;
    try {
        db.emplace(openBank(learnerBank));
        result.learnerEdition = editionOf(*db);
        if (result.learnerEdition >= result.bundledEdition) {
            result.outcome = result.learnerEdition == result.bundledEdition ? Outcome::Current : Outcome::LearnerNewer;
            return result;
        }
        if (!wholeFile(*db)) throw AppError(QStringLiteral("文件已损坏"));
    } catch (const AppError& e) {
        result.outcome = Outcome::LearnerUnusable;
        result.detail = e.message();
        return result;
    }

    try {
        requireWritable(*db);
        writeBackup(*db, learnerBank, result);  // before anything changes
        db->execute("ATTACH ?1 AS bundled", {sqlite::Utf8{bundledBank}});
        switchEdition(*db, result);
    } catch (const AppError& e) {
        result.outcome = Outcome::Failed;
        result.detail = e.message();
        return result;
    }
    try {
        db->execute("DETACH bundled");
        compactIfWorthwhile(*db);
    } catch (const sqlite::DbError&) {
        // The new edition is in place; the space is given back another time.
    }
    return result;
}

QString noteFor(const Result& result) {
    if (result.outcome == Outcome::Upgraded) {
        QString note = QStringLiteral("题库已更新到第%1版，错题本已保留（%2题）。").arg(result.bundledEdition).arg(result.kept);
        if (result.dropped > 0)
            note += QStringLiteral("错题本中有%1题在新版题库中已经没有了，已从错题本中去掉。").arg(result.dropped);
        return note;
    }
    if (result.outcome == Outcome::Failed)
        return QStringLiteral("题库没能更新到第%1版，仍是第%2版，错题本没有改动。").arg(result.bundledEdition).arg(result.learnerEdition) +
               QLatin1Char('\r') + result.detail;
    return QString();
}

}  // namespace bankedition
