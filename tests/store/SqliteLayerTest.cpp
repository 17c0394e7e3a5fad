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

#include <gtest/gtest.h>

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
