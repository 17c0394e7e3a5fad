// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The memory of one question against figures computed apart from the
// program by recall_reference.py from the model's published equations.
#include "progress/RecallModel.h"

#include <gtest/gtest.h>

using namespace progress::recall;

TEST(RecallModel, RecallFadesAsTheReferenceSays) {
    EXPECT_DOUBLE_EQ(retrievability(0, 3.0), 1.0);
    EXPECT_NEAR(retrievability(3.0, 3.0), 0.9, 1e-12);  // the meaning of stability
    EXPECT_NEAR(retrievability(1, 0.40255), 0.794877, 1e-6);
    EXPECT_NEAR(retrievability(10, 3.173), 0.758259, 1e-6);
    EXPECT_DOUBLE_EQ(retrievability(-1, 3.0), 1.0);  // an answer dated after now has just been given
}

TEST(RecallModel, FirstReadingLeavesTheMemoryOfAWrongFirstAnswer) {
    const Memory m = afterFirstReading();
    EXPECT_NEAR(m.stability, 0.40255, 1e-9);
    EXPECT_NEAR(m.difficulty, 7.1949, 1e-9);
}

TEST(RecallModel, AnswersChangeTheMemoryAsTheReferenceSays) {
    const Memory before{3.173, 5.0};
    const struct {
        const char* name;
        double days;
        bool sameDay, right;
        double guess;
        double stability, difficulty;
    } cases[] = {
        {"right after 3 days, no guessing", 3, false, true, 0, 11.112665, 4.991833},
        {"wrong after 3 days", 3, false, false, 0.5, 1.061961, 6.607035},
        {"right on the same day", 0.1, true, true, 0, 4.466858, 4.991833},
        // A right answer that may be a guess counts less, the more so the likelier the guess.
        {"right after 3 days, true/false", 3, false, true, 0.5, 9.880910, 5.072650},
        {"right after 3 days, choice", 3, false, true, 0.25, 10.462922, 5.033278},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Memory after = afterAnswer(before, c.days, c.sameDay, c.right, c.guess);
        EXPECT_NEAR(after.stability, c.stability, 1e-5);
        EXPECT_NEAR(after.difficulty, c.difficulty, 1e-5);
    }
}

TEST(RecallModel, AWrongAnswerNeverMakesTheMemoryMoreStable) {
    const Memory first = afterFirstReading();
    const Memory after = afterAnswer(first, 100, false, false, 0.5);
    EXPECT_NEAR(after.stability, 0.402550, 1e-6);  // the equation alone gives more
    EXPECT_NEAR(after.difficulty, 8.082797, 1e-6);
}

TEST(RecallModel, ARightAnswerIsRecalledAsOftenAsRecallExplainsIt) {
    EXPECT_DOUBLE_EQ(recalledGivenRight(1.0, 0.5), 1.0);
    EXPECT_DOUBLE_EQ(recalledGivenRight(0.0, 0.5), 0.0);
    EXPECT_DOUBLE_EQ(recalledGivenRight(0.5, 0.5), 2.0 / 3.0);  // 0.5 recalled of 0.75 right
    EXPECT_DOUBLE_EQ(recalledGivenRight(0.0, 0.0), 0.0);
}
