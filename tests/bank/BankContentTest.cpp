// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bundled bank as built from the sources: what a learner relies on.
// Reads the built file only; never writes it.
#include "builder/Edition.h"
#include "builder/Source.h"
#include "core/CodePage.h"
#include "platform/JpegImage.h"

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct Row {
    int id = 0;
    QString testType, testCategory, question, options[4], answer, topics, explain, source;
    int frequency = 0, chapter = 0;
    QByteArray pic;
    bool picNull = true;
    QStringList badTexts;  // columns whose bytes are not clean GBK
};

QString gbk(sqlite3_stmt* stmt, int column, Row& row, const char* name) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    const QByteArray bytes(text ? text : "");
    const QString decoded = codepage::decode(bytes);
    if (decoded.contains(QChar(0xFFFD)) || codepage::encode(decoded) != bytes) row.badTexts << QLatin1String(name);
    return decoded;
}

class BuiltBank : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(VELOMARK_BANK_FILE, &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db,
                                     "select id, testType, testCategory, question, optionA, optionB, optionC, optionD,"
                                     " Answer, frequency, pic, chapter, topics, explain, source, userAnswer, easyWrong"
                                     " from tb_test order by id",
                                     -1, &stmt, nullptr),
                  SQLITE_OK);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            Row r;
            r.id = sqlite3_column_int(stmt, 0);
            r.testType = gbk(stmt, 1, r, "testType");
            r.testCategory = gbk(stmt, 2, r, "testCategory");
            r.question = gbk(stmt, 3, r, "question");
            for (int i = 0; i < 4; ++i) r.options[i] = gbk(stmt, 4 + i, r, "option");
            r.answer = gbk(stmt, 8, r, "Answer");
            r.frequency = sqlite3_column_int(stmt, 9);
            r.picNull = sqlite3_column_type(stmt, 10) == SQLITE_NULL;
            if (!r.picNull)
                r.pic = QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, 10)), sqlite3_column_bytes(stmt, 10));
            r.chapter = sqlite3_column_int(stmt, 11);
            r.topics = gbk(stmt, 12, r, "topics");
            r.explain = gbk(stmt, 13, r, "explain");
            r.source = gbk(stmt, 14, r, "source");
            if (!gbk(stmt, 15, r, "userAnswer").isEmpty()) r.badTexts << "userAnswer set";
            if (!gbk(stmt, 16, r, "easyWrong").isEmpty()) r.badTexts << "easyWrong set";
            rows().push_back(r);
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
    static std::vector<Row>& rows() {
        static std::vector<Row> r;
        return r;
    }
};

}  // namespace

TEST_F(BuiltBank, HoldsIds1To902InChapterOrder) {
    ASSERT_EQ(rows().size(), 902u);
    int lastChapter = 1;
    int perChapter[5] = {};
    for (size_t i = 0; i < rows().size(); ++i) {
        const Row& r = rows()[i];
        EXPECT_EQ(r.id, int(i) + 1);
        EXPECT_GE(r.chapter, lastChapter) << r.id;
        EXPECT_LE(r.chapter, 4) << r.id;
        lastChapter = r.chapter;
        perChapter[r.chapter]++;
    }
    // The law chapter is the largest.
    EXPECT_GT(perChapter[1], perChapter[2]);
    EXPECT_GT(perChapter[1], perChapter[3]);
    EXPECT_GT(perChapter[1], perChapter[4]);
}

TEST_F(BuiltBank, EveryAnswerFitsItsKindAndEveryChoiceHasFourDistinctOptions) {
    for (const Row& r : rows()) {
        if (r.testType == "1") {
            EXPECT_TRUE(QStringList({"A", "B", "C", "D"}).contains(r.answer)) << r.id;
            QSet<QString> distinct;
            for (const QString& o : r.options) {
                EXPECT_FALSE(o.trimmed().isEmpty()) << r.id;
                distinct.insert(o);
            }
            EXPECT_EQ(distinct.size(), 4) << r.id;
        } else {
            EXPECT_EQ(r.testType, "0") << r.id;
            EXPECT_TRUE(r.answer == QStringLiteral("对") || r.answer == QStringLiteral("错")) << r.id;
        }
    }
}

TEST_F(BuiltBank, TextsAreUniqueCleanGbkAndComplete) {
    QHash<QString, int> seen;
    const QStringList topics = bank::topicList();
    for (const Row& r : rows()) {
        EXPECT_TRUE(r.badTexts.isEmpty()) << r.id << ": " << r.badTexts.join(", ").toStdString();
        EXPECT_FALSE(r.question.trimmed().isEmpty()) << r.id;
        EXPECT_FALSE(seen.contains(r.question)) << r.id << " repeats " << seen.value(r.question);
        seen.insert(r.question, r.id);
        EXPECT_FALSE(r.explain.trimmed().isEmpty()) << r.id;
        EXPECT_FALSE(r.source.trimmed().isEmpty()) << r.id;
        EXPECT_GE(r.frequency, 1) << r.id;
        EXPECT_LE(r.frequency, 5) << r.id;
        const QStringList own = r.topics.split(';', Qt::SkipEmptyParts);
        EXPECT_FALSE(own.isEmpty()) << r.id;
        for (const QString& t : own) EXPECT_TRUE(topics.contains(t)) << r.id << " " << t.toStdString();
    }
}

TEST_F(BuiltBank, AnswersAreBalanced) {
    QHash<QString, int> count;
    int choice = 0, judge = 0;
    for (const Row& r : rows()) {
        count[r.answer]++;
        (r.testType == "1" ? choice : judge)++;
    }
    ASSERT_GT(choice, 0);
    ASSERT_GT(judge, 0);
    for (const char* a : {"A", "B", "C", "D"}) {
        const double share = 100.0 * count.value(a) / choice;
        EXPECT_GE(share, 20.0) << a;
        EXPECT_LE(share, 30.0) << a;
    }
    for (const QString& a : {QStringLiteral("对"), QStringLiteral("错")}) {
        const double share = 100.0 * count.value(a) / judge;
        EXPECT_GE(share, 45.0) << a.toStdString();
        EXPECT_LE(share, 55.0) << a.toStdString();
    }
}

TEST_F(BuiltBank, PicturesDecodeInTheBoxsShape) {
    int withPicture = 0;
    for (const Row& r : rows()) {
        if (r.testCategory == "1") {
            EXPECT_TRUE(r.picNull) << r.id;
            continue;
        }
        ++withPicture;
        EXPECT_EQ(r.testCategory, "2") << r.id;
        ASSERT_FALSE(r.picNull) << r.id;
        const QImage image = decodeJpeg(r.pic);
        EXPECT_EQ(image.size(), QSize(690, 338)) << r.id;
    }
    EXPECT_GE(withPicture, 220);
}

// The learner's bank is upgraded by comparing editions: the built bank
// carries the edition of the changelog's newest heading.
TEST(BuiltBankEdition, IsTheChangelogsNewestEdition) {
    QStringList errors;
    const int edition = bank::readEdition(QStringLiteral(VELOMARK_BANK_DIR "/CHANGES.md"), errors);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_GE(edition, 2);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(VELOMARK_BANK_FILE, &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), edition);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// Blanking the stored answers, at every start of a practice, reads only the
// rows that hold one: the statement finds them through an index.
TEST(BuiltBankIndex, BlankingFindsTheAnsweredRowsThroughAnIndex) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(VELOMARK_BANK_FILE, &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "EXPLAIN QUERY PLAN update tb_test  set userAnswer='' where userAnswer<>''", -1,
                                 &stmt, nullptr),
              SQLITE_OK);
    QStringList plan;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        plan << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_EQ(plan, QStringList{"SCAN tb_test USING INDEX tb_test_answered"});
}
