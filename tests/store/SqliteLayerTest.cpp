// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The SQLite access layer: result tables, column kinds, values and the
// exact error messages.
#include "core/CodePage.h"
#include "sqlite/Connection.h"
#include "sqlite/ResultTable.h"
#include "sqlite/SqliteError.h"
#include "support/ErrorOf.h"
#include "support/FixtureBank.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>

using fixture::WorkDir;
using sqlite::Connection;
using sqlite::DbError;

using fixture::errorOf;

namespace {

std::unique_ptr<sqlite::ResultTable> query(const QString& path, const QString& sql) {
    Connection db = Connection::open(path);
    return db.query(codepage::encode(sql));
}


}  // namespace

TEST(ResultTable, KindsComeFromTheWholeDeclaredTypeExactly) {
    WorkDir dir;
    const QString db = dir.file("kinds.db");
    fixture::exec(db,
                  "CREATE TABLE t (i INTEGER, b BOOLEAN, n NUMERIC, f FLOAT, d DOUBLE, r REAL, bl BLOB, tx TEXT,"
                  " v VARCHAR(50), i2 INT, il integer, bll blob, bi Bigint, bd binary, none)");
    fixture::exec(db, "INSERT INTO t VALUES (3, 1, 3.0, 2.5, -0.125, 1e20, x'0102', 'abc', 'v', 7, 8, x'41', 5, x'42', 9)");
    const auto t = query(db, "select * from t");
    using K = sqlite::ColumnKind;
    const struct {
        const char* column;
        K kind;
        const char* text;
    } cases[] = {
        {"i", K::Integer, "3"},  {"b", K::Integer, "1"},  {"n", K::Float, "3"},       {"f", K::Float, "2.5"},
        {"d", K::Float, "-0.125"}, {"r", K::Float, "1E20"}, {"bl", K::Blob, "\x01\x02"}, {"tx", K::Text, "abc"},
        {"v", K::Text, "v"},     {"i2", K::Text, "7"},    {"bi", K::Text, "5"},       {"bd", K::Text, "B"},
        {"none", K::Integer, "9"},
        // SQLite reports its standard type names in upper case however they were written.
        {"il", K::Integer, "8"}, {"bll", K::Blob, "A"},
    };
    for (const auto& c : cases) {
        const int index = t->columnIndex(QString::fromLatin1(c.column));
        EXPECT_EQ(t->kind(index), c.kind) << c.column;
        EXPECT_EQ(t->valueAsText(index), QString::fromLatin1(c.text)) << c.column;
    }
}

TEST(ResultTable, NullsReadAsEmptyTextAndGiveNoBytes) {
    WorkDir dir;
    const QString db = dir.file("nulls.db");
    fixture::exec(db, "CREATE TABLE t (i INTEGER, f REAL, s TEXT, p BLOB, e)");
    fixture::exec(db, "INSERT INTO t VALUES (NULL, NULL, NULL, x'', NULL)");
    fixture::exec(db, "INSERT INTO t VALUES (1, 1.5, 'x', x'00', 5)");
    const auto t = query(db, "select * from t");
    ASSERT_EQ(t->rowCount(), 2);
    for (const char* c : {"i", "f", "s", "p", "e"}) EXPECT_EQ(t->valueAsText(t->columnIndex(c)), QString()) << c;
    EXPECT_EQ(t->valueAsBytes(t->columnIndex("p")), nullptr);  // zero bytes count as NULL
    EXPECT_EQ(t->valueAsBytes(t->columnIndex("s")), nullptr);  // NULL of another kind: nothing, no error
    // A column without a declared type whose first value is NULL reads empty in every row.
    EXPECT_EQ(t->kind(t->columnIndex("e")), sqlite::ColumnKind::Empty);
    EXPECT_EQ(t->textAt(1, t->columnIndex("e")), QString());
    EXPECT_EQ(t->textAt(1, t->columnIndex("s")), QStringLiteral("x"));
}

TEST(ResultTable, BytesOfAColumnNotOfBlobKindAreRefused) {
    WorkDir dir;
    const QString db = dir.file("blob.db");
    fixture::exec(db, "CREATE TABLE t (good BLOB, other binary, untyped)");
    fixture::exec(db, "INSERT INTO t VALUES (x'FFD8', x'FFD8', x'FFD8')");
    const auto t = query(db, "select * from t");
    const QByteArray* good = t->valueAsBytes(t->columnIndex("good"));
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(*good, QByteArray("\xFF\xD8", 2));
    EXPECT_EQ(errorOf([&] { t->valueAsBytes(t->columnIndex("other")); }), "Not a Blob field");
    EXPECT_NE(t->valueAsBytes(t->columnIndex("untyped")), nullptr);  // storage class BLOB in the first row
}

TEST(ResultTable, ColumnLookupIgnoresCaseAndNamesWhatIsMissing) {
    WorkDir dir;
    const QString db = dir.file("names.db");
    fixture::exec(db, "CREATE TABLE t (id INTEGER, Answer TEXT)");
    fixture::exec(db, "INSERT INTO t VALUES (5, 'B')");
    const auto t = query(db, "select * from t where id= 5");
    for (const char* name : {"Answer", "ANSWER", "answer", "aNsWeR"}) EXPECT_EQ(t->columnIndex(name), 1) << name;
    EXPECT_EQ(errorOf([&] { t->columnIndex("frequency"); }), "Field not found in dataset: frequency");

    const auto empty = query(db, "select * from t where id= 6");
    EXPECT_EQ(empty->rowCount(), 0);
    EXPECT_EQ(errorOf([&] { empty->columnIndex("testType"); }), "Field testType Not found. Empty dataset");
}

TEST(ResultTable, ReadingPastTheLastRowIsEndOfFile) {
    sqlite::ResultTable t;
    t.setColumns({"A"}, {sqlite::ColumnKind::Text});
    EXPECT_EQ(errorOf([&] { t.valueAsText(0); }), "Table is at End of File");
    EXPECT_EQ(errorOf([&] { t.valueAsBytes(0); }), "Table is at End of File");
}

TEST(ResultTable, FloatsUseTheGeneralFormatWithFifteenDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{3.0, "3"},          {0, "0"},         {2.5, "2.5"},       {-2.5, "-2.5"},
                 {0.1, "0.1"},        {0.00001, "0.00001"}, {0.000001, "1E-6"}, {1e20, "1E20"},
                 {123456789012345.0, "123456789012345"}, {1234567890123456.0, "1.23456789012346E15"},
                 {1.0 / 3.0, "0.333333333333333"}};
    for (const auto& c : cases) EXPECT_EQ(sqlite::formatGeneral(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(SqliteErrors, CodeTextsAndTheUnknownCode) {
    EXPECT_EQ(sqlite::errorCodeText(0), "Successful result");
    EXPECT_EQ(sqlite::errorCodeText(5), "The database file is locked");
    EXPECT_EQ(sqlite::errorCodeText(19), "Abort due to contraint violation");
    EXPECT_EQ(sqlite::errorCodeText(26), "File opened that is not a database file");
    EXPECT_EQ(sqlite::errorCodeText(101), "sqlite3_step() has finished executing");
    EXPECT_EQ(sqlite::errorCodeText(27), "Unknown SQLite Error Code \"27\"");
    EXPECT_EQ(sqlite::errorCodeText(-1), "Unknown SQLite Error Code \"-1\"");
}

TEST(SqliteErrors, PreparingAndRunningFailuresUseTheDetailedForm) {
    WorkDir dir;
    const QString db = dir.file("e.db");
    fixture::exec(db, "CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT NOT NULL)");
    Connection c = Connection::open(db);
    EXPECT_EQ(errorOf([&] { c.execute("update nope set v=1"); }),
              "Error executing SQL.\rError [1]: SQL error or missing database.\r\"update nope set v=1\": no such table: nope");
    EXPECT_EQ(errorOf([&] { c.execute("insert into t values (1, NULL)"); }),
              "Error executing SQL statement.\rError [19]: Abort due to contraint violation.\r"
              "\"insert into t values (1, NULL)\": NOT NULL constraint failed: t.v");
    // Text that holds no statement: the base text alone, as SQLite reports no error.
    EXPECT_EQ(errorOf([&] { c.execute("   "); }), "Could not prepare SQL statement");
    EXPECT_EQ(errorOf([&] { c.query("-- nothing"); }), "Could not prepare SQL statement");
    // A query step that fails (not busy): "Could not retrieve data".
    fixture::exec(db, "INSERT INTO t VALUES (1, 'x')");
    EXPECT_EQ(errorOf([&] { c.query("select abs(-9223372036854775807 - 1) from t"); }),
              "Could not retrieve data.\rError [1]: SQL error or missing database.\r"
              "\"select abs(-9223372036854775807 - 1) from t\": integer overflow");
}

TEST(SqliteErrors, OnlyTheFirstStatementRuns) {
    WorkDir dir;
    const QString db = dir.file("first.db");
    fixture::exec(db, "CREATE TABLE t (v INTEGER)");
    Connection c = Connection::open(db);
    c.execute("insert into t values (1); insert into t values (2)");
    EXPECT_EQ(fixture::readText(db, "select count(*) from t"), QString("1"));
}

TEST(SqliteErrors, MessagesCarryTheBanksCodePage) {
    WorkDir dir;
    const QString db = dir.file("gbk.db");
    fixture::exec(db, "CREATE TABLE t (v TEXT)");
    Connection c = Connection::open(db);
    const QString message = errorOf([&] { c.execute(codepage::encode("update t set 答案=1")); });
    EXPECT_TRUE(message.endsWith("\"update t set 答案=1\": no such column: 答案")) << message.toStdString();
}

// Values reach a statement bound to its parameters, never pasted into its
// text: a text that would end a quoted literal is stored as it is.
TEST(SqliteParams, ValuesAreBoundAsTheyAre) {
    WorkDir dir;
    const QString db = dir.file("params.db");
    fixture::exec(db, "CREATE TABLE t (id INTEGER, v TEXT)");
    Connection c = Connection::open(db);
    const QString hostile = QStringLiteral("对'); delete from t; --");
    EXPECT_EQ(c.execute("insert into t values (?1, ?2)", {qint64(1), codepage::encode(hostile)}), 1);
    EXPECT_EQ(c.execute("insert into t values (?1, ?2)", {qint64(2), sqlite::Utf8{QStringLiteral("路径")}}), 1);
    EXPECT_EQ(c.execute("insert into t values (?1, ?2)", {qint64(3), codepage::encode(QStringLiteral("对"))}), 1);
    EXPECT_EQ(fixture::readText(db, "select count(*) from t"), QString("3"));
    // Bank text goes in as the code page's bytes; UTF-8 text as UTF-8.
    EXPECT_EQ(fixture::readBytes(db, "select v from t where id=3"), QByteArray("\xB6\xD4"));
    EXPECT_EQ(fixture::readBytes(db, "select v from t where id=2"), QStringLiteral("路径").toUtf8());
    const auto row = c.query("select id from t where v=?1", {codepage::encode(hostile)});
    ASSERT_EQ(row->rowCount(), 1);
    EXPECT_EQ(row->valueAsText(0), QString("1"));
    EXPECT_EQ(c.execute("update t set v=?1 where id>=?2", {QByteArray("x"), qint64(2)}), 2);
}

// A message names the statement with its parameters written in as values,
// so it reads as the statement the program means.
TEST(SqliteParams, MessagesShowTheStatementWithItsValues) {
    const struct {
        const char* sql;
        sqlite::Params params;
        QString shown;
    } cases[] = {
        {"select * from tb_test where id= ?1", {qint64(1)}, "select * from tb_test where id= 1"},
        {"update tb_test set userAnswer=?1 where id=?2", {codepage::encode(QStringLiteral("对")), qint64(12)},
         QStringLiteral("update tb_test set userAnswer='对' where id=12")},
        {"insert into t values (?2, ?1)", {QByteArray("O'Brien"), qint64(-5)}, "insert into t values (-5, 'O''Brien')"},
        // Inside quotes, identifiers and comments a "?" is text, not a parameter.
        {"select '?1', \"?1\", [?1] /* ?1 */ from t where a=?1 -- ?1", {qint64(7)},
         "select '?1', \"?1\", [?1] /* ?1 */ from t where a=7 -- ?1"},
        {"attach ?1 as other", {sqlite::Utf8{QStringLiteral("/数据/drv2013.db")}},
         QStringLiteral("attach '/数据/drv2013.db' as other")},
        {"select ?3, ?", {qint64(1)}, "select ?3, ?"},  // no value: as written
        {"select 1", {}, "select 1"},
    };
    for (const auto& c : cases) EXPECT_EQ(sqlite::statementText(c.sql, c.params), c.shown) << c.sql;

    WorkDir dir;
    const QString db = dir.file("shown.db");
    fixture::exec(db, "CREATE TABLE t (v TEXT CHECK (v <> 'x'))");
    Connection con = Connection::open(db);
    EXPECT_EQ(errorOf([&] { con.query("select * from nope where id= ?1", {qint64(1)}); }),
              "Error executing SQL.\rError [1]: SQL error or missing database.\r"
              "\"select * from nope where id= 1\": no such table: nope");
    EXPECT_EQ(errorOf([&] { con.execute("insert into t values (?1)", {QByteArray("x")}); }),
              "Error executing SQL statement.\rError [19]: Abort due to contraint violation.\r"
              "\"insert into t values ('x')\": CHECK constraint failed: v <> 'x'");
}

// Every failure carries SQLite's result code, and the kind of failure is told
// by the code: two failures with the same message text can be of different
// kinds.
TEST(SqliteErrors, FailuresCarrySQLitesCodes) {
    WorkDir dir;
    const QString db = dir.file("codes.db");
    fixture::exec(db, "CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('a');");
    QFile junk(dir.file("junk.db"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();

    auto failureOf = [](const std::function<void()>& call) -> std::optional<DbError> {
        try {
            call();
        } catch (const DbError& e) {
            return e;
        }
        return std::nullopt;
    };
    Connection c = Connection::open(db);
    Connection j = Connection::open(dir.file("junk.db"));
    const auto noTable = failureOf([&] { c.query("select * from nope"); });
    const auto notADatabase = failureOf([&] { j.query("select * from t"); });
    const auto noStatement = failureOf([&] { c.query("-- nothing"); });
    const auto missingFile = failureOf([&] { Connection::open(dir.file("missing.db")); });
    const auto noColumn = failureOf([&] { c.query("select * from t")->columnIndex("frequency"); });
    std::optional<DbError> busyStep, lockedPrepare, readOnly;
    {
        c.query("select * from t");  // the schema is read: the next query prepares without the file
        fixture::LockHolder other(db, fixture::LockHolder::Lock::Exclusive);
        busyStep = failureOf([&] { c.query("select * from t"); });
        lockedPrepare = failureOf([&] { Connection::open(db).query("select * from t"); });
    }
    QFile::setPermissions(db, QFileDevice::ReadOwner | QFileDevice::ReadOther);
    {
        fixture::AsOrdinaryUser user;
        readOnly = failureOf([&] { Connection::open(db).execute("delete from t"); });
    }

    ASSERT_TRUE(noTable && notADatabase && noStatement && missingFile && noColumn && busyStep && lockedPrepare && readOnly);
    EXPECT_EQ(noTable->code(), 1);
    EXPECT_TRUE(noTable->sqlError());
    EXPECT_EQ(notADatabase->code(), 26);
    EXPECT_TRUE(notADatabase->damaged());
    EXPECT_EQ(missingFile->code(), 14);
    EXPECT_TRUE(missingFile->cannotOpen());
    EXPECT_EQ(readOnly->code(), 8);
    EXPECT_TRUE(readOnly->readOnly());
    EXPECT_EQ(noColumn->missingColumnName(), QString("frequency"));
    EXPECT_EQ(noTable->missingColumnName(), QString());
    EXPECT_TRUE(lockedPrepare->locked());
    EXPECT_TRUE(lockedPrepare->message().startsWith("Error executing SQL.\rError [5]")) << lockedPrepare->message().toStdString();
    // A busy step and a text without a statement say the same words; only the
    // code tells the lock.
    EXPECT_EQ(busyStep->message(), "Could not prepare SQL statement");
    EXPECT_EQ(noStatement->message(), "Could not prepare SQL statement");
    EXPECT_EQ(busyStep->code(), 5);
    EXPECT_TRUE(busyStep->locked());
    EXPECT_EQ(noStatement->code(), 0);
    EXPECT_FALSE(noStatement->locked());
    for (const DbError* e :
         std::initializer_list<const DbError*>{&*noTable, &*notADatabase, &*missingFile, &*readOnly, &*noColumn})
        EXPECT_FALSE(e->locked()) << e->message().toStdString();
}
