// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/ExamPaper.h"

#include "store/BankColumns.h"
#include "store/BankLists.h"

#include <algorithm>

namespace modes {
namespace {

std::map<int, ChapterPool> poolsByChapter(const std::vector<PaperRow>& rows) {
    std::map<int, ChapterPool> pools;
    for (const PaperRow& row : rows) (row.choice ? pools[row.chapter].choice : pools[row.chapter].judge) << row.id;
    return pools;
}

// Seats for each chapter in proportion to its size, by largest remainders,
// at least one for every chapter.
std::map<int, int> chapterSeats(const std::map<int, ChapterPool>& pools, int total) {
    std::map<int, int> seats;
    std::vector<std::pair<long long, int>> remainders;  // (remainder, chapter)
    int given = 0;
    for (const auto& [chapter, pool] : pools) {
        const long long share = static_cast<long long>(kPaperSize) * pool.size();
        seats[chapter] = static_cast<int>(share / total);
        given += seats[chapter];
        remainders.push_back({share % total, chapter});
    }
    std::stable_sort(remainders.begin(), remainders.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int i = 0; given < kPaperSize; ++i, ++given) ++seats[remainders.at(i).second];
    // A chapter too small for a seat of its own takes one from the chapter
    // that is furthest above its exact share.
    for (auto& [chapter, count] : seats) {
        if (count > 0) continue;
        int donor = 0;
        double most = -1e9;
        for (const auto& [other, otherCount] : seats) {
            const double over = otherCount - double(kPaperSize) * pools.at(other).size() / total;
            if (otherCount > 1 && over > most) most = over, donor = other;
        }
        --seats[donor];
        count = 1;
    }
    return seats;
}

// Moves count questions, each drawn at random from all of them, to the
// front of the pool (a partial shuffle): any order the pool is left in is as
// good a start for the next draw.
void drawToFront(QStringList& pool, int count, std::mt19937_64& random) {
    for (qsizetype i = 0; i < count && i + 1 < pool.size(); ++i) {
        std::uniform_int_distribution<qsizetype> pick(i, pool.size() - 1);
        pool.swapItemsAt(i, pick(random));
    }
}

}  // namespace

PaperPools::PaperPools(const std::vector<PaperRow>& rows) : pools_(poolsByChapter(rows)) {}

Paper PaperPools::draw(const PaperPlan& plan, std::mt19937_64& random) {
    Paper paper;
    paper.ids.reserve(kPaperSize);
    auto take = [&](QStringList& from, int count) {
        drawToFront(from, count, random);
        paper.ids << from.mid(0, count);
    };
    for (const auto& [chapter, share] : plan.chapters) {
        take(pools_[chapter].judge, share.judge);
        take(pools_[chapter].choice, share.choice);
    }
    std::shuffle(paper.ids.begin(), paper.ids.end(), random);
    return paper;
}

PaperPlan planPaper(const std::vector<PaperRow>& rows) {
    PaperPlan plan;
    const std::map<int, ChapterPool> pools = poolsByChapter(rows);
    int judges = 0, choices = 0;
    for (const auto& [chapter, pool] : pools) {
        judges += static_cast<int>(pool.judge.size());
        choices += static_cast<int>(pool.choice.size());
    }
    QStringList missing;
    if (judges < kPaperJudge)
        missing << QStringLiteral("判断题不够：试卷要%1道，题库只有%2道。").arg(kPaperJudge).arg(judges);
    if (choices < kPaperChoice)
        missing << QStringLiteral("选择题不够：试卷要%1道，题库只有%2道。").arg(kPaperChoice).arg(choices);
    if (static_cast<int>(pools.size()) > kPaperSize)
        missing << QStringLiteral("章节太多：%1个章节排不进%2道题。").arg(pools.size()).arg(kPaperSize);
    if (!missing.isEmpty()) {
        plan.problem = QStringLiteral("这个题库组不成一份模拟试卷（100题：判断题40道，选择题60道）。\r") +
                       missing.join(QLatin1Char('\r'));
        return plan;
    }

    const std::map<int, int> seats = chapterSeats(pools, judges + choices);
    // True/false questions per chapter: 40 % of its seats as far as its
    // questions of each kind allow, rounded so the paper holds exactly 40.
    std::map<int, int> low, high;
    int sumLow = 0, sumHigh = 0, sum = 0;
    for (const auto& [chapter, count] : seats) {
        const ChapterPool& pool = pools.at(chapter);
        low[chapter] = std::max(0, count - static_cast<int>(pool.choice.size()));
        high[chapter] = std::min(count, static_cast<int>(pool.judge.size()));
        sumLow += low[chapter];
        sumHigh += high[chapter];
        const int ideal = count * kPaperJudge / kPaperSize;
        plan.chapters[chapter].judge = std::clamp(ideal, low[chapter], high[chapter]);
        sum += plan.chapters[chapter].judge;
    }
    if (sumLow > kPaperJudge || sumHigh < kPaperJudge) {
        plan.chapters.clear();
        plan.problem = QStringLiteral("这个题库各章的判断题和选择题比例相差太大，按各章所占比例组不成一份模拟试卷"
                                      "（判断题40道，选择题60道）。");
        return plan;
    }
    // The exact share of chapter c is seats * 40 / 100; move one question at a
    // time to or from the chapter whose count is furthest from it.
    auto gap = [&](int chapter) {
        return plan.chapters[chapter].judge * kPaperSize - seats.at(chapter) * kPaperJudge;  // in 1/100 question
    };
    while (sum != kPaperJudge) {
        const bool up = sum < kPaperJudge;
        int best = 0;
        bool found = false;
        for (const auto& [chapter, count] : seats) {
            const int judge = plan.chapters[chapter].judge;
            if (up ? judge >= high[chapter] : judge <= low[chapter]) continue;
            if (!found || (up ? gap(chapter) < gap(best) : gap(chapter) > gap(best))) best = chapter, found = true;
        }
        plan.chapters[best].judge += up ? 1 : -1;
        sum += up ? 1 : -1;
    }
    for (auto& [chapter, share] : plan.chapters) share.choice = seats.at(chapter) - share.judge;
    return plan;
}

Paper drawPaper(const std::vector<PaperRow>& rows, std::mt19937_64& random) {
    return drawPaper(rows, planPaper(rows), random);
}

Paper drawPaper(const std::vector<PaperRow>& rows, const PaperPlan& plan, std::mt19937_64& random) {
    if (!plan.problem.isEmpty()) return {{}, plan.problem};
    return PaperPools(rows).draw(plan, random);
}

PaperRows readPaperRows() {
    if (!store::hasColumn(QStringLiteral("chapter")))
        return {{}, QStringLiteral("这个题库没有章节信息（缺少 chapter 列），不能按各章比例组成模拟试卷。")};
    PaperRows out;
    for (const store::PaperQuestion& q : store::paperQuestions()) {
        bool ok = false;
        const int chapter = q.chapter.trimmed().toInt(&ok);
        if (!ok) continue;
        out.rows.push_back({q.id, q.testType == QLatin1String("1"), chapter});
    }
    return out;
}

Paper PaperDrawer::draw(std::mt19937_64& random) {
    if (!rows_) {
        PaperRows read = readPaperRows();
        if (read.problem.isEmpty()) {
            plan_ = planPaper(read.rows);
            pools_.emplace(read.rows);
        }
        rows_ = std::move(read);
    }
    if (!rows_->problem.isEmpty()) return {{}, rows_->problem};
    if (!plan_->problem.isEmpty()) return {{}, plan_->problem};
    return pools_->draw(*plan_, random);
}

}  // namespace modes
