// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cell texts of the question grid and the keys read from them.
#include "core/AppError.h"
#include "practice/GridKeys.h"
#include "practice/Random.h"

#include <gtest/gtest.h>

using namespace gridkeys;

// Each mark is removed once, at its first place anywhere in the text, so a second copy stays:
// "57√√" gives "57√" and "×57×" gives "57×".
TEST(GridKeys, MarkRemovalTakesTheFirstOfEachMarkOnce) {
    const struct {
        QString in, out;
    } cases[] = {
        {"57", "57"},           {"57√", "57"},         {"57×", "57"},         {"57√×", "57"},
        {"57√√", "57√"},        {"×57×", "57×"},       {"3√\r\r\r\r                   ,415", "3\r\r\r\r                   ,415"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(removeMarks(c.in), c.out) << c.in.toStdString();
}

// Blanks next to an item are dropped, quotes stay part of the item, and a zero character ends the
// text, so "3,", a zero and "415" gives "3" and an empty item.
TEST(GridKeys, ListReadingSplitsOnCommasBlanksAndControlCharacters) {
    const struct {
        QString in;
        QStringList items;
    } cases[] = {
        {"3,415", {"3", "415"}},
        {hiddenListForm("3", "", "415"), {"3", "415"}},
        {"  3 , 415  ", {"3", "415"}},
        {"3 415", {"3", "415"}},
        {"3,", {"3", ""}},
        {"3, ", {"3"}},
        {QString("3,") + QChar(0) + "415", {"3", ""}},  // a zero character ends the text
        {",415", {"", "415"}},
        {"3,,415", {"3", "", "415"}},
        {"\"3\",415", {"\"3\"", "415"}},
        {"", {}},
        {"   ", {}},
        {"57", {"57"}},
    };
    for (const auto& c : cases) EXPECT_EQ(listItems(c.in), c.items) << c.in.toStdString();
}

TEST(GridKeys, ListReadingNeedsTwoItems) {
    // The mark sits just after the display number, so it is removed before reading; the first item
    // becomes displayNo and the second becomes id.
    const Key key = listReading(removeMarks(hiddenListForm("12", kWrong, "88")));
    EXPECT_EQ(key.displayNo, "12");
    EXPECT_EQ(key.id, "88");
    try {
        // With only one item, reading the id at index 1 fails, and that index appears in the
        // message.
        listReading("57");
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), "List index out of bounds (1)");
    }
}

TEST(GridKeys, HiddenListFormHasItsFixedPieces) {
    const QString text = hiddenListForm("3", kRight, "415");
    // The hidden form is the display number, the mark, four carriage returns, nineteen spaces, a
    // comma and the id; the blanks drop out when the list is read.
    EXPECT_EQ(text, QString("3√") + QString(4, '\r') + QString(19, ' ') + ",415");
    EXPECT_EQ(listCell(3, "415"), "3,415");
}

TEST(GridKeys, ListCellIsTheDisplayNumberAndTheId) {
    const std::pair<int, const char*> cases[] = {{0, "0,7"}, {9, "9,7"}, {10, "10,7"}, {100, "100,7"},
                                                 {2147483647, "2147483647,7"}, {-5, "-5,7"}};
    // The number is written in signed decimal, while the id is kept as text, so "3000000000",
    // beyond int range, passes unchanged.
    for (const auto& [displayNo, cell] : cases) EXPECT_EQ(listCell(displayNo, "7"), QString(cell)) << displayNo;
    EXPECT_EQ(listCell(12, ""), "12,");
    EXPECT_EQ(listCell(1, "3000000000"), "1,3000000000");
}

TEST(GridKeys, BlankMeansOnlyCodesUpToSpace) {
    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank(" \r\t"));
    EXPECT_TRUE(isBlank(QString(QChar(0))));
    EXPECT_FALSE(isBlank(" B "));
    // A no-break space (0xA0) lies above 32, so it does not count as blank.
    EXPECT_FALSE(isBlank(QString(QChar(0xA0))));
}

TEST(RandomDraw, StaysWithinOneToMaxAndReachesBothEnds) {
    // A fixed seed makes the draws repeatable, and 20000 draws over 902 values are expected to
    // reach both 1 and 902.
    practice::seedRandom(7);
    bool sawFirst = false, sawLast = false;
    for (int i = 0; i < 20000; ++i) {
        const int n = practice::randomFrom1To(902);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 902);
        sawFirst |= n == 1;
        sawLast |= n == 902;
    }
    EXPECT_TRUE(sawFirst);
    EXPECT_TRUE(sawLast);
}
