// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the evaluations on simulated learners share: the built bank, read by
// the program's own code from a copy in a temporary folder, with the exam
// paper's plan; the chance of a right guess; and the exam score that a
// learner's chances of a right answer give.
#include "modes/ExamPaper.h"
#include "progress/Statistics.h"

#include <QTemporaryDir>
#include <functional>
#include <random>
#include <vector>

namespace sim {

struct Bank {
    QTemporaryDir dir;  // holds the copy; the working directory while the evaluation runs
    std::vector<progress::BankQuestion> questions;
    modes::PaperRows rows;
    modes::PaperPlan plan;
};

// Copies the built bank into a temporary folder, makes it the working
// directory and reads it. False, with a line on standard error, when the bank
// gives no exam paper.
bool loadBuiltBank(Bank& bank);

// 1/2 for a true/false question, 1/4 for a choice question.
double guessChance(bool choice);
double logistic(double x);

// The exam score to expect from each question's chance of a right answer
// (by question id): each chapter and kind's seats times its mean chance.
double expectedScore(const Bank& bank, const std::function<double(qint64 id)>& chance);

// Papers drawn by the exam's rules: the plan's seats of each chapter and
// kind, the questions of each drawn uniformly at random.
class PaperDraw {
public:
    explicit PaperDraw(const Bank& bank);
    std::vector<qint64> draw(std::mt19937_64& random) const;

private:
    struct Pool {
        std::vector<qint64> ids;
        int seats = 0;
    };
    std::vector<Pool> pools_;
};

}  // namespace sim
