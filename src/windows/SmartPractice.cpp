// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/SmartPractice.h"

#include "core/Clock.h"
#include "core/VectorRegisters.h"
#include "platform/StringGrid.h"
#include "practice/Random.h"
#include "progress/AnswerHistory.h"
#include "progress/ProgressStore.h"
#include "progress/StatisticsSource.h"
#include "store/DrvPublic.h"

#include <algorithm>
#include <unordered_set>

SmartPractice::SmartPractice(StringGrid* grid) : grid_(grid) {}

SmartPractice::Opening SmartPractice::open() {
    Opening opening;
    const std::vector<progress::BankQuestion> bank = progress::readBankQuestions();
    std::vector<progress::AnswerFact> history;
    try {
        history = progress::answerFacts();
    } catch (const progress::StoreError& e) {
        opening.note = QStringLiteral("练习历史读不出来，这次按没有练习记录挑题。") + QLatin1Char('\r') + e.message();
    }
    const QDateTime now = clocks::wallNow();
    cpu::releaseVectorRegisters();
    scheduler_.emplace(bank, now.offsetFromUtc(), practice::randomGenerator()());
    for (const progress::AnswerFact& answer : history) scheduler_->note(answer);
    for (qint64 id : scheduler_->choose(now.toSecsSinceEpoch(), progress::kQuestionsAhead)) opening.ids << QString::number(id);
    return opening;
}

QString SmartPractice::cellAt(int displayNo) const {
    return grid_->cell(gridkeys::columnOf(displayNo), gridkeys::rowOf(displayNo));
}

int SmartPractice::listLength() const {
    int n = 0;
    while (n < grid_->rowCount() * gridkeys::kColumns && !cellAt(n + 1).isEmpty()) ++n;
    return n;
}

void SmartPractice::answerGiven(const gridkeys::Key& key, bool right) {
    if (!running_ || !scheduler_) return;
    const qint64 now = clocks::wallNow().toSecsSinceEpoch();
    cpu::releaseVectorRegisters();
    scheduler_->note({key.id.toLongLong(), right, now});

    const int answered = key.displayNo.toInt();
    const int length = listLength();
    const int missing = progress::kQuestionsAhead - (length - answered);
    if (answered < 1 || missing <= 0) return;
    // The questions still waiting ahead are not chosen twice; those answered
    // in this practice already have a stored answer.
    std::unordered_set<qint64> ahead, answeredBefore;
    for (int d = 1; d <= length; ++d) {
        const QString cell = cellAt(d);
        const qint64 id = gridkeys::listReading(gridkeys::removeMarks(cell)).id.toLongLong();
        if (gridkeys::isMarked(cell)) answeredBefore.insert(id);
        else if (d > answered) ahead.insert(id);
    }
    const std::vector<qint64> chosen = scheduler_->choose(now, missing, ahead);
    if (chosen.empty()) return;
    const int last = length + static_cast<int>(chosen.size());
    // Room for the new questions and the blank cell after them (new rows come empty).
    grid_->setRowCount(std::max(grid_->rowCount(), gridkeys::rowsFor(last + 1)));
    for (size_t i = 0; i < chosen.size(); ++i) {
        const QString id = QString::number(chosen[i]);
        if (answeredBefore.count(chosen[i])) ClearUserAnswer(id);  // a bank that takes no write was told of at the start
        const int d = length + 1 + static_cast<int>(i);
        grid_->setCell(gridkeys::columnOf(d), gridkeys::rowOf(d), gridkeys::listCell(d, id));
    }
}
