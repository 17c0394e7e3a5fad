// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding questions by words: the last entry of the topic menu asks for one
// or more words, and the questions whose text, options or explanation hold
// all of them become a list to practise, captioned "查找：" and the words.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QFont;
class QMenu;

// Adds a separator and "按关键词查找…" to the end of the menu; choosing it
// calls start.
void addSearchEntry(QMenu* menu, const std::function<void()>& start);

struct SearchList {
    QString caption;  // "查找：" and the words, cut short with "…" where they would not fit
    QString toolTip;  // the words in full, and how many questions hold them
    QStringList ids;  // in id order
};

// Asks for the words and finds the questions that hold them all. Nothing
// when the learner cancels or types no word, or when no question holds the
// words, which a box then says. The caption fits captionWidth pixels in the
// font.
std::optional<SearchList> askForSearch(const QFont& captionFont, int captionWidth);
