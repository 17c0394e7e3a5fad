// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding questions by the words the learner types, on a small bank.
#include "modes/QuestionSearch.h"
#include "support/FixtureBank.h"

#include <gtest/gtest.h>

using namespace modes;

namespace {

// Six questions: the words sit in the text, an option or only the
// explanation; one holds Latin letters, one quote characters and "%".
void searchBank(const QString& path) {
    std::vector<fixture::Question> rows;
    auto add = [&](qint64 id, const char* question, const char* optionA = "甲") {
        fixture::Question q;
        q.id = id;
        q.question = QString::fromUtf8(question);
        q.optionA = QString::fromUtf8(optionA);
        rows.push_back(q);
    };
    add(1, "驾驶证准驾车型为小型汽车（C1）的驾驶人可以驾驶哪类车辆？", "轻型载货汽车");
    add(2, "在高速公路上行驶，最高车速是多少？", "每小时120公里");
    add(3, "雾天在高速公路上行驶应当怎样做？");
    add(4, "这个标志是何含义？");
    add(5, "标志上写着\"停\"字和'让'字时，超过规定时速50%。");
    add(6, "c2驾驶证能否驾驶手动挡汽车？");
    fixture::createBank(path, rows, fixture::kSchemaWithExtras);
    fixture::exec(path, "update tb_test set explain='在高速公路上遇到团雾时开启雾灯' where id=4");
}

}  // namespace

TEST(QuestionSearch, TheWordsTypedAreSplitAtBlanksAndFolded) {
    const struct {
        QString typed;
        QStringList words;
    } cases[] = {
        {"高速公路", {"高速公路"}},
        {"  高速公路   雾 ", {"高速公路", "雾"}},
        {"高速公路\u3000雾", {"高速公路", "雾"}},  // the full-width blank
        {"ｃ１ Ｃ1 c1", {"c1"}},                  // full-width and case: one word
        {"ABS", {"abs"}},
        {"   ", {}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(searchWords(c.typed), c.words) << c.typed.toStdString();
}

TEST(QuestionSearch, TheQuestionsThatHoldEveryWord) {
    fixture::WorkDir dir;
    searchBank(dir.bank());
    const struct {
        QString typed;
        QStringList ids;
    } cases[] = {
        {"高速公路", {"2", "3", "4"}},         // in the text, and in id 4's explanation only
        {"高速公路 雾", {"3", "4"}},          // both words, each anywhere in the question
        {"团雾", {"4"}},                      // only in an explanation
        {"120公里", {"2"}},                   // in an option
        {"ｃ１", {"1"}},                      // full-width and lower case find "C1"
        {"C2", {"6"}},                        // and upper case finds "c2"
        {"驾驶证 c", {"1", "6"}},
        {"\"停\"", {"5"}},                    // quote characters are text like any other
        {"'", {"5"}},
        {"50%", {"5"}},                       // and so is what SQL would take as a pattern
        {"%", {"5"}},
        {"_", {}},
        {"高速公路 摩托车", {}},              // one word missing: none
        {"潜水艇", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(searchIds(searchWords(c.typed)), c.ids) << c.typed.toStdString();
}

TEST(QuestionSearch, ABankWithoutExplanationsIsSearchedInItsTextAndOptions) {
    fixture::WorkDir dir;
    fixture::Question q;
    q.question = QStringLiteral("雾天行驶");
    q.optionB = QStringLiteral("开启雾灯");
    fixture::createBank(dir.bank(), {q});
    EXPECT_EQ(searchIds(searchWords("雾灯")), QStringList{"1"});
    EXPECT_EQ(searchIds(searchWords("团雾")), QStringList{});
}

TEST(QuestionSearch, TheCaptionHoldsTheWordsAsTyped) {
    EXPECT_EQ(searchCaption("  高速公路\u3000 ｃ１ "), QStringLiteral("查找：高速公路 ｃ１"));
}
