// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Answers survive the program's sudden death: the main window answers
// questions on a copy of the built bank and is killed with SIGKILL at random
// moments. After every kill the bank must pass SQLite's integrity check and
// hold exactly the answers whose handler had returned, give or take the one
// answer that was being stored at the moment of the kill.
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

QByteArray storedForm(const QByteArray& code) {
    if (code == "T") return codepage::encode(QStringLiteral("对"));
    if (code == "F") return codepage::encode(QStringLiteral("错"));
    return code;
}

struct Bank {
    explicit Bank(const QString& path) {
        if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK) throw std::runtime_error("open");
    }
    ~Bank() { sqlite3_close(db); }
    QByteArray integrity() const {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "pragma integrity_check", -1, &s, nullptr);
        QByteArray out;
        while (sqlite3_step(s) == SQLITE_ROW) out += reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        return out;
    }
    Answers answers() const {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "select id, userAnswer from tb_test where userAnswer<>''", -1, &s, nullptr);
        Answers out;
        while (sqlite3_step(s) == SQLITE_ROW)
            out[sqlite3_column_int(s, 0)] = QByteArray(static_cast<const char*>(sqlite3_column_blob(s, 1)),
                                                       sqlite3_column_bytes(s, 1));
        sqlite3_finalize(s);
        return out;
    }
    sqlite3* db = nullptr;
};

// What one run of the child reported before it died.
struct Report {
    bool ready = false;
    Answers done;                                   // the latest returned answer per question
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
    Answers before;  // the bank as the previous run left it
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

        const Bank bank(dir.bank());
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
        }
        answers += report.answers;
        before = after;
        if (testing::Test::HasFailure()) break;
    }
    std::printf("%d kills, %d during start-up, %d while an answer was being stored; %d answers checked\n", runs,
                killedDuringStartUp, killedWhileStoring, answers);
    EXPECT_GT(answers, runs);  // the kills landed while answering, not only at start-up
}

}  // namespace
