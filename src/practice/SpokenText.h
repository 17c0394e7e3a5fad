// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What reading a question aloud says: the question and its options as a
// Mandarin voice reads them well.
#include <QString>

namespace practice {

struct SpokenQuestion {
    QString displayNo;
    QString question;
    bool choice = false;    // four options; otherwise true or false
    QString options[4];     // A to D, for a choice question
    bool picture = false;   // the question comes with a picture

    bool operator==(const SpokenQuestion&) const = default;
};

// "第3题。" (and "请看图。" for a question with a picture), then the question,
// then "A，…；B，…；C，…；D，…。" or "对还是错？". Every part goes through
// readable().
QString spokenText(const SpokenQuestion& question);

// The text with what a Mandarin voice would misread written out: full-width
// letters and digits as half-width ones; line breaks as pauses; a unit of
// Latin letters after a number in Chinese ("50mg" 50毫克); "/" between
// units as 每 ("公里/小时" 公里每小时); "20%" as 百分之20; "3.5" as 3点5; a
// telephone number after 拨打, 呼叫 or 电话 digit by digit (呼叫120
// 呼叫幺二零); any other Latin letters one by one, set apart by blanks
// ("C1" C 1, "ABS" A B S), as Mandarin names letters.
QString readable(const QString& text);

}  // namespace practice
