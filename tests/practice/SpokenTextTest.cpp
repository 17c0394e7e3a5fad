// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What reading a question aloud says, and how Latin letters, numbers and
// units are written out for a Mandarin voice.
#include "practice/SpokenText.h"

#include <gtest/gtest.h>

using practice::readable;
using practice::spokenText;
using practice::SpokenQuestion;

TEST(SpokenText, LettersNumbersAndUnitsAreWrittenAsMandarinReadsThem) {
    const struct {
        QString in, out;
    } cases[] = {
        // Vehicle classes: letters named one by one, the digit apart.
        {"小型汽车（C1）", "小型汽车（C 1）"},
        {"准予驾驶C2、C3车型", "准予驾驶C 2、C 3车型"},
        {"持有Ｃ１驾驶证", "持有C 1驾驶证"},  // full-width
        {"装有ABS的汽车", "装有A B S的汽车"},
        {"挂入p挡", "挂入P挡"},
        // Units and numbers.
        {"最高速度为50公里/小时", "最高速度为50公里每小时"},
        {"以60km/h行驶", "以60公里每小时行驶"},
        {"不低于20mg/100mL", "不低于20毫克每100毫升"},
        {"宽度3.5米", "宽度3点5米"},
        {"超过规定时速50%", "超过规定时速百分之50"},
        {"0.5%", "百分之0点5"},
        {"立即呼叫120，并拨打122报警", "立即呼叫幺二零，并拨打幺二二报警"},
        {"每小时120公里", "每小时120公里"},  // a speed is a number, not a telephone
        // Line breaks are pauses; other blanks go.
        {"第一行\r第二行", "第一行，第二行"},
        {"  前后 空白  ", "前后空白"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(readable(c.in), c.out) << c.in.toStdString();
}

TEST(SpokenText, WhatIsReadForEachKindOfQuestion) {
    SpokenQuestion choice{"12", "驾驶证准驾车型为小型汽车（C1）的驾驶人，还可以驾驶下列哪类车辆？", true,
                          {"轻型、微型载货汽车", "中型载客汽车", "普通二轮摩托车。", "重型、中型载货汽车"}, false};
    SpokenQuestion judge{"3", "在高速公路上行驶，最高车速不得超过120公里/小时", false, {}, false};
    SpokenQuestion picture{"7", "如图所示，这个标志是何含义？", true, {"注意行人", "人行横道", "步行街", "学校"}, true};
    SpokenQuestion pictureJudge{"8", "图中这种情况可以超车。", false, {"", "", "", ""}, true};
    const struct {
        const SpokenQuestion& q;
        QString said;
    } cases[] = {
        {choice,
         "第12题。驾驶证准驾车型为小型汽车（C 1）的驾驶人，还可以驾驶下列哪类车辆？"
         "A，轻型、微型载货汽车；B，中型载客汽车；C，普通二轮摩托车；D，重型、中型载货汽车。"},
        {judge, "第3题。在高速公路上行驶，最高车速不得超过120公里每小时。对还是错？"},
        {picture, "第7题。请看图。如图所示，这个标志是何含义？A，注意行人；B，人行横道；C，步行街；D，学校。"},
        {pictureJudge, "第8题。请看图。图中这种情况可以超车。对还是错？"},
    };
    for (const auto& c : cases) EXPECT_EQ(spokenText(c.q), c.said) << c.q.question.toStdString();
}
