// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own store beside the bank: made on first use, its exam
// records kept and read back, and files that are not its own left alone.
#include "progress/AnswerHistory.h"
#include "progress/ExamRecords.h"
#include "progress/ProgressStore.h"
#include "sqlite/Connection.h"
#include "support/FixtureBank.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace progress;

namespace {

QByteArray contents(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

ExamRecord record(const QDateTime& start, int used, int score) {
    return {start, used, score, 100, score >= 90};
}

const QDateTime kMorning(QDate(2026, 12, 1), QTime(9, 30, 15));

// What each use of the store says: keeping an exam record, reading the
// records, appending an answer; "no error" for a use that went through.
QStringList messagesOfEveryUse() {
    QStringList messages;
    for (int use = 0; use < 3; ++use) {
        try {
            if (use == 0) addExamRecord(record(kMorning, 100, 95));
            else if (use == 1) examRecords();
            else AnswerLog().append({1, QStringLiteral("A"), true, QStringLiteral("顺序练习"), kMorning});
            messages << QStringLiteral("no error");
        } catch (const StoreError& e) {
            messages << e.message();
        }
    }
    return messages;
}

}  // namespace

TEST(ProgressStore, MadeOnFirstWriteWithItsSchemaVersion) {
    fixture::WorkDir dir;
    const QString path = dir.file(kProgressFileName);
    EXPECT_TRUE(examRecords().empty());
    EXPECT_FALSE(QFileInfo::exists(path));  // reading makes no file

    addExamRecord(record(kMorning, 1500, 92));
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(fixture::readText(path, "PRAGMA user_version"), QStringLiteral("2"));
    EXPECT_EQ(fixture::readText(path, "select count(*) from sqlite_master where type='table' and name='exam_record'"),
              QStringLiteral("1"));
    // The bank is not touched.
    EXPECT_FALSE(QFileInfo::exists(dir.bank()));
    EXPECT_EQ(sqlite::Connection::liveCount(), 0);
    EXPECT_TRUE(fixture::noHandleOpenOn(path));
}

TEST(ProgressStore, RecordsComeBackNewestFirst) {
    fixture::WorkDir dir;
    addExamRecord(record(kMorning, 1500, 92));
    addExamRecord(record(kMorning.addDays(2), 2700, 71));
    addExamRecord(record(kMorning.addSecs(3600), 600, 100));
    const std::vector<ExamRecord> records = examRecords();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].startedAt, kMorning.addDays(2));
    EXPECT_EQ(records[0].secondsUsed, 2700);
    EXPECT_EQ(records[0].score, 71);
    EXPECT_FALSE(records[0].passed);
    EXPECT_EQ(records[1].startedAt, kMorning.addSecs(3600));
    EXPECT_EQ(records[2].startedAt, kMorning);
    EXPECT_EQ(records[2].score, 92);
    EXPECT_EQ(records[2].questions, 100);
    EXPECT_TRUE(records[2].passed);
}

// The file layout the next version upgrades from: a store of version 1 made
// by hand reads back.
TEST(ProgressStore, AVersionOneFileReadsBack) {
    fixture::WorkDir dir;
    const QString path = dir.file(kProgressFileName);
    fixture::writeVersionOneStore(path, {{1796000000, 1234, 95}});
    const std::vector<ExamRecord> records = examRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].startedAt.toSecsSinceEpoch(), 1796000000);
    EXPECT_EQ(records[0].secondsUsed, 1234);
    EXPECT_EQ(records[0].score, 95);
    EXPECT_TRUE(records[0].passed);
}

// A file of that name that is not the program's store is never changed.
TEST(ProgressStore, AFileNotItsOwnIsLeftAlone) {
    const struct {
        const char* name;
        const char* sql;        // made with SQL, or
        const char* plainText;  // a file that is no database
        const char* told;
    } cases[] = {
        {"another program's database", "CREATE TABLE notes (x TEXT); INSERT INTO notes VALUES ('mine');", nullptr,
         "不是本程序的记录文件"},
        {"a newer version's store", "CREATE TABLE exam_record (id INTEGER); PRAGMA user_version = 3;", nullptr,
         "更新版本的程序建立的（版本3）"},
        {"version 1 without its table", "CREATE TABLE other (x); PRAGMA user_version = 1;", nullptr,
         "不是本程序的记录文件，或者已经损坏"},
        {"version 2 without the answers' table",
         "CREATE TABLE exam_record (id INTEGER); PRAGMA user_version = 2;", nullptr,
         "不是本程序的记录文件，或者已经损坏"},
        {"not a database", nullptr, "these are my notes, not a database\n", "file is not a database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::WorkDir dir;
        const QString path = dir.file(kProgressFileName);
        if (c.sql) {
            fixture::exec(path, QString::fromUtf8(c.sql));
        } else {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.plainText);
        }
        const QByteArray before = contents(path);
        for (const QString& message : messagesOfEveryUse()) {
            EXPECT_TRUE(message.contains(QStringLiteral("velomark-progress.db"))) << message.toStdString();
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.told))) << message.toStdString();
        }
        EXPECT_EQ(contents(path), before);
        EXPECT_EQ(sqlite::Connection::liveCount(), 0);
    }
}

// An upgrade that cannot be done leaves the file as it was: at its old
// version, byte for byte, and told.
TEST(ProgressStore, AFailedUpgradeStepLeavesTheFileAtItsOldVersion) {
    fixture::WorkDir dir;
    const QString path = dir.file(kProgressFileName);
    // A table of the next version's name made by hand: the step that makes it fails.
    fixture::writeVersionOneStore(path, {{1796000000, 1234, 95}}, "CREATE TABLE answer_record (x TEXT);");
    const QByteArray before = contents(path);
    for (const QString& message : messagesOfEveryUse()) {
        EXPECT_TRUE(message.startsWith(QStringLiteral("记录文件“velomark-progress.db”无法使用："))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("table answer_record already exists"))) << message.toStdString();
    }
    EXPECT_EQ(fixture::readText(path, "PRAGMA user_version"), QStringLiteral("1"));
    EXPECT_EQ(contents(path), before);
    EXPECT_EQ(sqlite::Connection::liveCount(), 0);
}

TEST(ProgressStore, AFolderThatCannotTakeTheFileIsTold) {
    fixture::WorkDir dir;
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        fixture::AsOrdinaryUser user;
        try {
            addExamRecord(record(kMorning, 100, 95));
            ADD_FAILURE() << "no error";
        } catch (const StoreError& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("记录文件“velomark-progress.db”无法使用："))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("unable to open database file"))) << e.message().toStdString();
        }
    }
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(QFileInfo::exists(dir.file(kProgressFileName)));
}
