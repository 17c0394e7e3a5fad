// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/QuestionSearch.h"

#include <QRegularExpression>
#include <algorithm>

namespace modes {

QString searchForm(const QString& text) { return text.normalized(QString::NormalizationForm_KC).toCaseFolded(); }

QStringList searchWords(const QString& typed) {
    // NFKC makes the full-width blank an ordinary one before the split.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList words;
    for (const QString& word : searchForm(typed).split(blanks, Qt::SkipEmptyParts))
        if (!words.contains(word)) words << word;
    return words;
}

bool holdsAllWords(const store::SearchableQuestion& question, const QStringList& words) {
    // A line break between the parts: no word holds one, so none spans two.
    QStringList parts{question.question};
    for (const QString& option : question.options) parts << option;
    parts << question.explain;
    const QString text = searchForm(parts.join(QLatin1Char('\n')));
    return std::all_of(words.begin(), words.end(), [&](const QString& word) { return text.contains(word); });
}

QStringList searchIds(const QStringList& words) {
    QStringList ids;
    if (words.isEmpty()) return ids;
    for (const store::SearchableQuestion& q : store::searchableQuestions())
        if (holdsAllWords(q, words)) ids << q.id;
    return ids;
}

QString searchCaption(const QString& typed) {
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{3000}]+"));
    return kSearchCaptionLead + typed.split(blanks, Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

}  // namespace modes
