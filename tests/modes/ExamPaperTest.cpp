// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The mock exam's paper: its make-up over many draws, and banks that cannot
// give one.
#include "modes/ExamPaper.h"
#include "support/FixtureBank.h"

#include <QFile>
#include <gtest/gtest.h>
#include <cmath>
#include <iostream>
#include <set>

using namespace modes;

namespace {

struct ChapterSize {
    int chapter, judge, choice;
};

std::vector<PaperRow> shapedBank(const std::vector<ChapterSize>& sizes) {
    std::vector<PaperRow> rows;
    int id = 1;
    for (const ChapterSize& s : sizes) {
        for (int i = 0; i < s.judge; ++i) rows.push_back({QString::number(id++), false, s.chapter});
        for (int i = 0; i < s.choice; ++i) rows.push_back({QString::number(id++), true, s.chapter});
    }
    return rows;
}

// What many draws of one bank gave.
struct Measured {
    double worstChapterGap = 0;  // largest |questions of a chapter - exact share|
    double lowestRate = 1e9, highestRate = 0;  // draws of a question / expected draws
    double choiceFirst = 0;  // share of papers that open with a choice question
};

// Draws `draws` papers and checks each: 100 distinct ids of the bank, 40
// true/false and 60 choice questions, every chapter present and within one
// question of its exact share.
Measured drawMany(const std::vector<PaperRow>& rows, int draws, std::uint64_t seed) {
    std::map<QString, const PaperRow*> byId;
    std::map<int, int> chapterSize;
    std::map<std::pair<int, bool>, int> strata;
    for (const PaperRow& r : rows) byId[r.id] = &r, ++chapterSize[r.chapter], ++strata[{r.chapter, r.choice}];
    std::mt19937_64 random(seed);
    // One set of pools serves every paper, as in a run of the program: each
    // draw starts from the order the one before left.
    const PaperPlan plan = planPaper(rows);
    EXPECT_TRUE(plan.problem.isEmpty()) << plan.problem.toStdString();
    PaperPools pools(rows);
    std::map<QString, int> times;
    std::map<std::pair<int, bool>, int> strataSeats;
    Measured m;
    int choiceFirst = 0;
    for (int d = 0; d < draws; ++d) {
        const Paper paper = pools.draw(plan, random);
        EXPECT_EQ(paper.ids.size(), kPaperSize);
        EXPECT_EQ(std::set<QString>(paper.ids.begin(), paper.ids.end()).size(), size_t(kPaperSize));
        int choices = 0;
        std::map<int, int> perChapter;
        for (const QString& id : paper.ids) {
            const auto it = byId.find(id);
            if (it == byId.end()) {
                ADD_FAILURE() << "id not in the bank: " << id.toStdString();
                continue;
            }
            choices += it->second->choice;
            ++perChapter[it->second->chapter];
            ++times[id];
            if (d == 0) ++strataSeats[{it->second->chapter, it->second->choice}];
        }
        EXPECT_EQ(choices, kPaperChoice);
        for (const auto& [chapter, size] : chapterSize) {
            EXPECT_GT(perChapter[chapter], 0) << "chapter " << chapter;
            const double gap = std::fabs(perChapter[chapter] - double(kPaperSize) * size / rows.size());
            EXPECT_LT(gap, 1.0) << "chapter " << chapter;
            m.worstChapterGap = std::max(m.worstChapterGap, gap);
        }
        if (!paper.ids.isEmpty() && byId.count(paper.ids.first())) choiceFirst += byId[paper.ids.first()]->choice;
    }
    // Within its chapter and kind every question is equally likely.
    for (const PaperRow& r : rows) {
        const double expected = double(draws) * strataSeats[{r.chapter, r.choice}] / strata[{r.chapter, r.choice}];
        if (expected == 0) continue;
        const double rate = times[r.id] / expected;
        m.lowestRate = std::min(m.lowestRate, rate);
        m.highestRate = std::max(m.highestRate, rate);
    }
    m.choiceFirst = double(choiceFirst) / draws;
    return m;
}

// The built bank's make-up: chapters 1 to 4 with their true/false and
// choice questions.
const std::vector<ChapterSize> kBuiltBankShape = {{1, 180, 220}, {2, 116, 144}, {3, 63, 77}, {4, 46, 56}};

}  // namespace

TEST(ExamPaper, PlanOfTheBuiltBanksShape) {
    const PaperPlan plan = planPaper(shapedBank(kBuiltBankShape));
    ASSERT_TRUE(plan.problem.isEmpty());
    // Exact shares 44.35, 28.82, 15.52, 11.31; 40 % of each chapter's seats true/false.
    const std::map<int, std::pair<int, int>> expected = {{1, {18, 26}}, {2, {12, 17}}, {3, {6, 10}}, {4, {4, 7}}};
    ASSERT_EQ(plan.chapters.size(), expected.size());
    for (const auto& [chapter, share] : plan.chapters) {
        EXPECT_EQ(share.judge, expected.at(chapter).first) << chapter;
        EXPECT_EQ(share.choice, expected.at(chapter).second) << chapter;
    }
}

struct ShapeCase {
    const char* name;
    std::vector<ChapterSize> shape;
    int draws;
};

class PaperMakeUp : public testing::TestWithParam<ShapeCase> {};

TEST_P(PaperMakeUp, HoldsOverManyDraws) {
    const ShapeCase& c = GetParam();
    const Measured m = drawMany(shapedBank(c.shape), c.draws, 20261213);
    std::cout << "[ measured ] " << c.name << ": " << c.draws << " draws, worst chapter gap " << m.worstChapterGap
              << ", per-question draw rate " << m.lowestRate << " to " << m.highestRate << " of expected, "
              << "choice question first in " << m.choiceFirst * 100 << " %\n";
    // A draw that favoured some questions of a chapter and kind would show here.
    EXPECT_GT(m.lowestRate, 0.6);
    EXPECT_LT(m.highestRate, 1.4);
    // The paper is shuffled, not laid out chapter by chapter.
    EXPECT_GT(m.choiceFirst, 0.5);
    EXPECT_LT(m.choiceFirst, 0.7);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PaperMakeUp,
    testing::Values(ShapeCase{"built bank's shape", kBuiltBankShape, 3000},
                    // Two questions of 562: a seat all the same.
                    ShapeCase{"tiny chapter", {{1, 200, 300}, {2, 1, 1}, {3, 30, 30}}, 2000},
                    // Exactly one paper's worth: every question every time.
                    ShapeCase{"exactly 100", {{1, 20, 30}, {2, 20, 30}}, 200},
                    // Chapter 2 has no true/false question, chapter 1 few choice ones.
                    ShapeCase{"uneven kinds", {{1, 40, 10}, {2, 0, 50}, {3, 10, 10}}, 2000}),
    [](const testing::TestParamInfo<ShapeCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(ExamPaper, TheBuiltBankGivesPapersOfTheRightShape) {
    fixture::WorkDir dir;
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELOMARK_BANK_FILE), dir.bank()));
    const PaperRows rows = readPaperRows();
    ASSERT_TRUE(rows.problem.isEmpty());
    ASSERT_EQ(rows.rows.size(), 902u);
    const Measured m = drawMany(rows.rows, 2000, 7);
    std::cout << "[ measured ] built bank: 2000 draws, worst chapter gap " << m.worstChapterGap
              << ", per-question draw rate " << m.lowestRate << " to " << m.highestRate << " of expected\n";
    EXPECT_GT(m.lowestRate, 0.6);
    EXPECT_LT(m.highestRate, 1.4);
}

// The questions' chapters are read from the bank once a run: a read that
// failed keeps nothing and is made again at the next draw; a read that
// succeeded serves every later paper, also once the file is gone.
TEST(ExamPaper, TheDrawerReadsTheBankOnceItSucceeds) {
    fixture::WorkDir dir;
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELOMARK_BANK_FILE), dir.bank()));
    QFile::setPermissions(dir.bank(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    PaperDrawer drawer;
    std::mt19937_64 random(3);
    {
        fixture::LockHolder other(dir.bank(), fixture::LockHolder::Lock::Exclusive);
        EXPECT_ANY_THROW(drawer.draw(random));
    }
    const Paper first = drawer.draw(random);
    ASSERT_TRUE(first.problem.isEmpty());
    EXPECT_EQ(first.ids.size(), 100);
    ASSERT_TRUE(QFile::remove(dir.bank()));
    const Paper second = drawer.draw(random);
    EXPECT_TRUE(second.problem.isEmpty());
    EXPECT_EQ(second.ids.size(), 100);
    EXPECT_NE(second.ids, first.ids);
}

TEST(ExamPaper, TheSameGeneratorStateGivesTheSamePaper) {
    const auto rows = shapedBank(kBuiltBankShape);
    std::mt19937_64 a(5), b(5), c(6);
    const QStringList first = drawPaper(rows, a).ids;
    EXPECT_EQ(first, drawPaper(rows, b).ids);
    EXPECT_NE(first, drawPaper(rows, c).ids);
}

struct TooSmallCase {
    const char* name;
    std::vector<ChapterSize> shape;
    std::vector<const char*> told;
};

class PaperTooSmall : public testing::TestWithParam<TooSmallCase> {};

TEST_P(PaperTooSmall, SaysWhatIsMissingAndDrawsNothing) {
    const TooSmallCase& c = GetParam();
    std::mt19937_64 random(1);
    const Paper paper = drawPaper(shapedBank(c.shape), random);
    EXPECT_TRUE(paper.ids.isEmpty());
    for (const char* text : c.told)
        EXPECT_TRUE(paper.problem.contains(QString::fromUtf8(text))) << paper.problem.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Banks, PaperTooSmall,
    testing::Values(
        TooSmallCase{"one choice question short", {{1, 40, 59}}, {"选择题不够：试卷要60道，题库只有59道。"}},
        TooSmallCase{"one true_false question short", {{1, 39, 100}}, {"判断题不够：试卷要40道，题库只有39道。"}},
        TooSmallCase{"both short", {{1, 10, 20}, {2, 5, 5}},
                     {"判断题不够：试卷要40道，题库只有15道。", "选择题不够：试卷要60道，题库只有25道。"}},
        TooSmallCase{"none at all", {}, {"判断题不够", "选择题不够"}},
        // Enough of each kind, but each chapter has only one kind: the
        // chapters' shares cannot hold 40 true/false questions.
        TooSmallCase{"kinds split by chapter", {{1, 0, 70}, {2, 50, 0}}, {"按各章所占比例组不成"}}),
    [](const testing::TestParamInfo<TooSmallCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });
