// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Editions of the bank: a learner's bank of an older edition takes the
// bundled edition's questions and keeps its wrong-question book by id; in
// every other case nothing in the learner's folder is written.
#include "sqlite/Connection.h"
#include "store/BankEdition.h"
#include "support/FixtureBank.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

using bankedition::Result;
using Outcome = bankedition::Result::Outcome;

namespace {

// Everything about a file that a write would change.
struct FileState {
    QByteArray bytes;
    ino_t inode = 0;
    qint64 modifiedNs = 0;
    bool operator==(const FileState&) const = default;
};

void PrintTo(const FileState& s, std::ostream* out) {
    *out << s.bytes.size() << " bytes, inode " << s.inode << ", modified " << s.modifiedNs << " ns";
}

FileState stateOf(const QString& path) {
    FileState s;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) s.bytes = f.readAll();
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        s.inode = st.st_ino;
        s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
    return s;
}

// The folder's files and folders, hidden ones too, by name.
std::string entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name).join(' ').toStdString();
}

QString book(const QString& bank) {
    return fixture::readText(bank, "select group_concat(id) from (select id from tb_test where easyWrong='Y' order by id)")
        .value_or(QString());
}

int edition(const QString& bank) { return fixture::readText(bank, "PRAGMA user_version")->toInt(); }

// A first-edition bank (no mark, the bank's first columns only) of ten
// questions, three of them in the book, one answered; and beside it the
// program's own store.
void firstEdition(const QString& bank) {
    auto rows = fixture::numberedQuestions(10);
    for (int id : {2, 5, 9}) rows[id - 1].easyWrong = QStringLiteral("Y");
    rows[0].userAnswer = QStringLiteral("C");
    fixture::createBank(bank, rows);
}

// The second edition as the builder makes it: the further columns and the
// index of answered questions, new texts for questions 1 to 8, questions 9
// and 10 gone.
const QString kAnsweredIndex = QStringLiteral("CREATE INDEX tb_test_answered ON tb_test (id) WHERE userAnswer<>''");

void secondEdition(const QString& bank, int mark = 2) {
    auto rows = fixture::numberedQuestions(8);
    for (auto& q : rows) q.question = QStringLiteral("第二版第%1题").arg(q.id);
    fixture::createBank(bank, rows, fixture::kSchemaWithExtras);
    fixture::exec(bank, kAnsweredIndex);
    fixture::exec(bank, QStringLiteral("update tb_test set chapter=1, topics='通行规则', explain='说明', source='条例'; "
                                       "PRAGMA user_version=%1").arg(mark));
}

class BankEdition : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(dir.path()).mkdir("shipped");
        fixture::exec(history, "CREATE TABLE answer_record (id INTEGER PRIMARY KEY, question_id INTEGER); "
                               "INSERT INTO answer_record (question_id) VALUES (9), (2)");
    }
    Result upgrade() { return bankedition::upgrade(dir.bank(), bundled); }

    fixture::WorkDir dir;
    const QString bundled = dir.file("shipped/drv2013.db");
    const QString history = dir.file("velomark-progress.db");
};

}  // namespace

TEST_F(BankEdition, AFirstEditionBankTakesTheNewQuestionsAndKeepsItsBook) {
    firstEdition(dir.bank());
    secondEdition(bundled);
    const FileState before = stateOf(dir.bank());
    const FileState historyBefore = stateOf(history);
    const FileState bundledBefore = stateOf(bundled);

    const Result result = upgrade();
    EXPECT_EQ(result.outcome, Outcome::Upgraded);
    EXPECT_EQ(result.learnerEdition, 1);
    EXPECT_EQ(result.bundledEdition, 2);
    EXPECT_EQ(result.kept, 2);
    EXPECT_EQ(result.dropped, 1);
    EXPECT_EQ(bankedition::noteFor(result),
              QStringLiteral("题库已更新到第2版，错题本已保留（2题）。错题本中有1题在新版题库中已经没有了，已从错题本中去掉。"));

    // The new questions, with the columns the new edition has, and the book
    // on the questions that are still there; the same file as before.
    EXPECT_EQ(edition(dir.bank()), 2);
    EXPECT_EQ(fixture::readText(dir.bank(), "select count(*) from tb_test"), QString("8"));
    EXPECT_EQ(fixture::readText(dir.bank(), "select question from tb_test where id=5"), QStringLiteral("第二版第5题"));
    EXPECT_EQ(fixture::readText(dir.bank(), "select topics from tb_test where id=5"), QStringLiteral("通行规则"));
    EXPECT_EQ(book(dir.bank()), "2,5");
    EXPECT_EQ(fixture::readText(dir.bank(), "select group_concat(sql) from sqlite_master where type='index'"),
              kAnsweredIndex);
    EXPECT_EQ(fixture::readText(dir.bank(), "pragma integrity_check"), QString("ok"));
    EXPECT_EQ(stateOf(dir.bank()).inode, before.inode);

    // The old bank, whole, as its edition's backup; the history and the
    // bundled bank as they were; nothing else left in the folder.
    ASSERT_EQ(result.backup, dir.file("drv2013.db.edition1.bak"));
    EXPECT_EQ(edition(result.backup), 0);
    EXPECT_EQ(book(result.backup), "2,5,9");
    EXPECT_EQ(fixture::readText(result.backup, "select question from tb_test where id=5"), QStringLiteral("第5题的题干"));
    EXPECT_EQ(stateOf(history), historyBefore);
    EXPECT_EQ(stateOf(bundled), bundledBefore);
    EXPECT_EQ(entries(dir.path()), "drv2013.db drv2013.db.edition1.bak shipped velomark-progress.db");
    EXPECT_EQ(sqlite::Connection::liveCount(), 0);

    // The next start finds the same edition and does nothing.
    const FileState upgraded = stateOf(dir.bank());
    EXPECT_EQ(upgrade().outcome, Outcome::Current);
    EXPECT_EQ(stateOf(dir.bank()), upgraded);
}

// Unless the bundled edition is newer and both banks can be read, the
// learner's folder is left exactly as it was: no byte, no time, no file.
TEST_F(BankEdition, NothingIsWrittenUnlessTheBundledEditionIsNewer) {
    const struct {
        const char* name;
        void (*learner)(const QString&);
        void (*shipped)(const QString&);
        Outcome outcome;
    } cases[] = {
        {"same edition", [](const QString& b) { secondEdition(b); }, [](const QString& b) { secondEdition(b); },
         Outcome::Current},
        {"no mark on either", firstEdition, firstEdition, Outcome::Current},
        {"learner's bank newer", [](const QString& b) { secondEdition(b, 3); }, [](const QString& b) { secondEdition(b); },
         Outcome::LearnerNewer},
        {"learner's bank damaged",
         [](const QString& b) {
             firstEdition(b);
             QFile f(b);
             f.open(QIODevice::ReadWrite);
             f.seek(4096 + 8);
             f.write(QByteArray(2048, '\x5a'));  // over the questions' page: the schema still reads
         },
         [](const QString& b) { secondEdition(b); }, Outcome::LearnerUnusable},
        {"learner's file not a bank", [](const QString& b) { fixture::exec(b, "CREATE TABLE notes (text TEXT)"); },
         [](const QString& b) { secondEdition(b); }, Outcome::LearnerUnusable},
        {"learner's file not SQLite",
         [](const QString& b) {
             QFile f(b);
             f.open(QIODevice::WriteOnly);
             f.write(QByteArray(8192, 'x'));
         },
         [](const QString& b) { secondEdition(b); }, Outcome::LearnerUnusable},
        {"no bundled bank", firstEdition, [](const QString&) {}, Outcome::BundledUnusable},
        {"bundled file not a bank", firstEdition, [](const QString& b) { fixture::exec(b, "CREATE TABLE notes (text TEXT)"); },
         Outcome::BundledUnusable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::WorkDir folder;
        QDir(folder.path()).mkdir("shipped");
        const QString shipped = folder.file("shipped/drv2013.db");
        c.learner(folder.bank());
        c.shipped(shipped);
        const FileState before = stateOf(folder.bank());
        const std::string listed = entries(folder.path());

        const Result result = bankedition::upgrade(folder.bank(), shipped);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_TRUE(bankedition::noteFor(result).isEmpty());
        EXPECT_EQ(stateOf(folder.bank()), before);
        EXPECT_EQ(entries(folder.path()), listed);
        EXPECT_EQ(sqlite::Connection::liveCount(), 0);
    }
}

// A bank that takes no write keeps its edition and its book, and no backup
// is left behind; the learner is told why.
TEST(BankEditionFailures, ABankThatTakesNoWriteStaysAsItIsAndTheLearnerIsTold) {
    const QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                         QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadOther;
    const struct {
        const char* name;
        QFileDevice::Permissions file, folder;
        bool held;  // another program holds the bank
        const char* reason;
    } cases[] = {
        {"write-protected file", readOnly, all, false, "readonly database"},
        {"folder that takes no file", all, readOnly | QFileDevice::ExeOwner | QFileDevice::ExeOther, false,
         "readonly database"},
        {"held by another program", all, all, true, "database is locked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::WorkDir dir;
        firstEdition(dir.bank());
        fixture::WorkDir other;
        secondEdition(other.bank());
        sqlite3* holder = nullptr;
        if (c.held) {
            ASSERT_EQ(sqlite3_open(dir.bank().toUtf8().constData(), &holder), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        QFile::setPermissions(dir.bank(), c.file);
        QFile::setPermissions(dir.path(), c.folder);
        const FileState before = stateOf(dir.bank());
        const std::string listed = entries(dir.path());
        Result result;
        {
            fixture::AsOrdinaryUser user;
            result = bankedition::upgrade(dir.bank(), other.bank());
        }
        sqlite3_close(holder);
        QFile::setPermissions(dir.path(), all);
        EXPECT_EQ(result.outcome, Outcome::Failed);
        EXPECT_TRUE(bankedition::noteFor(result).startsWith(
            QStringLiteral("题库没能更新到第2版，仍是第1版，错题本没有改动。\r")))
            << bankedition::noteFor(result).toStdString();
        EXPECT_TRUE(result.detail.contains(QLatin1String(c.reason))) << result.detail.toStdString();
        EXPECT_EQ(stateOf(dir.bank()), before);
        EXPECT_EQ(entries(dir.path()), listed);
    }
}

// Each upgrade keeps the bank it replaces; of the older backups only the
// newest stays, so the folder holds two at most.
TEST_F(BankEdition, OnlyTheTwoNewestBackupsStay) {
    secondEdition(dir.bank(), 3);
    fixture::exec(dir.bank(), "update tb_test set easyWrong='Y' where id=4");
    secondEdition(bundled, 4);
    for (int old : {1, 2}) QFile(dir.file(QStringLiteral("drv2013.db.edition%1.bak").arg(old))).open(QIODevice::WriteOnly);

    EXPECT_EQ(upgrade().outcome, Outcome::Upgraded);
    EXPECT_EQ(entries(dir.path()),
              "drv2013.db drv2013.db.edition2.bak drv2013.db.edition3.bak shipped velomark-progress.db");
    EXPECT_EQ(book(dir.file("drv2013.db.edition3.bak")), "4");
    EXPECT_EQ(book(dir.bank()), "4");
    EXPECT_EQ(edition(dir.bank()), 4);
}
