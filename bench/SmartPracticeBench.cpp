// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The smart practice on a history of 100,000 answers: what the window waits
// for when the practice starts and after each answer.
#include "WindowBenchMain.h"
#include "core/VectorRegisters.h"
#include "progress/AnswerHistory.h"
#include "progress/PracticeScheduler.h"
#include "progress/StatisticsSource.h"
#include "windows/MainFrm.h"
#include "windows/SmartPractice.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <unordered_set>

namespace {

// The next evening: the history ends now, and what was answered right today waits for another day.
qint64 tomorrow() { return QDateTime::currentSecsSinceEpoch() + 86400; }

// The scheduler made from the history already read, and the first questions
// chosen; after a window was made, with the vector registers let go as the
// practice does (1) and not (0).
void BM_ChooseFromHistory(benchmark::State& state) {
    const std::vector<progress::BankQuestion> bank = progress::readBankQuestions();
    const std::vector<progress::AnswerFact> history = progress::answerFacts();
    { TFrmMain window; }
    for (auto _ : state) {
        if (state.range(0)) cpu::releaseVectorRegisters();
        progress::PracticeScheduler scheduler(bank, 8 * 3600, 1);
        for (const progress::AnswerFact& a : history) scheduler.note(a);
        benchmark::DoNotOptimize(scheduler.choose(tomorrow(), progress::kQuestionsAhead));
    }
    state.SetLabel(std::to_string(history.size()) + " answers" +
                   (state.range(0) ? ", registers let go" : ", registers as the window left them"));
}

// The start of the practice: the bank and the history read, the scheduler
// made, the first questions chosen.
void BM_OpenSmartPractice(benchmark::State& state) {
    SmartPractice practice(nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(practice.open());
}

// After an answer: the answer noted, one question chosen, the questions
// ahead left out; thousands of answers in a row.
void BM_ChooseOneMore(benchmark::State& state) {
    progress::PracticeScheduler scheduler(progress::readBankQuestions(), 8 * 3600, 1);
    for (const progress::AnswerFact& a : progress::answerFacts()) scheduler.note(a);
    // A month later, when many questions are worth asking again.
    qint64 t = tomorrow() + 30 * 86400;
    std::vector<qint64> ahead = scheduler.choose(t, progress::kQuestionsAhead);
    for (auto _ : state) {
        t += 30;
        if (ahead.empty()) {  // all answered right today: the next evening
            t += 86400;
            ahead = scheduler.choose(t, progress::kQuestionsAhead);
        }
        cpu::releaseVectorRegisters();
        scheduler.note({ahead.front(), true, t});
        ahead.erase(ahead.begin());
        const std::vector<qint64> more =
            scheduler.choose(t, 1, std::unordered_set<qint64>(ahead.begin(), ahead.end()));
        ahead.insert(ahead.end(), more.begin(), more.end());
    }
}

// One answer in the smart practice in the window: stored in the bank and the
// history, judged, marked, and the list topped up.
void BM_SmartAnswer(benchmark::State& state) {
    TFrmMain window;
    window.show();
    QApplication::processEvents();
    window.StartSmartPractice();
    for (auto _ : state) {
        window.AnswerQuestion(window.btnA->isVisible() ? QStringLiteral("A") : QStringLiteral("对"));
        window.GotoNextQuestion();
    }
}

BENCHMARK(BM_ChooseFromHistory)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OpenSmartPractice)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ChooseOneMore)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SmartAnswer)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv, true); }
