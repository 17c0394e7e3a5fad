// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Answers survive the program's sudden death: the main window answers
// questions on a copy of the built bank and is killed with SIGKILL at random
// moments. After every kill the bank and the program's own store must pass
// SQLite's integrity check; the bank must hold exactly the answers whose
// handler had returned, and the history every one of them in order, give or
// take the one answer that was being stored at the moment of the kill.
#include "core/CodePage.h"
#include "crash/Child.h"
#include "support/FixtureBank.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <sqlite3.h>
#include <thread>

namespace {

using crash::Child;
using crash::Clock;
using Answers = std::map<int, QByteArray>;  // question id -> stored answer bytes
using Given = std::vector<std::pair<int, QByteArray>>;  // answers in the order given

QByteArray storedForm(const QByteArray& code) {
    if (code == "T") return codepage::encode(QStringLiteral("对"));
    if (code == "F") return codepage::encode(QStringLiteral("错"));
    return code;
}

// A database file read directly with SQLite.
struct File {
    explicit File(const QString& path) {
        if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK) throw std::runtime_error("open");
    }
    ~File() { sqlite3_close(db); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    QByteArray integrity() const {
        QByteArray out;
        forEachRow("pragma integrity_check", [&](sqlite3_stmt* s) { out += text(s, 0); });
        return out;
    }
    // The bank's stored answers.
    Answers answers() const {
        Answers out;
        forEachRow("select id, userAnswer from tb_test where userAnswer<>''",
                   [&](sqlite3_stmt* s) { out[sqlite3_column_int(s, 0)] = text(s, 1); });
        return out;
    }
    // The program's store: the history of answers, oldest first.
    Given history() const {
        Given out;
        forEachRow("select question_id, answer from answer_record order by id",
                   [&](sqlite3_stmt* s) { out.emplace_back(sqlite3_column_int(s, 0), text(s, 1)); });
        return out;
    }

private:
    static QByteArray text(sqlite3_stmt* s, int column) {
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(s, column)), sqlite3_column_bytes(s, column));
    }
    template <class F>
    void forEachRow(const char* sql, F&& row) const {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
        while (sqlite3_step(s) == SQLITE_ROW) row(s);
        sqlite3_finalize(s);
    }
    sqlite3* db = nullptr;
};

// What one run of the child reported before it died.
struct Report {
    bool ready = false;
    Answers done;                                   // the latest returned answer per question
    Given given;                                    // every returned answer, in order
    std::optional<std::pair<int, QByteArray>> open;  // begun, not returned
    int answers = 0;
};

Report parse(const QByteArray& output) {
    Report r;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (line == "ready") r.ready = true;
        else if (f.size() == 3 && f[0] == "begin") r.open = std::make_pair(f[1].toInt(), storedForm(f[2]));
        else if (f.size() == 3 && f[0] == "done") {
            r.done[f[1].toInt()] = storedForm(f[2]);
            r.given.emplace_back(f[1].toInt(), storedForm(f[2]));
            r.open.reset();
            ++r.answers;
        }
    }
    return r;
}

TEST(CrashSafety, EveryReturnedAnswerSurvivesAKillAtAnyMoment) {
    const int runs = qEnvironmentVariableIsSet("VELOMARK_CRASH_RUNS") ? qEnvironmentVariableIntValue("VELOMARK_CRASH_RUNS")
                                                                       : 200;
    fixture::WorkDir dir;
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELOMARK_BANK_FILE), dir.bank()));
    QFile::setPermissions(dir.bank(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    std::mt19937 random(20261213);
    const QString store = dir.file(QStringLiteral("velomark-progress.db"));
    Answers before;  // the bank as the previous run left it
    Given history;   // what the history must hold: every returned answer of every run
    int answers = 0, killedDuringStartUp = 0, killedWhileStoring = 0;
    std::chrono::milliseconds startUp{0};
    for (int run = 0; run < runs; ++run) {
        const bool duringStartUp = run % 10 == 0;  // every tenth kill lands before the window is ready
        const auto started = Clock::now();
        Child child({VELOMARK_ANSWERER, dir.path().toStdString(), std::to_string(random())});
        if (duringStartUp && startUp.count() > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % startUp.count()));
        } else {
            ASSERT_TRUE(child.waitFor("ready", std::chrono::seconds(60))) << "run " << run << ": the window did not start";
            startUp = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 150000));
        }
        const Report report = parse(child.kill9());

        const File bank(dir.bank());
        ASSERT_EQ(bank.integrity(), QByteArray("ok")) << "run " << run;
        const Answers after = bank.answers();
        if (!report.ready) {
            // Start-up blanks every answer in one statement: all or nothing.
            EXPECT_TRUE(after == before || after.empty()) << "run " << run << ": answers partly blanked";
            ++killedDuringStartUp;
        } else {
            Answers expected = report.done;
            if (report.open) {
                ++killedWhileStoring;
                const auto [id, stored] = *report.open;
                auto at = after.find(id);
                // The answer being stored may or may not have reached the bank.
                if (at != after.end() && at->second == stored) expected[id] = stored;
            }
            EXPECT_EQ(after, expected) << "run " << run << ": the bank does not hold the answers given";
            history.insert(history.end(), report.given.begin(), report.given.end());
        }
        if (QFile::exists(store)) {
            const File kept(store);
            ASSERT_EQ(kept.integrity(), QByteArray("ok")) << "run " << run << ": the program's store";
            Given found = kept.history();
            // The answer being given may or may not have reached the history.
            if (report.open && found.size() == history.size() + 1 && found.back() == *report.open)
                history.push_back(*report.open);
            EXPECT_EQ(found, history) << "run " << run << ": the history does not hold every answer given";
        } else {
            EXPECT_TRUE(history.empty()) << "run " << run << ": the program's store is gone";
        }
        answers += report.answers;
        before = after;
        if (testing::Test::HasFailure()) break;
    }
    std::printf("%d kills, %d during start-up, %d while an answer was being stored; %d answers checked,"
                " %zu in the history\n",
                runs, killedDuringStartUp, killedWhileStoring, answers, history.size());
    EXPECT_GT(answers, runs);  // the kills landed while answering, not only at start-up
}

}  // namespace
