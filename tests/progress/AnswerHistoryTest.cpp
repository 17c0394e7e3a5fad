// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history of answers in the program's own store: kept in order across
// program runs, with the mode captions as given, and added to a store of the
// first version without losing its exam records.
#include "progress/AnswerHistory.h"
#include "progress/ExamRecords.h"
#include "progress/ProgressStore.h"
#include "sqlite/Connection.h"
#include "support/FixtureBank.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace progress;

namespace {

const QDateTime kMorning(QDate(2026, 12, 1), QTime(9, 30, 15));

void expectSame(const AnswerRecord& got, const AnswerRecord& want) {
    EXPECT_EQ(got.questionId, want.questionId);
    EXPECT_EQ(got.answer, want.answer);
    EXPECT_EQ(got.correct, want.correct);
    EXPECT_EQ(got.mode, want.mode);
    EXPECT_EQ(got.answeredAt, want.answeredAt);
}

}  // namespace

TEST(AnswerHistory, AnswersComeBackInOrderAcrossRuns) {
    fixture::WorkDir dir;
    const std::vector<AnswerRecord> given = {
        {12, QStringLiteral("B"), true, QStringLiteral("顺序练习"), kMorning},
        {7, QStringLiteral("对"), false, QStringLiteral("章节练习2"), kMorning.addSecs(5)},
        {7, QStringLiteral("错"), true, QStringLiteral("易错题练习"), kMorning.addSecs(9)},
        // A topic caption made from the bank's own text, quote and all.
        {300, QStringLiteral("A"), false, QStringLiteral("专项O'"), kMorning.addDays(1)},
    };
    EXPECT_TRUE(answerHistory().empty());
    {
        AnswerLog log;
        for (size_t i = 0; i < 3; ++i) log.append(given[i]);
        EXPECT_TRUE(log.isOpen());
        EXPECT_EQ(sqlite::Connection::liveCount(), 1);  // one connection for every answer
    }
    EXPECT_EQ(sqlite::Connection::liveCount(), 0);
    AnswerLog nextRun;
    nextRun.append(given[3]);
    nextRun.close();
    EXPECT_TRUE(fixture::noHandleOpenOn(dir.file(kProgressFileName)));

    const std::vector<AnswerRecord> back = answerHistory();
    ASSERT_EQ(back.size(), given.size());
    for (size_t i = 0; i < given.size(); ++i) {
        SCOPED_TRACE(i);
        expectSame(back[i], given[i]);
    }
    // The captions are kept in the bank's code page.
    EXPECT_EQ(fixture::readBytes(dir.file(kProgressFileName), "select mode from answer_record where id=3"),
              QByteArray("\xd2\xd7\xb4\xed\xcc\xe2\xc1\xb7\xcf\xb0"));
    const std::vector<AnswerFact> facts = answerFacts();
    ASSERT_EQ(facts.size(), given.size());
    EXPECT_EQ(facts[1].questionId, 7);
    EXPECT_FALSE(facts[1].correct);
    EXPECT_EQ(facts[1].answeredAt, kMorning.addSecs(5).toSecsSinceEpoch());
}

TEST(AnswerHistory, AStoreOfTheFirstVersionIsUpgradedKeepingItsRecords) {
    fixture::WorkDir dir;
    const QString path = dir.file(kProgressFileName);
    fixture::writeVersionOneStore(path, {{1796000000, 1234, 95}, {1796090000, 2700, 62}});
    AnswerLog log;
    log.append({5, QStringLiteral("C"), false, QStringLiteral("全真模拟"), kMorning});
    log.close();
    EXPECT_EQ(fixture::readText(path, "PRAGMA user_version"), QStringLiteral("2"));
    const std::vector<ExamRecord> records = examRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].score, 62);
    EXPECT_EQ(records[1].score, 95);
    EXPECT_EQ(records[1].secondsUsed, 1234);
    ASSERT_EQ(answerHistory().size(), 1u);
    EXPECT_EQ(answerHistory()[0].mode, QStringLiteral("全真模拟"));
}

// Answers go through the write-ahead log: an append waits for no flush of the
// whole file, and a crash never leaves the file half-written. The mode is
// the file's own, so any connection reads it back.
TEST(AnswerHistory, TheStoreIsWrittenThroughTheWriteAheadLog) {
    fixture::WorkDir dir;
    const QString path = dir.file(kProgressFileName);
    AnswerLog log;
    log.append({3, QStringLiteral("A"), true, QStringLiteral("随机练习"), kMorning});
    EXPECT_EQ(fixture::readText(path, "PRAGMA journal_mode"), QStringLiteral("wal"));
    EXPECT_TRUE(QFile::exists(path + "-wal"));  // while the connection stays open
    log.close();
    EXPECT_EQ(fixture::readText(path, "PRAGMA journal_mode"), QStringLiteral("wal"));
    ASSERT_EQ(answerHistory().size(), 1u);
}

TEST(AnswerHistory, AFailedAppendLeavesTheFileAndTriesAgainNextTime) {
    fixture::WorkDir dir;
    const QString path = dir.file(kProgressFileName);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database\n");
    }
    AnswerLog log;
    const AnswerRecord answer{3, QStringLiteral("A"), true, QStringLiteral("随机练习"), kMorning};
    try {
        log.append(answer);
        ADD_FAILURE() << "no error";
    } catch (const StoreError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("velomark-progress.db"))) << e.message().toStdString();
    }
    EXPECT_FALSE(log.isOpen());
    EXPECT_THROW(answerHistory(), StoreError);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("not a database\n"));
    }
    // Once the file is out of the way the next answer is kept.
    ASSERT_TRUE(QFile::remove(path));
    log.append(answer);
    ASSERT_EQ(answerHistory().size(), 1u);
}
