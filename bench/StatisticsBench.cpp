// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window opened on a history of 100,000 answers, every chart
// drawn; and the cost the history adds to one answer, against answering with
// the history switched off in the same run.
#include "WindowBenchMain.h"
#include "progress/AnswerHistory.h"
#include "progress/AnswerHistoryKeeper.h"
#include "progress/ExamRecords.h"
#include "progress/ScorePrediction.h"
#include "progress/StatisticsSource.h"
#include "store/Questions.h"
#include "windows/MainFrm.h"
#include "windows/StatisticsFrm.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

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

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv, true); }
