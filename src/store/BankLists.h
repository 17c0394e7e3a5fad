// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the list modes, the exam paper and the figures read of the whole
// bank. Each raises the bank's errors; a column a list needs and the bank
// lacks is the caller's to check first (BankColumns.h).
#include <QString>
#include <QStringList>
#include <vector>

namespace store {

// The wrong-question book in id order: the ids that are whole numbers, and
// the others, which never go into a statement.
struct BookIds {
    QStringList ids;
    QStringList refused;
};
BookIds wrongQuestionIds();

// How many questions each chapter the bank names has, as the bank writes
// the chapter; questions without one are left out.
struct ChapterCount {
    QString chapter;
    int questions = 0;
};
std::vector<ChapterCount> chapterCounts();

// The ids of one chapter's questions, in id order.
QStringList chapterIds(int chapter);

// Every question's id and its topics text, in id order.
struct QuestionTopics {
    QString id;
    QString topics;
};
std::vector<QuestionTopics> questionTopics();

// What the exam paper's draw needs of the questions that name a chapter, in
// id order.
struct PaperQuestion {
    QString id;
    QString testType;
    QString chapter;
};
std::vector<PaperQuestion> paperQuestions();

// What the figures need of every question, in id order; the chapter and the
// topics are empty where the bank has no such column.
struct FigureQuestion {
    QString id;
    QString testType;
    QString chapter;
    QString topics;
    QString question;
};
std::vector<FigureQuestion> figureQuestions();

// What finding questions by their words reads of every question, in id
// order: the text, the options and the explanation (empty where the bank
// has no such column).
struct SearchableQuestion {
    QString id;
    QString question;
    QString options[4];
    QString explain;
};
std::vector<SearchableQuestion> searchableQuestions();

}  // namespace store
