// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/Statistics.h"

#include "core/Topics.h"
#include "modes/ExamPaper.h"
#include "modes/ExamSession.h"
#include "modes/ListModes.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace progress {
namespace {

// The latest answer and the wrong answers of one question.
struct QuestionState {
    bool answered = false;
    bool right = false;
    int wrong = 0;
};

void count(Readiness& r, const QuestionState* state) {
    ++r.questions;
    if (!state || !state->answered) return;
    ++r.answered;
    if (state->right) ++r.right;
}

QString chapterLabel(int chapter) { return modes::chapterName(chapter).section(QLatin1Char(' '), 0, 0); }

}  // namespace

Statistics computeStatistics(const std::vector<BankQuestion>& bank, const std::vector<AnswerFact>& history,
                             const std::vector<ExamRecord>& records, const QDate& today) {
    Statistics s;
    std::unordered_map<qint64, QuestionState> states;
    states.reserve(bank.size());
    for (const BankQuestion& q : bank) states[q.id];

    // The local midnights that begin each day of the activity, and the one
    // after the last day.
    const QDate first = today.addDays(1 - kActivityDays);
    std::vector<qint64> midnights;
    for (int d = 0; d <= kActivityDays; ++d) midnights.push_back(first.addDays(d).startOfDay().toSecsSinceEpoch());
    std::vector<int> perDay(kActivityDays, 0);
    for (const AnswerFact& a : history) {
        if (a.answeredAt >= midnights.front() && a.answeredAt < midnights.back())
            ++perDay[std::upper_bound(midnights.begin(), midnights.end(), a.answeredAt) - midnights.begin() - 1];
        const auto it = states.find(a.questionId);
        if (it == states.end()) continue;
        it->second.answered = true;
        it->second.right = a.correct;
        if (!a.correct) ++it->second.wrong;
    }
    for (int d = 0; d < kActivityDays; ++d) s.days.push_back({first.addDays(d), perDay[d]});

    // Readiness of the bank, its chapters and its topics.
    s.bank.label = s.bank.name = QStringLiteral("全部题目");
    std::map<int, Readiness> chapters;
    std::map<QString, Readiness> topics;
    QStringList topicOrder = modes::knownTopics();
    std::vector<modes::PaperRow> paperRows;
    // Latest-answer results by chapter and kind, for the prediction.
    std::map<std::pair<int, bool>, KindResults> kinds;  // (chapter, choice)
    for (const BankQuestion& q : bank) {
        const QuestionState* state = &states.at(q.id);
        count(s.bank, state);
        if (q.chapter != 0) {
            Readiness& c = chapters[q.chapter];
            c.label = chapterLabel(q.chapter);
            c.name = modes::chapterName(q.chapter);
            count(c, state);
            paperRows.push_back({QString::number(q.id), q.choice, q.chapter});
            KindResults& kind = kinds[{q.chapter, q.choice}];
            kind.choice = q.choice;
            ++kind.questions;
            if (state->answered) ++kind.answered;
            if (state->answered && state->right) ++kind.right;
        }
        for (const QString& topic : q.topics) {
            if (!topicOrder.contains(topic)) topicOrder << topic;
            Readiness& t = topics[topic];
            t.label = topicShortName(topic);
            t.name = topic;
            count(t, state);
        }
    }
    for (auto& [chapter, r] : chapters) s.chapters.push_back(r);
    for (const QString& topic : topicOrder)
        if (const auto it = topics.find(topic); it != topics.end()) s.topics.push_back(it->second);

    // The prediction, by the make-up of the exam paper.
    if (paperRows.empty()) {
        s.predictionProblem = QStringLiteral("题库没有章节信息，无法按考试的组卷比例估计得分。");
    } else {
        const modes::PaperPlan plan = modes::planPaper(paperRows);
        if (!plan.problem.isEmpty()) {
            s.predictionProblem = plan.problem;
        } else {
            for (const auto& [chapter, share] : plan.chapters) {
                kinds[{chapter, false}].seats = share.judge;
                KindResults& choice = kinds[{chapter, true}];
                choice.choice = true;
                choice.seats = share.choice;
            }
            std::vector<KindResults> results;
            for (const auto& [key, kind] : kinds) results.push_back(kind);
            s.prediction = predictScore(results, modes::kPassMark);
            if (!s.prediction)
                s.predictionProblem = QStringLiteral("还没有答题记录，无从估计。做一些练习或一次全真模拟后，"
                                                     "这里会按答题的结果估计考试得分。");
        }
    }

    for (const BankQuestion& q : bank)
        if (const int wrong = states.at(q.id).wrong; wrong >= kMissedAtLeast) s.mostMissed.push_back({q.id, wrong, q.text});
    std::sort(s.mostMissed.begin(), s.mostMissed.end(), [](const MissedQuestion& a, const MissedQuestion& b) {
        return a.wrong != b.wrong ? a.wrong > b.wrong : a.id < b.id;
    });

    for (const ExamRecord& r : records) s.scores.push_back({r.startedAt, r.score});
    std::stable_sort(s.scores.begin(), s.scores.end(),
                     [](const ScorePoint& a, const ScorePoint& b) { return a.startedAt < b.startedAt; });
    return s;
}

QStringList mostMissedIds(const Statistics& statistics) {
    QStringList ids;
    for (const MissedQuestion& m : statistics.mostMissed) ids << QString::number(m.id);
    return ids;
}

}  // namespace progress
