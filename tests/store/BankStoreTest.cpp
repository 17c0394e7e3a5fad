// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bank store: the path, the query and update procedures, what each
// failure of the bank file leads to, and that no call leaves the file open.
#include "core/CodePage.h"
#include "sqlite/Connection.h"
#include "sqlite/SqliteError.h"
#include "store/BankProblem.h"
#include "store/BankWriteCheck.h"
#include "store/DrvPublic.h"
#include "store/QuestionId.h"
#include "store/SQLiteHelper.h"
#include "support/ErrorOf.h"
#include "support/FixtureBank.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

using fixture::WorkDir;

using fixture::errorOf;

namespace {

const QString kQuery1 = QStringLiteral("select * from tb_test where id= 1");


class BankStore : public ::testing::Test {
protected:
    void SetUp() override { fixture::createBank(dir.bank(), fixture::numberedQuestions(6)); }
    // Every call leaves no connection, no statement and no lock behind.
    void expectReleased() {
        EXPECT_EQ(sqlite::Connection::liveCount(), 0);
        EXPECT_TRUE(fixture::noHandleOpenOn(dir.bank()));
        EXPECT_TRUE(fixture::exclusiveLockFree(dir.bank()));
    }
    std::optional<QString> column(const char* name, int id) {
        return fixture::readText(dir.bank(), QStringLiteral("select %1 from tb_test where id=%2").arg(name).arg(id));
    }
    WorkDir dir;
};

}  // namespace

TEST(DbFilePath, JoinsTheWorkingDirectoryAndTheName) {
    WorkDir dir;
    EXPECT_EQ(GetDbFilePath("drv2013.db"), QDir::currentPath() + "/drv2013.db");
    const QString previous = QDir::currentPath();
    QDir::setCurrent("/");
    EXPECT_EQ(GetDbFilePath("drv2013.db"), "//drv2013.db");  // passed on without normalising
    QDir::setCurrent(previous);
}

TEST_F(BankStore, QueryReturnsTheRowOrAnEmptyTable) {
    const auto five = QueryBank("select * from tb_test where id= 5");
    ASSERT_EQ(five->rowCount(), 1);
    EXPECT_EQ(five->valueAsText(five->columnIndex("question")), QStringLiteral("第5题的题干"));
    const auto none = QueryBank("select * from tb_test where id= 50");
    EXPECT_EQ(none->rowCount(), 0);
    EXPECT_EQ(errorOf([&] { none->columnIndex("testType"); }), "Field testType Not found. Empty dataset");
    expectReleased();
}

TEST_F(BankStore, AnswersTravelAsGbkAndCompareEqualToTheBanksAnswer) {
    QString error = "untouched";
    ASSERT_TRUE(ExecBankSQL("update tb_test set userAnswer='对' where id=2", &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(fixture::readBytes(dir.bank(), "select userAnswer from tb_test where id=2"), QByteArray("\xB6\xD4"));
    ASSERT_TRUE(ExecBankSQL("update tb_test set userAnswer='错' where id=4"));
    EXPECT_EQ(fixture::readBytes(dir.bank(), "select userAnswer from tb_test where id=4"), QByteArray("\xB4\xED"));
    const auto t = QueryBank("select * from tb_test where id= 2");
    EXPECT_EQ(t->valueAsText(t->columnIndex("userAnswer")), QStringLiteral("对"));
    EXPECT_EQ(t->valueAsText(t->columnIndex("userAnswer")), t->valueAsText(t->columnIndex("Answer")));

    // An answer stored as UTF-8 bytes never equals the learner's answer.
    fixture::exec(dir.bank(), "update tb_test set Answer=CAST(x'E5AFB9' AS TEXT) where id=2");
    const auto u = QueryBank("select * from tb_test where id= 2");
    EXPECT_NE(u->valueAsText(u->columnIndex("Answer")), QStringLiteral("对"));
    expectReleased();
}

TEST_F(BankStore, TheWrongQuestionBookAndClearingAnswers) {
    SetEasyWrong("3");
    EXPECT_EQ(column("easyWrong", 3), QString("Y"));
    ClearEasyWrong("3");
    EXPECT_EQ(column("easyWrong", 3), QString(""));

    fixture::exec(dir.bank(), "update tb_test set userAnswer='B' where id=1");
    fixture::exec(dir.bank(), "update tb_test set userAnswer=NULL where id=5");
    EXPECT_TRUE(ClearUserAnswers());
    EXPECT_EQ(column("userAnswer", 1), QString(""));
    EXPECT_EQ(column("userAnswer", 5), std::nullopt);  // NULL stays NULL: the condition skips it
    expectReleased();
}

TEST_F(BankStore, UpdatesThatMatchNothingOrThatTheBankRejects) {
    // Blanking answers that are all blank already changes no row and succeeds.
    EXPECT_TRUE(ExecBankSQL("update tb_test set userAnswer='A' where id=999"));
    EXPECT_TRUE(ClearUserAnswers());
    // An update of one question that reaches no question fails, with a reason.
    QString error;
    EXPECT_FALSE(ExecQuestionUpdate("update tb_test set userAnswer='A' where id=999", &error));
    EXPECT_EQ(error, QStringLiteral("题库中没有这道题，没有改动任何一行。"));
    error.clear();
    EXPECT_FALSE(SetEasyWrong("999", &error));
    EXPECT_EQ(error, QStringLiteral("题库中没有这道题，没有改动任何一行。"));
    EXPECT_FALSE(ClearEasyWrong("999", &error));
    // Setting a value the row already has still reaches the row: success.
    EXPECT_TRUE(SetEasyWrong("4", &error));
    EXPECT_TRUE(SetEasyWrong("4", &error));
    EXPECT_TRUE(error.isEmpty());
    // A statement the bank rejects.
    EXPECT_FALSE(ExecQuestionUpdate("update tb_test set easyWrong='Y' where  id=", &error));
    EXPECT_EQ(error,
              "Error executing SQL.\rError [1]: SQL error or missing database.\r"
              "\"update tb_test set easyWrong='Y' where  id=\": incomplete input");
    for (int id = 1; id <= 6; ++id) EXPECT_EQ(column("easyWrong", id), QString(id == 4 ? "Y" : "")) << id;
    expectReleased();
}

TEST(QuestionIds, OnlyWholeNumbersOf64BitsAreIds) {
    for (const char* id : {"5", "902", "-3", "007", "2147483648", "1234567890123456789", "9223372036854775807",
                           "-9223372036854775808"})
        EXPECT_TRUE(isQuestionId(id)) << id;
    for (const char* id : {"", " 5", "5 ", "-", "+5", "1.0", "0x10", "$10", "5;", "id", "1 or 1=1", "1/**/or/**/1",
                           "(1)or(1)", "9223372036854775808", "-9223372036854775809", "５"})
        EXPECT_FALSE(isQuestionId(QString::fromUtf8(id))) << id;
    EXPECT_EQ(errorOf([] { requireQuestionId("99999999999999999999"); }),
              QStringLiteral("题目编号“99999999999999999999”太大，超出了题库编号的范围，没有用它查询或改动题库。"));
}

// A bank whose id column holds text: such an id never reaches a statement,
// so it can neither take the whole book out nor change any other row.
TEST(QuestionIds, BookUpdatesRefuseTextIdsBeforeAnyStatement) {
    WorkDir dir;
    fixture::createBank(dir.bank(), fixture::numberedQuestions(4),
                        "CREATE TABLE tb_test (id, testType TEXT, testCategory TEXT, question TEXT, optionA TEXT,"
                        " optionB TEXT, optionC TEXT, optionD TEXT, Answer TEXT, userAnswer TEXT, frequency INTEGER,"
                        " pic BLOB, easyWrong TEXT)");
    fixture::exec(dir.bank(), "update tb_test set easyWrong='Y'");
    fixture::exec(dir.bank(), "insert into tb_test (id, easyWrong) values ('id', 'Y'), ('1/**/or/**/1', 'Y')");
    for (const QString& id : {QStringLiteral("id"), QStringLiteral("1/**/or/**/1"), QString()}) {
        EXPECT_EQ(errorOf([&] { ClearEasyWrong(id); }),
                  QStringLiteral("题目编号“%1”不是整数，没有用它查询或改动题库。").arg(id));
        EXPECT_EQ(errorOf([&] { SetEasyWrong(id); }),
                  QStringLiteral("题目编号“%1”不是整数，没有用它查询或改动题库。").arg(id));
    }
    EXPECT_EQ(fixture::readText(dir.bank(), "select count(*) from tb_test where easyWrong='Y'"), QString("6"));
    // The statements keep their text: a whole-number id still works.
    EXPECT_TRUE(ClearEasyWrong("2"));
    EXPECT_EQ(fixture::readText(dir.bank(), "select count(*) from tb_test where easyWrong='Y'"), QString("5"));
}

// What each kind of broken or unreachable bank leads to: the query's error,
// the update's result and error, and nothing left open.
TEST(BankFailures, EachSituationHasItsMessage) {
    struct Case {
        const char* name;
        std::function<void(const WorkDir&)> prepare;
        bool asOrdinaryUser;
        QString queryError;   // exact, or a prefix ending in "…"
        bool updateRaises;    // the open error reaches the caller of the update
        QString updateError;  // exact, or a prefix ending in "…"
    };
    const QString missingTable = "Error executing SQL.\rError [1]: SQL error or missing database.\r"
                                 "\"select * from tb_test where id= 1\": no such table: tb_test";
    const std::vector<Case> cases = {
        {"missing file", [](const WorkDir&) {}, false, "Failed to open database \"…", true,
         "Failed to open database \"…"},
        {"not a database",
         [](const WorkDir& d) {
             QFile f(d.bank());
             f.open(QIODevice::WriteOnly);
             f.write(QByteArray(4096, 'x'));
         },
         false,
         "Error executing SQL.\rError [26]: File opened that is not a database file.\r"
         "\"select * from tb_test where id= 1\": file is not a database",
         false, "Error executing SQL.\rError [26]: File opened that is not a database file.\r…"},
        {"damaged file",
         [](const WorkDir& d) {
             fixture::createBank(d.bank(), fixture::numberedQuestions(3));
             QFile f(d.bank());
             f.open(QIODevice::ReadWrite);
             f.seek(100);
             f.write(QByteArray(200, '\x7f'));  // the schema page's header
         },
         false, "Error executing SQL.\rError [11]: The database disk image is malformed.\r…", false,
         "Error executing SQL.\rError [11]: The database disk image is malformed.\r…"},
        {"write-protected file",
         [](const WorkDir& d) {
             fixture::createBank(d.bank(), fixture::numberedQuestions(3));
             QFile::setPermissions(d.bank(), QFileDevice::ReadOwner | QFileDevice::ReadOther | QFileDevice::ReadGroup);
         },
         true, "", false,
         "Error executing SQL statement.\rError [8]: Attempt to write a readonly database.\r"
         "\"update tb_test  set userAnswer='' where userAnswer<>''\": attempt to write a readonly database"},
        {"file absent and folder write-protected",
         [](const WorkDir& d) {
             QFile::setPermissions(d.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                 QFileDevice::ExeOther);
         },
         true, "Failed to open database \"…", true, "Failed to open database \"…"},
        {"bank without tb_test",
         [](const WorkDir& d) { fixture::exec(d.bank(), "CREATE TABLE other (id INTEGER)"); }, false, missingTable,
         false, "Error executing SQL.\rError [1]: SQL error or missing database.\r…"},
    };
    auto matches = [](const QString& actual, const QString& expected) {
        if (expected.endsWith(QStringLiteral("…"))) return actual.startsWith(expected.chopped(1));
        return actual == expected;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkDir dir;
        c.prepare(dir);
        std::optional<fixture::AsOrdinaryUser> user;
        if (c.asOrdinaryUser) user.emplace();

        const QString queryError = errorOf([] { QueryBank(kQuery1); });
        if (c.queryError.isEmpty()) EXPECT_EQ(queryError, "<no error>");
        else EXPECT_TRUE(matches(queryError, c.queryError)) << queryError.toStdString();

        QString updateError;
        bool result = true;
        const QString raised = errorOf([&] { result = ClearUserAnswers(&updateError); });
        if (c.updateRaises) {
            EXPECT_TRUE(matches(raised, c.updateError)) << raised.toStdString();
        } else {
            EXPECT_EQ(raised, "<no error>");
            EXPECT_FALSE(result);
            EXPECT_TRUE(matches(updateError, c.updateError)) << updateError.toStdString();
        }
        EXPECT_EQ(sqlite::Connection::liveCount(), 0);
        EXPECT_TRUE(fixture::noHandleOpenOn(dir.bank()));
        user.reset();
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

// A missing bank is not created: every later start would fail on an empty
// file, and a launcher that copies the bundled bank only when none is there
// could never repair it. The message names the full path.
TEST(BankFailures, MissingFileIsNotCreated) {
    WorkDir dir;
    const QString expected = "Failed to open database \"" + dir.bank() + "\" : unable to open database file";
    EXPECT_EQ(errorOf([] { QueryBank(kQuery1); }), expected);
    EXPECT_EQ(errorOf([] { ClearUserAnswers(); }), expected);
    EXPECT_EQ(errorOf([] { SetEasyWrong("1"); }), expected);
    EXPECT_FALSE(QFile::exists(dir.bank()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

TEST(BankFailures, OpenErrorNamesThePath) {
    WorkDir dir;
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);
    QString message;
    {
        fixture::AsOrdinaryUser user;
        message = errorOf([] { ExecBankSQL("update tb_test set easyWrong='Y' where  id=1"); });
    }
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(message, "Failed to open database \"" + dir.bank() + "\" : unable to open database file");
}

// Another program holding the bank past the busy timeout: the call fails
// after waiting that long.
TEST(BankFailures, LockedByAnotherConnection) {
    WorkDir dir;
    fixture::createBank(dir.bank(), fixture::numberedQuestions(3));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dir.bank().toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(errorOf([] { QueryBank(kQuery1); }),
              "Error executing SQL.\rError [5]: The database file is locked.\r"
              "\"select * from tb_test where id= 1\": database is locked");
    EXPECT_GE(waited.elapsed(), sqlite::Connection::kBusyTimeoutMs - 50);
    QString error;
    EXPECT_FALSE(SetEasyWrong("1", &error));
    EXPECT_TRUE(error.contains("Error [5]: The database file is locked")) << error.toStdString();
    EXPECT_EQ(sqlite::Connection::liveCount(), 0);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    // A reserved lock lets readers in but turns the update away.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(QueryBank(kQuery1)->rowCount(), 1);
    EXPECT_FALSE(SetEasyWrong("1", &error));
    EXPECT_TRUE(error.startsWith("Error executing SQL statement.\rError [5]")) << error.toStdString();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(fixture::readText(dir.bank(), "select easyWrong from tb_test where id=1"), QString(""));
    EXPECT_TRUE(fixture::exclusiveLockFree(dir.bank()));
}

// A lock that another program holds only for a moment is waited out.
TEST(BankFailures, AMomentaryLockIsWaitedOut) {
    WorkDir dir;
    fixture::createBank(dir.bank(), fixture::numberedQuestions(3));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dir.bank().toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    QElapsedTimer waited;
    waited.start();
    QString error;
    const bool stored = SetEasyWrong("2", &error);
    const qint64 ms = waited.elapsed();
    release.join();
    sqlite3_close(other);
    EXPECT_TRUE(stored) << error.toStdString();
    EXPECT_GE(ms, 250);
    EXPECT_LT(ms, sqlite::Connection::kBusyTimeoutMs);
    EXPECT_EQ(fixture::readText(dir.bank(), "select easyWrong from tb_test where id=2"), QString("Y"));
}

// An error of the bank keeps the access layer's text as its message and
// carries the learner's words before it.
TEST(BankFailures, ErrorsCarryTheLearnersWordsBeforeTheDatabasesText) {
    WorkDir dir;
    auto leadOf = [](const std::function<void()>& call) -> std::pair<QString, QString> {
        try {
            call();
        } catch (const AppError& e) {
            return {e.lead(), e.message()};
        }
        return {};
    };
    const QString openFailed = "Failed to open database \"" + dir.bank() + "\" : unable to open database file";
    EXPECT_EQ(leadOf([] { QueryBank(kQuery1); }), std::make_pair("找不到题库文件：" + dir.bank(), openFailed));
    EXPECT_EQ(leadOf([] { SetEasyWrong("1"); }), std::make_pair("找不到题库文件：" + dir.bank(), openFailed));
    { QFile empty(dir.bank()); ASSERT_TRUE(empty.open(QIODevice::WriteOnly)); }
    EXPECT_EQ(leadOf([] { QueryBank(kQuery1); }).first, "题库文件是空的（0字节），里面没有题目：" + dir.bank());
    EXPECT_EQ(QFileInfo(dir.bank()).size(), 0);
    QFile::remove(dir.bank());
    fixture::createBank(dir.bank(), fixture::numberedQuestions(1));
    const auto row = QueryBank(kQuery1);
    EXPECT_EQ(leadOf([&] { bankText(*row, "explain"); }),
              std::make_pair("题库的题目表中缺少“explain”这一列：" + dir.bank(),
                             QStringLiteral("Field not found in dataset: explain")));
}

// Whether the bank takes a write is found out without changing it: the
// file's bytes stay, no journal is left, and every kind of refusal shows,
// also where the program has nothing to blank.
TEST(BankWrites, TheCheckFindsEveryRefusalAndLeavesTheBankAsItWas) {
    struct Case {
        const char* name;
        QString reason;  // empty: the bank takes writes
    };
    const std::vector<Case> cases = {
        {"writable", ""},
        {"write-protected file", QStringLiteral("题库文件是只读的。")},
        {"write-protected folder",
         QStringLiteral("题库所在的文件夹是只读的，改动题库时要在那里建立的临时文件建不起来。")},
        {"held by another program", QStringLiteral("题库正被另一个程序占用。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkDir dir;
        fixture::createBank(dir.bank(), fixture::numberedQuestions(3));
        const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther | QFileDevice::WriteOther;
        QFile::setPermissions(dir.bank(), c.name == std::string("write-protected file")
                                              ? QFileDevice::ReadOwner | QFileDevice::ReadOther
                                              : all);
        const auto readable = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;
        QFile::setPermissions(dir.path(), c.name == std::string("write-protected folder")
                                              ? readable
                                              : readable | QFileDevice::WriteOwner | QFileDevice::WriteOther);
        sqlite3* other = nullptr;
        if (c.name == std::string("held by another program")) {
            sqlite3_open(dir.bank().toUtf8().constData(), &other);
            sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        }
        QFile file(dir.bank());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        QString error = QStringLiteral("not set");
        bool takes = false;
        {
            fixture::AsOrdinaryUser user;
            takes = bankTakesWrites(&error);
            EXPECT_EQ(takes ? QString() : notWritableReason(error), c.reason) << error.toStdString();
        }
        EXPECT_EQ(takes, c.reason.isEmpty());
        EXPECT_EQ(error.isEmpty(), takes);
        if (other) {
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        }
        file.seek(0);
        EXPECT_EQ(file.readAll(), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"drv2013.db"});
        EXPECT_EQ(sqlite::Connection::liveCount(), 0);
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

// The reasons of refusals that a test cannot bring about on this machine,
// from the texts the bank's procedures give for them.
TEST(BankWrites, EachReasonInTheLearnersWords) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"Error executing SQL statement.\rError [13]: Insertion failed because database is full.\r\"…\": database or "
         "disk is full",
         QStringLiteral("磁盘已满，题库写不进去。")},
        {"Error executing SQL statement.\rError [10]: Some kind of disk I/O error occurred.\r\"…\": disk I/O error",
         QStringLiteral("读写题库所在的磁盘时出错。")},
        {"Error executing SQL statement.\rError [14]: Unable to open the database file.\r\"…\": unable to open "
         "database file",
         QStringLiteral("没有写入题库所在文件夹的权限。")},
        {QStringLiteral("题库中没有这道题，没有改动任何一行。"), QStringLiteral("题库不接受改动。")},
    };
    for (const auto& [error, reason] : cases) EXPECT_EQ(notWritableReason(error), reason) << error.toStdString();
}
