// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-number conversion of cell texts and captions.
#include "core/AppError.h"
#include "core/CodePage.h"
#include "core/Convert.h"

#include <gtest/gtest.h>

TEST(StrToInt, AcceptsWhatTheProgramWrites) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"0", 0}, {"57", 57}, {"-1", -1}, {"+3", 3}, {" 12", 12}, {"$1F", 31}, {"0x10", 16},
                 {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}};
    for (const auto& c : cases) EXPECT_EQ(strToInt(c.text), c.value) << c.text;
}

TEST(StrToInt, RefusesEverythingElseWithTheTextInTheMessage) {
    for (const char* text : {"", " ", "12 ", "1.5", "abc", "57√", "2147483648", "-", "3,415"}) {
        try {
            strToInt(QString::fromUtf8(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), "'" + QString::fromUtf8(text) + "' is not a valid integer value");
        }
    }
}

TEST(CodePage, RoundTripsTheBanksTexts) {
    const QString texts[] = {"对", "错", "【小车类（科目一）：902题（准驾车型：C1、C2、C3、C4、C5）】", "√×", "A"};
    for (const QString& t : texts) {
        EXPECT_TRUE(codepage::canEncode(t));
        EXPECT_EQ(codepage::decode(codepage::encode(t)), t);
    }
    EXPECT_EQ(codepage::encode("对"), QByteArray("\xB6\xD4"));
    EXPECT_EQ(codepage::encode("错"), QByteArray("\xB4\xED"));
    EXPECT_FALSE(codepage::canEncode(QString::fromUtf8("\xF0\x9F\x9A\x97")));  // a car emoji has no GBK form
    EXPECT_EQ(codepage::encode(QString::fromUtf8("A\xF0\x9F\x9A\x97" "B")), QByteArray("A??B"));
    EXPECT_EQ(codepage::decode(QByteArray("\xB6")), QString(QChar(0xFFFD)));  // a lead byte alone
    // The bytes 0 to 127 are ASCII both ways, and one byte beyond them in an
    // otherwise ASCII text still goes through the code page.
    QByteArray ascii;
    for (int b = 0; b < 128; ++b) ascii += static_cast<char>(b);
    EXPECT_EQ(codepage::decode(ascii), QString::fromLatin1(ascii));
    EXPECT_EQ(codepage::encode(QString::fromLatin1(ascii)), ascii);
    EXPECT_EQ(codepage::decode(QByteArray("userAnswer\xB6\xD4")), QStringLiteral("userAnswer对"));
    EXPECT_EQ(codepage::encode(QStringLiteral("set userAnswer='对'")), QByteArray("set userAnswer='\xB6\xD4'"));
}
