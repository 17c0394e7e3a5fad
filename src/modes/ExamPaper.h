// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mock exam's paper: the shape of the real subject-one paper, drawn at
// random from the bank.
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <random>
#include <vector>

namespace modes {

constexpr int kPaperSize = 100;
constexpr int kPaperJudge = 40;   // true/false questions
constexpr int kPaperChoice = 60;  // four-option questions

// One question as the draw sees it.
struct PaperRow {
    QString id;
    bool choice = false;  // testType "1"
    int chapter = 0;
};

// How many questions of each kind a chapter gives to the paper.
struct ChapterShare {
    int judge = 0;
    int choice = 0;
    int total() const { return judge + choice; }
};

// The paper's make-up, or what the bank lacks for it.
struct PaperPlan {
    std::map<int, ChapterShare> chapters;
    QString problem;  // empty when the plan holds
};

// Every chapter gets its share of the bank's questions, rounded so that the
// shares add up to 100 (largest remainders; a chapter with questions gets at
// least one). Within the chapters, 40 true/false and 60 choice questions are
// spread as evenly as the chapters' questions allow.
PaperPlan planPaper(const std::vector<PaperRow>& rows);

struct Paper {
    QStringList ids;  // 100 distinct ids, shuffled
    QString problem;  // why no paper could be drawn; ids then empty
};

// Draws a paper by the plan: the questions of each chapter and kind are
// picked uniformly at random, then the whole paper is shuffled.
Paper drawPaper(const std::vector<PaperRow>& rows, std::mt19937_64& random);
// The same, with the plan made from the same rows beforehand.
Paper drawPaper(const std::vector<PaperRow>& rows, const PaperPlan& plan, std::mt19937_64& random);

// The bank's questions that belong to a chapter, or why the bank cannot give
// a paper at all (no chapter column).
struct PaperRows {
    std::vector<PaperRow> rows;
    QString problem;
};
PaperRows readPaperRows();

// One chapter's questions of each kind.
struct ChapterPool {
    QStringList judge;
    QStringList choice;
    int size() const { return static_cast<int>(judge.size() + choice.size()); }
};

// The questions by chapter and kind, kept to draw paper after paper: each
// draw takes its questions at random and leaves the pools in another order,
// as good a start as any for the next draw.
class PaperPools {
public:
    explicit PaperPools(const std::vector<PaperRow>& rows);
    // A paper by a plan made from the same rows, without a problem.
    Paper draw(const PaperPlan& plan, std::mt19937_64& random);

private:
    std::map<int, ChapterPool> pools_;
};

// Draws papers from the bank. The questions' chapters and kinds are read at
// the first draw and kept for the run, with the paper's plan and pools made
// from them: reading them reads every row whole, its picture included (the
// chapter is stored after it), and no question changes while the program
// runs. A failed read keeps nothing.
class PaperDrawer {
public:
    Paper draw(std::mt19937_64& random);

private:
    std::optional<PaperRows> rows_;
    std::optional<PaperPlan> plan_;  // made from rows_ when they can give papers
    std::optional<PaperPools> pools_;
};

}  // namespace modes
