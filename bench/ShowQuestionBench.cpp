// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Showing every question of the bundled bank, against the bare cost of the
// same work in the same run: open the bank, query the row, close, decode the
// picture, nothing else. And starting a mock exam, which should cost no more
// than showing a question or two.
#include "WindowBenchMain.h"
#include "platform/JpegImage.h"
#include "windows/ExamRunner.h"
#include "windows/MainFrm.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kQuestions = 902;

void bareShow(int id) {
    sqlite3* db = nullptr;
    sqlite3_open("drv2013.db", &db);
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = "select * from tb_test where id= " + QByteArray::number(id);
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    QByteArray picture;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        const int columns = sqlite3_column_count(stmt);
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(stmt, c) == SQLITE_BLOB)
                picture = QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, c)), sqlite3_column_bytes(stmt, c));
            else
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    if (!picture.isEmpty()) benchmark::DoNotOptimize(decodeJpeg(picture));
}

void BM_BareCost(benchmark::State& state) {
    for (auto _ : state)
        for (int id = 1; id <= kQuestions; ++id) bareShow(id);
    state.SetItemsProcessed(state.iterations() * kQuestions);
}

void BM_ShowQuestion(benchmark::State& state) {
    TFrmMain window;
    for (auto _ : state)
        for (int id = 1; id <= kQuestions; ++id) window.ShowQuestion(QString::number(id), QString::number(id));
    state.SetItemsProcessed(state.iterations() * kQuestions);
}

// A new paper drawn, the grid filled with it, the stored answers blanked,
// its first question shown and the exam's clock started.
void BM_StartMockExam(benchmark::State& state) {
    TFrmMain window;
    for (auto _ : state) {
        window.StartMockExam();
        state.PauseTiming();
        window.exam->abandon();
        state.ResumeTiming();
    }
}

// scripts/bench.sh sets how long each runs and interleaves their repetitions.
BENCHMARK(BM_BareCost)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowQuestion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartMockExam)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv, false); }
