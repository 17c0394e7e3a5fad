// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window opened on a history of 100,000 answers, every chart
// drawn; and the cost the history adds to one answer, against answering with
// the history switched off in the same run.
#include "progress/AnswerHistory.h"
#include "progress/AnswerHistoryKeeper.h"
#include "progress/ExamRecords.h"
#include "progress/ScorePrediction.h"
#include "progress/StatisticsSource.h"
#include "store/Questions.h"
#include "windows/MainFrm.h"
#include "windows/StatisticsFrm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>
#include <sqlite3.h>

namespace {

constexpr int kAnswers = 100000;
constexpr int kQuestions = 902;

// The store made by the program, then filled in one transaction: answers
// spread over the last 60 days, two in three right, and 40 exam records.
void fillStore() {
    progress::AnswerLog log;
    log.append({1, QStringLiteral("A"), true, QStringLiteral("顺序练习"), QDateTime::currentDateTime()});
    log.close();
    for (int e = 0; e < 40; ++e)
        progress::addExamRecord({QDateTime::currentDateTime().addDays(e - 60), 2000, 60 + e, 100, 60 + e >= 90});
    sqlite3* db = nullptr;
    sqlite3_open("velomark-progress.db", &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "insert into answer_record (question_id, answer, correct, mode, answered_at)"
                       " values (?, 'A', ?, 'mode', ?)",
                       -1, &insert, nullptr);
    std::mt19937 random(42);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 1; i < kAnswers; ++i) {
        sqlite3_bind_int(insert, 1, static_cast<int>(random() % kQuestions) + 1);
        sqlite3_bind_int(insert, 2, random() % 3 != 0 ? 1 : 0);
        sqlite3_bind_int64(insert, 3, now - 60 * 86400 + qint64(i) * 60 * 86400 / kAnswers);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Reading and computing only.
void BM_LoadStatistics(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(progress::loadStatistics(QDate::currentDate()));
}

// Of that, the predicted score alone: the bundled bank's four chapters of
// two kinds, two thirds of the questions answered.
void BM_PredictScore(benchmark::State& state) {
    const std::vector<progress::KindResults> kinds = {
        {false, 20, 180, 120, 100}, {true, 24, 220, 150, 120}, {false, 13, 116, 80, 70}, {true, 16, 144, 90, 75},
        {false, 7, 63, 40, 33},     {true, 9, 77, 50, 41},     {false, 5, 46, 30, 26},  {true, 6, 56, 40, 30}};
    for (auto _ : state) benchmark::DoNotOptimize(progress::predictScore(kinds, 90));
}

// Made, filled, shown and painted whole, the four charts among it.
void BM_OpenStatisticsWindow(benchmark::State& state) {
    for (auto _ : state) {
        TFrmStatistics window(nullptr);
        window.Refresh();
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}

// The window made and filled, charts built but not painted.
void BM_FillStatisticsWindow(benchmark::State& state) {
    for (auto _ : state) {
        TFrmStatistics window(nullptr);
        window.Refresh();
    }
}

// Appending one answer to the history alone.
void BM_AppendAnswer(benchmark::State& state) {
    progress::AnswerLog log;
    for (auto _ : state)
        log.append({7, QStringLiteral("B"), false, QStringLiteral("章节练习2"), QDateTime::currentDateTime()});
}

// One answer in sequential practice: stored in the bank, judged and marked,
// and with history on, appended to it; with the statistics window open as
// well (2), whose figures are read again only once the answers pause.
void BM_Answer(benchmark::State& state) {
    TFrmMain window;
    window.show();
    QApplication::processEvents();
    window.history->recording = state.range(0) >= 1;
    if (state.range(0) == 2) window.ShowStatistics();
    int i = 0;
    for (auto _ : state) window.AnswerQuestion((i++ % 2) ? QStringLiteral("A") : QStringLiteral("B"));
    state.SetLabel(state.range(0) == 2 ? "with history and the statistics window open"
                   : window.history->recording ? "with history" : "without history");
}

// The bank's part of an answer alone: the same alternating answers to the
// same question, stored.
void BM_StoreAnswer(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) store::storeAnswer(QStringLiteral("1"), (i++ % 2) ? QStringLiteral("A") : QStringLiteral("B"));
}

BENCHMARK(BM_LoadStatistics)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PredictScore)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FillStatisticsWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_AppendAnswer)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_OpenStatisticsWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_Answer)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
// For scripts/bench.sh, which sets how long each runs and interleaves them.
BENCHMARK(BM_Answer)->Name("BM_AnswerWithHistory")->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreAnswer)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QFile::copy(QStringLiteral(VELOMARK_BANK_FILE), dir.filePath("drv2013.db"));
    QFile::setPermissions(dir.filePath("drv2013.db"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QDir::setCurrent(dir.path());
    fillStore();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
