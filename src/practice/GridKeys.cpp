// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/GridKeys.h"

#include "core/AppError.h"

#include <algorithm>

namespace gridkeys {

QString removeMarks(const QString& text) {
    QString out = text;
    qsizetype at = out.indexOf(kRight);
    if (at >= 0) out.remove(at, kRight.size());
    at = out.indexOf(kWrong);
    if (at >= 0) out.remove(at, kWrong.size());
    return out;
}

QStringList listItems(const QString& text) {
    QStringList items;
    const qsizetype n = text.size();
    auto at = [&](qsizetype i) -> char16_t { return i < n ? text.at(i).unicode() : 0; };  // the end reads as U+0000
    auto isGap = [](char16_t c) { return c >= 0x01 && c <= 0x20; };
    qsizetype i = 0;
    while (isGap(at(i))) ++i;
    while (at(i) != 0) {
        const qsizetype start = i;
        while (at(i) != u',' && at(i) > 0x20) ++i;
        items << text.mid(start, i - start);
        while (isGap(at(i))) ++i;
        if (at(i) == u',') {
            if (at(i + 1) == 0) items << QString();  // the comma ends the text
            ++i;
            while (isGap(at(i))) ++i;
        }
    }
    return items;
}

Key listReading(const QString& text) {
    const QStringList items = listItems(text);
    if (items.size() < 2) throw AppError(QStringLiteral("List index out of bounds (%1)").arg(items.size()));
    return {items.at(0), items.at(1)};
}

QString hiddenListForm(const QString& displayNo, const QString& mark, const QString& id) {
    return displayNo + mark + QStringLiteral("\r\r\r\r") + QString(19, QLatin1Char(' ')) + QLatin1Char(',') + id;
}

QString listCell(int displayNo, const QString& id) {
    if (displayNo < 0) return QString::number(displayNo) + QLatin1Char(',') + id;
    // Written in one piece: a list's every cell is made this way.
    char16_t digits[10];
    int count = 0;
    unsigned value = static_cast<unsigned>(displayNo);
    do digits[count++] = static_cast<char16_t>(u'0' + value % 10);
    while ((value /= 10) != 0);
    QString cell(count + 1 + id.size(), Qt::Uninitialized);
    QChar* out = cell.data();
    while (count > 0) *out++ = QChar(digits[--count]);
    *out++ = QLatin1Char(',');
    std::copy(id.cbegin(), id.cend(), out);
    return cell;
}

bool isBlank(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 0x20) return false;
    return true;
}

}  // namespace gridkeys
