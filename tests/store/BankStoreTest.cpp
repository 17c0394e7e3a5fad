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
#include "store/Questions.h"
#include "store/SQLiteHelper.h"
#include "support/ErrorOf.h"
#include "support/FixtureBank.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <thread>

using fixture::WorkDir;

using fixture::errorOf;

namespace {

// Showing question 1: the query, and its whole result read.
void readQuestionOne() { (void)store::readQuestion(QStringLiteral("1")); }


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
    const auto five = QueryBank("select * from tb_test where id= ?1", {5});
    ASSERT_EQ(five->rowCount(), 1);
    EXPECT_EQ(five->valueAsText(five->columnIndex("question")), QStringLiteral("第5题的题干"));
    const auto none = QueryBank("select * from tb_test where id= ?1", {50});
    EXPECT_EQ(none->rowCount(), 0);
    EXPECT_EQ(errorOf([&] { none->columnIndex("testType"); }), "Field testType Not found. Empty dataset");
    // The question display's own reading: the row, or nothing without one.
    const std::optional<store::QuestionRow> row = store::readQuestion("5");
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->text("QUESTION"), QStringLiteral("第5题的题干"));
    EXPECT_EQ(row->optionalText("explain"), QString());  // a column older banks lack
    EXPECT_FALSE(store::readQuestion("50").has_value());
    expectReleased();
}

TEST_F(BankStore, AnswersTravelAsGbkAndCompareEqualToTheBanksAnswer) {
    UpdateError error{UpdateError::Kind::Other, "untouched"};
    ASSERT_TRUE(store::storeAnswer("2", QStringLiteral("对"), &error));
    EXPECT_TRUE(error.message.isEmpty());
    EXPECT_EQ(fixture::readBytes(dir.bank(), "select userAnswer from tb_test where id=2"), QByteArray("\xB6\xD4"));
    ASSERT_TRUE(store::storeAnswer("4", QStringLiteral("错")));
    EXPECT_EQ(fixture::readBytes(dir.bank(), "select userAnswer from tb_test where id=4"), QByteArray("\xB4\xED"));
    const auto t = store::readQuestion("2");
    EXPECT_EQ(t->text("userAnswer"), QStringLiteral("对"));
    EXPECT_EQ(t->text("userAnswer"), t->text("Answer"));

    // An answer stored as UTF-8 bytes never equals the learner's answer.
    fixture::exec(dir.bank(), "update tb_test set Answer=CAST(x'E5AFB9' AS TEXT) where id=2");
    EXPECT_NE(store::readQuestion("2")->text("Answer"), QStringLiteral("对"));
    expectReleased();
}

// The answer and the ids reach the statement as bound values: a text that
// would end a quoted literal is stored as it is, and changes nothing else.
TEST_F(BankStore, AnAnswerIsStoredAsItIsAndReachesOnlyItsQuestion) {
    const QString hostile = QStringLiteral("B' where 1=1; --");
    ASSERT_TRUE(store::storeAnswer("3", hostile));
    EXPECT_EQ(column("userAnswer", 3), hostile);
    for (int id : {1, 2, 4, 5, 6}) EXPECT_EQ(column("userAnswer", id), QString()) << id;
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
    EXPECT_TRUE(ExecBankSQL("update tb_test set userAnswer='A' where id=?1", {999}));
    EXPECT_TRUE(ClearUserAnswers());
    // An update of one question that reaches no question fails, with a reason.
    UpdateError error;
    EXPECT_FALSE(store::storeAnswer("999", "A", &error));
    EXPECT_EQ(error.kind, UpdateError::Kind::NoQuestion);
    EXPECT_EQ(error.message, QStringLiteral("题库中没有这道题，没有改动任何一行。"));
    error = {};
    EXPECT_FALSE(SetEasyWrong("999", &error));
    EXPECT_EQ(error.message, QStringLiteral("题库中没有这道题，没有改动任何一行。"));
    EXPECT_FALSE(ClearEasyWrong("999", &error));
    // Setting a value the row already has still reaches the row: success.
    EXPECT_TRUE(SetEasyWrong("4", &error));
    EXPECT_TRUE(SetEasyWrong("4", &error));
    EXPECT_TRUE(error.message.isEmpty());
    // A statement the bank rejects.
    EXPECT_FALSE(ExecQuestionUpdate("update tb_test set easyWrong='Y' where  id=", {}, &error));
    EXPECT_EQ(error.kind, UpdateError::Kind::Other);
    EXPECT_EQ(error.message,
              "Error executing SQL.\rError [1]: SQL error or missing database.\r"
              "\"update tb_test set easyWrong='Y' where  id=\": incomplete input");
    for (int id = 1; id <= 6; ++id) EXPECT_EQ(column("easyWrong", id), QString(id == 4 ? "Y" : "")) << id;
    expectReleased();
}

// A visit's statements share the connection its first statement opened; it
// holds nothing between them, so another program sees each write at once;
// an inner visit uses the outer one's; the connection goes with the visit.
TEST_F(BankStore, AVisitsStatementsShareOneConnection) {
    {
        const BankVisit visit;
        EXPECT_EQ(sqlite::Connection::liveCount(), 0);  // opened by the first statement, not before
        readQuestionOne();
        EXPECT_EQ(sqlite::Connection::liveCount(), 1);
        EXPECT_TRUE(ExecBankSQL("update tb_test set userAnswer='A' where id=?1", {2}));
        EXPECT_EQ(column("userAnswer", 2), QString("A"));
        EXPECT_TRUE(fixture::exclusiveLockFree(dir.bank()));
        EXPECT_TRUE(clearAnswersTakingWrites());
        {
            const BankVisit inner;
            readQuestionOne();
        }
        EXPECT_EQ(sqlite::Connection::liveCount(), 1);
        EXPECT_EQ(column("userAnswer", 2), QString(""));
    }
    expectReleased();
}

TEST(BankFailures, AVisitWhoseOpenFailedOpensAtTheNextStatement) {
    WorkDir dir;
    const BankVisit visit;
    EXPECT_EQ(errorOf(readQuestionOne),
              "Failed to open database \"" + dir.bank() + "\" : unable to open database file");
    EXPECT_EQ(sqlite::Connection::liveCount(), 0);
    fixture::createBank(dir.bank(), fixture::numberedQuestions(2));
    EXPECT_TRUE(store::readQuestion(QStringLiteral("2")).has_value());
    EXPECT_EQ(sqlite::Connection::liveCount(), 1);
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
        const QString refused = QStringLiteral("题目编号“%1”不是整数，没有用它查询或改动题库。").arg(id);
        EXPECT_EQ(errorOf([&] { ClearEasyWrong(id); }), refused);
        EXPECT_EQ(errorOf([&] { SetEasyWrong(id); }), refused);
        EXPECT_EQ(errorOf([&] { store::storeAnswer(id, "A"); }), refused);
        EXPECT_EQ(errorOf([&] { store::readQuestion(id); }), refused);
    }
    EXPECT_EQ(fixture::readText(dir.bank(), "select count(*) from tb_test where easyWrong='Y'"), QString("6"));
    // The statements keep their text: a whole-number id still works.
    EXPECT_TRUE(ClearEasyWrong("2"));
    EXPECT_EQ(fixture::readText(dir.bank(), "select count(*) from tb_test where easyWrong='Y'"), QString("5"));
}

// What each kind of broken or unreachable bank leads to: the query's error
// with the learner's words before it, the update's result and error, and
// nothing left open.
TEST(BankFailures, EachSituationHasItsMessage) {
    struct Case {
        const char* name;
        std::function<void(const WorkDir&)> prepare;
        bool asOrdinaryUser;
        QString queryError;   // exact, or a prefix ending in "…"
        QString queryLead;    // %1 the bank's path
        bool updateRaises;    // the open error reaches the caller of the update
        QString updateError;  // exact, or a prefix ending in "…"
        UpdateError::Kind updateKind;
    };
    const QString missingTable = "Error executing SQL.\rError [1]: SQL error or missing database.\r"
                                 "\"select * from tb_test where id= 1\": no such table: tb_test";
    const std::vector<Case> cases = {
        {"missing file", [](const WorkDir&) {}, false, "Failed to open database \"…", "找不到题库文件：%1", true,
         "Failed to open database \"…", UpdateError::Kind::Other},
        {"not a database",
         [](const WorkDir& d) {
             QFile f(d.bank());
             f.open(QIODevice::WriteOnly);
             f.write(QByteArray(4096, 'x'));
         },
         false,
         "Error executing SQL.\rError [26]: File opened that is not a database file.\r"
         "\"select * from tb_test where id= 1\": file is not a database",
         "题库文件已损坏，或者不是题库：%1", false,
         "Error executing SQL.\rError [26]: File opened that is not a database file.\r…", UpdateError::Kind::Other},
        {"damaged file",
         [](const WorkDir& d) {
             fixture::createBank(d.bank(), fixture::numberedQuestions(3));
             QFile f(d.bank());
             f.open(QIODevice::ReadWrite);
             f.seek(100);
             f.write(QByteArray(200, '\x7f'));  // the schema page's header
         },
         false, "Error executing SQL.\rError [11]: The database disk image is malformed.\r…",
         "题库文件已损坏，或者不是题库：%1", false,
         "Error executing SQL.\rError [11]: The database disk image is malformed.\r…", UpdateError::Kind::Other},
        {"write-protected file",
         [](const WorkDir& d) {
             fixture::createBank(d.bank(), fixture::numberedQuestions(3));
             QFile::setPermissions(d.bank(), QFileDevice::ReadOwner | QFileDevice::ReadOther | QFileDevice::ReadGroup);
         },
         true, "", "", false,
         "Error executing SQL statement.\rError [8]: Attempt to write a readonly database.\r"
         "\"update tb_test  set userAnswer='' where userAnswer<>''\": attempt to write a readonly database",
         UpdateError::Kind::ReadOnly},
        {"file absent and folder write-protected",
         [](const WorkDir& d) {
             QFile::setPermissions(d.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                 QFileDevice::ExeOther);
         },
         true, "Failed to open database \"…", "找不到题库文件：%1", true, "Failed to open database \"…",
         UpdateError::Kind::Other},
        {"bank without tb_test",
         [](const WorkDir& d) { fixture::exec(d.bank(), "CREATE TABLE other (id INTEGER)"); }, false, missingTable,
         "题库文件中没有题目表：%1", false, "Error executing SQL.\rError [1]: SQL error or missing database.\r…",
         UpdateError::Kind::Other},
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

        QString queryError = "<no error>";
        QString queryLead;
        try {
            readQuestionOne();
        } catch (const AppError& e) {
            queryError = e.message();
            queryLead = e.lead();
        }
        if (c.queryError.isEmpty()) EXPECT_EQ(queryError, "<no error>");
        else EXPECT_TRUE(matches(queryError, c.queryError)) << queryError.toStdString();
        EXPECT_EQ(queryLead, QString(c.queryLead).arg(dir.bank()));

        UpdateError updateError;
        bool result = true;
        const QString raised = errorOf([&] { result = ClearUserAnswers(&updateError); });
        if (c.updateRaises) {
            EXPECT_TRUE(matches(raised, c.updateError)) << raised.toStdString();
        } else {
            EXPECT_EQ(raised, "<no error>");
            EXPECT_FALSE(result);
            EXPECT_TRUE(matches(updateError.message, c.updateError)) << updateError.message.toStdString();
            EXPECT_EQ(updateError.kind, c.updateKind);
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
    EXPECT_EQ(errorOf(readQuestionOne), expected);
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
        message = errorOf([] { SetEasyWrong("1"); });
    }
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(message, "Failed to open database \"" + dir.bank() + "\" : unable to open database file");
}

// Another program holding the bank past the busy timeout: the call fails
// after waiting that long.
TEST(BankFailures, LockedByAnotherConnection) {
    WorkDir dir;
    fixture::createBank(dir.bank(), fixture::numberedQuestions(3));
    std::optional<fixture::LockHolder> other;
    other.emplace(dir.bank(), fixture::LockHolder::Lock::Exclusive);

    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(errorOf(readQuestionOne),
              "Error executing SQL.\rError [5]: The database file is locked.\r"
              "\"select * from tb_test where id= 1\": database is locked");
    EXPECT_GE(waited.elapsed(), sqlite::Connection::kBusyTimeoutMs - 50);
    UpdateError error;
    EXPECT_FALSE(SetEasyWrong("1", &error));
    EXPECT_EQ(error.kind, UpdateError::Kind::Locked);
    EXPECT_TRUE(error.message.contains("Error [5]: The database file is locked")) << error.message.toStdString();
    EXPECT_EQ(sqlite::Connection::liveCount(), 0);

    // A reserved lock lets readers in but turns the update away.
    other.emplace(dir.bank(), fixture::LockHolder::Lock::Reserved);
    EXPECT_TRUE(store::readQuestion("1").has_value());
    EXPECT_FALSE(SetEasyWrong("1", &error));
    EXPECT_EQ(error.kind, UpdateError::Kind::Locked);
    EXPECT_TRUE(error.message.startsWith("Error executing SQL statement.\rError [5]")) << error.message.toStdString();
    other.reset();
    EXPECT_EQ(fixture::readText(dir.bank(), "select easyWrong from tb_test where id=1"), QString(""));
    EXPECT_TRUE(fixture::exclusiveLockFree(dir.bank()));
}

// A lock that another program holds only for a moment is waited out.
TEST(BankFailures, AMomentaryLockIsWaitedOut) {
    WorkDir dir;
    fixture::createBank(dir.bank(), fixture::numberedQuestions(3));
    fixture::LockHolder other(dir.bank(), fixture::LockHolder::Lock::Exclusive);
    std::thread release([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.release();
    });
    QElapsedTimer waited;
    waited.start();
    UpdateError error;
    const bool stored = SetEasyWrong("2", &error);
    const qint64 ms = waited.elapsed();
    release.join();
    EXPECT_TRUE(stored) << error.message.toStdString();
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
    EXPECT_EQ(leadOf(readQuestionOne), std::make_pair("找不到题库文件：" + dir.bank(), openFailed));
    EXPECT_EQ(leadOf([] { SetEasyWrong("1"); }), std::make_pair("找不到题库文件：" + dir.bank(), openFailed));
    { QFile empty(dir.bank()); ASSERT_TRUE(empty.open(QIODevice::WriteOnly)); }
    EXPECT_EQ(leadOf(readQuestionOne).first, "题库文件是空的（0字节），里面没有题目：" + dir.bank());
    EXPECT_EQ(QFileInfo(dir.bank()).size(), 0);
    QFile::remove(dir.bank());
    fixture::createBank(dir.bank(), fixture::numberedQuestions(1));
    const auto row = store::readQuestion("1");
    EXPECT_EQ(leadOf([&] { row->text("explain"); }),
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
        std::optional<fixture::LockHolder> other;
        if (c.name == std::string("held by another program"))
            other.emplace(dir.bank(), fixture::LockHolder::Lock::Reserved);
        QFile file(dir.bank());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        UpdateError error{UpdateError::Kind::Other, QStringLiteral("not set")};
        bool takes = false;
        {
            fixture::AsOrdinaryUser user;
            takes = bankTakesWrites(&error);
            EXPECT_EQ(takes ? QString() : notWritableReason(error), c.reason) << error.message.toStdString();
        }
        EXPECT_EQ(takes, c.reason.isEmpty());
        EXPECT_EQ(error.message.isEmpty(), takes);
        other.reset();
        file.seek(0);
        EXPECT_EQ(file.readAll(), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"drv2013.db"});
        EXPECT_EQ(sqlite::Connection::liveCount(), 0);
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

// Blanking at a start and the check share one connection: the check runs
// when the blanking changed nothing, and a refusal of either shows.
TEST(BankWrites, BlankingAndTheCheckTogether) {
    struct Case {
        const char* name;
        bool stored;     // question 2 holds an answer before
        bool readOnly;   // the file is write-protected
        bool closed;     // the folder is write-protected: no journal can be made
        bool held;       // another program holds a lock that keeps writers out
        QString reason;  // empty: blanked and the bank takes writes
    };
    const QString readOnly = QStringLiteral("题库文件是只读的。");
    const QString held = QStringLiteral("题库正被另一个程序占用。");
    const QString closed = QStringLiteral("题库所在的文件夹是只读的，改动题库时要在那里建立的临时文件建不起来。");
    const std::vector<Case> cases = {
        {"an answer to blank", true, false, false, false, ""},
        {"nothing to blank", false, false, false, false, ""},
        {"write-protected, an answer to blank", true, true, false, false, readOnly},
        {"write-protected, nothing to blank", false, true, false, false, readOnly},
        // A blanking that changes nothing needs no journal: the check finds it.
        {"folder write-protected, nothing to blank", false, false, true, false, closed},
        {"folder write-protected, an answer to blank", true, false, true, false, closed},
        {"held, nothing to blank", false, false, false, true, held},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkDir dir;
        fixture::createBank(dir.bank(), fixture::numberedQuestions(3));
        if (c.stored) fixture::exec(dir.bank(), "update tb_test set userAnswer='B' where id=2");
        const auto readable = QFileDevice::ReadOwner | QFileDevice::ReadOther;
        const auto writable = QFileDevice::WriteOwner | QFileDevice::WriteOther;
        const auto enter = QFileDevice::ExeOwner | QFileDevice::ExeOther;
        QFile::setPermissions(dir.bank(), c.readOnly ? readable : readable | writable);
        QFile::setPermissions(dir.path(), c.closed ? readable | enter : readable | writable | enter);
        std::optional<fixture::LockHolder> other;
        if (c.held) other.emplace(dir.bank(), fixture::LockHolder::Lock::Reserved);
        UpdateError error{UpdateError::Kind::Other, QStringLiteral("not set")};
        bool done = false;
        {
            fixture::AsOrdinaryUser user;
            done = clearAnswersTakingWrites(&error);
            EXPECT_EQ(done ? QString() : notWritableReason(error), c.reason) << error.message.toStdString();
        }
        other.reset();
        EXPECT_EQ(error.message.isEmpty(), done);
        EXPECT_EQ(fixture::readText(dir.bank(), "select userAnswer from tb_test where id=2"),
                  c.stored && !done ? QString("B") : QString());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"drv2013.db"});
        EXPECT_EQ(sqlite::Connection::liveCount(), 0);
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

// The reasons of refusals that a test cannot bring about on this machine,
// told apart by SQLite's result code: the message plays no part, so it says
// nothing here.
TEST(BankWrites, EachReasonInTheLearnersWords) {
    const struct {
        int code;
        int extendedCode;
        const char* reason;
    } cases[] = {
        {13, 13, "磁盘已满，题库写不进去。"},
        {10, 10 | (4 << 8), "读写题库所在的磁盘时出错。"},
        {14, 14, "没有写入题库所在文件夹的权限。"},
        {3, 3, "没有写入题库所在文件夹的权限。"},
        {5, 5, "题库正被另一个程序占用。"},
        {6, 6, "题库正被另一个程序占用。"},
        {1, 1, "题库不接受改动。"},
        {19, 19 | (5 << 8), "题库不接受改动。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(notWritableReason(UpdateError::of(sqlite::DbError(QStringLiteral("-"), c.code, c.extendedCode))),
                  QString::fromUtf8(c.reason))
            << c.code;
    EXPECT_EQ(notWritableReason(UpdateError::noQuestion()), QStringLiteral("题库不接受改动。"));
}
