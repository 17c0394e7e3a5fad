// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/SpokenText.h"

#include <QRegularExpression>
#include <QStringList>

namespace practice {
namespace {

// Replaces every match of the pattern with what make gives for it.
template <class Make>
QString replaceEach(const QString& text, const QRegularExpression& pattern, Make make) {
    QString out;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        out += make(m);
        from = m.capturedEnd();
    }
    return out + text.mid(from);
}

QString halfWidthLettersAndDigits(QString text) {
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        // Full-width digits, letters, "%", "." and "/".
        if ((u >= 0xFF10 && u <= 0xFF19) || (u >= 0xFF21 && u <= 0xFF3A) || (u >= 0xFF41 && u <= 0xFF5A) ||
            u == 0xFF05 || u == 0xFF0E || u == 0xFF0F)
            c = QChar(char16_t(u - 0xFEE0));
    }
    return text;
}

QString unitName(const QString& unit) {
    static const QList<QPair<QString, QString>> units = {
        {"km/h", "公里每小时"}, {"km", "公里"}, {"kg", "千克"}, {"mg", "毫克"}, {"mL", "毫升"}, {"ml", "毫升"},
        {"cm", "厘米"},        {"m", "米"},     {"t", "吨"},    {"h", "小时"},  {"s", "秒"},
    };
    for (const auto& [latin, chinese] : units)
        if (latin == unit) return chinese;
    return unit;
}

QString telephoneDigits(const QString& digits) {
    static const QString names = QStringLiteral("零幺二三四五六七八九");
    QString out;
    for (QChar d : digits) out += names.at(d.digitValue());
    return out;
}

QString withPeriod(const QString& text) {
    if (text.isEmpty() || QStringLiteral("。？！?!.").contains(text.back())) return text;
    return text + QStringLiteral("。");
}

QString withoutPeriod(QString text) {
    while (!text.isEmpty() && QStringLiteral("。.；;，,").contains(text.back())) text.chop(1);
    return text;
}

}  // namespace

QString readable(const QString& input) {
    static const QRegularExpression lineBreaks(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    static const QRegularExpression unit(QStringLiteral("(?<=\\d)\\s*(km/h|km|kg|mg|mL|ml|cm|m|t|h|s)(?![A-Za-z])"));
    static const QRegularExpression per(
        QStringLiteral("(?<=[\\x{4E00}-\\x{9FFF}\\d])/(?=[\\x{4E00}-\\x{9FFF}\\d])"));
    static const QRegularExpression percent(QStringLiteral("(\\d+(?:\\.\\d+)?)\\s*([%‰])"));
    static const QRegularExpression decimal(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
    static const QRegularExpression telephone(QStringLiteral("(拨打|呼叫|电话)(\\d{3,})"));
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]+"));
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));

    QString text = halfWidthLettersAndDigits(input).trimmed();
    text.replace(lineBreaks, QStringLiteral("，"));
    text = replaceEach(text, unit, [](const QRegularExpressionMatch& m) { return unitName(m.captured(1)); });
    text.replace(per, QStringLiteral("每"));
    text.replace(QLatin1Char('/'), QLatin1Char(' '));
    text = replaceEach(text, percent, [](const QRegularExpressionMatch& m) {
        return (m.captured(2) == QStringLiteral("%") ? QStringLiteral("百分之") : QStringLiteral("千分之")) +
               m.captured(1);
    });
    text = replaceEach(text, telephone,
                       [](const QRegularExpressionMatch& m) { return m.captured(1) + telephoneDigits(m.captured(2)); });
    text.replace(decimal, QStringLiteral("点"));
    text = replaceEach(text, letters, [](const QRegularExpressionMatch& m) {
        QStringList spelled;
        for (QChar c : m.captured(0)) spelled << QString(c.toUpper());
        return QLatin1Char(' ') + spelled.join(QLatin1Char(' ')) + QLatin1Char(' ');
    });
    // No blank next to Chinese text or punctuation: only between letters and
    // digits, where it keeps them apart.
    static const QRegularExpression looseBlank(
        QStringLiteral(" +(?=[^A-Za-z0-9 ])|(?<=[^A-Za-z0-9 ]) +"));
    text.replace(looseBlank, QString());
    return text.replace(blanks, QStringLiteral(" ")).trimmed();
}

QString spokenText(const SpokenQuestion& q) {
    QString text = QStringLiteral("第") + q.displayNo.trimmed() + QStringLiteral("题。");
    if (q.picture) text += QStringLiteral("请看图。");
    text += withPeriod(readable(q.question));
    if (!q.choice) return text + QStringLiteral("对还是错？");
    const QString letters = QStringLiteral("ABCD");
    QStringList options;
    for (int i = 0; i < 4; ++i) options << letters.at(i) + QStringLiteral("，") + withoutPeriod(readable(q.options[i]));
    return text + options.join(QStringLiteral("；")) + QStringLiteral("。");
}

}  // namespace practice
