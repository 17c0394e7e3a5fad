// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding questions by words the learner types: the questions whose text,
// options or explanation hold every word, as one list to practise. Words
// match without regard to full-width or half-width forms or to the case of
// Latin letters ("ｃ１" finds "C1"); nothing the learner types reaches a
// statement.
#include "store/BankLists.h"

#include <QString>
#include <QStringList>

namespace modes {

// The form in which words and texts are compared: compatibility forms
// folded (full-width letters, digits and signs become their half-width
// forms) and the case of letters dropped.
QString searchForm(const QString& text);

// The words of what the learner typed, split at blanks (the full-width
// blank too), in the form they are compared in, each once, in the order
// typed. Nothing: no word at all.
QStringList searchWords(const QString& typed);

// True when the question's text, options and explanation together hold
// every one of the words (as searchWords gives them).
bool holdsAllWords(const store::SearchableQuestion& question, const QStringList& words);

// The ids of the bank's questions that hold every word, in id order.
QStringList searchIds(const QStringList& words);

// The mode caption before the words, and the whole caption: "查找：" and the
// words as typed, one blank between them.
inline const QString kSearchCaptionLead = QStringLiteral("查找：");
QString searchCaption(const QString& typed);

}  // namespace modes
