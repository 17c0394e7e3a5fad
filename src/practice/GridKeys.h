// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the question grid's cells and how a display number and a
// question id are read from them.
//
//   plain cell        "57"             display number and id 57
//   plain with mark   "57√" / "57×"
//   list cell         "3,415"          display number 3, question id 415
//   hidden list form  "3√\r\r\r\r" + 19 blanks + ",415": drawn from the left,
//                     the blanks carry ",415" past the cell's right edge
//   empty cell        ""               nothing
#include <QString>
#include <QStringList>

namespace gridkeys {

inline const QString kRight = QStringLiteral("\u221A");  // √
inline const QString kWrong = QStringLiteral("\u00D7");  // ×

// The number of questions in a full run and the grid's width in cells.
constexpr int kQuestionCount = 902;
constexpr int kColumns = 20;

// The rows of the grid that `cells` cells fill, the last one in part.
constexpr int rowsFor(int cells) { return (cells + kColumns - 1) / kColumns; }
// The column and row of the cell of a display number (from 1); a number
// below 1 gives a column or row below 0, as C++'s division does.
constexpr int columnOf(int displayNo) { return (displayNo - 1) % kColumns; }
constexpr int rowOf(int displayNo) { return (displayNo - 1) / kColumns; }

// True when the cell carries a mark: its question was answered.
inline bool isMarked(const QString& cell) { return cell.contains(kRight) || cell.contains(kWrong); }

// Removes the first "√", then the first "×"; every other character stays.
QString removeMarks(const QString& text);

// Splits a list text into items: blanks and control characters separate
// items as the comma does; a comma that ends the text adds an empty item.
QStringList listItems(const QString& text);

struct Key {
    QString displayNo;
    QString id;
};

// Plain reading: both are the whole text.
inline Key plainReading(const QString& text) { return {text, text}; }
// List reading: the first and the second item. A text with fewer than two
// items raises "List index out of bounds (n)".
Key listReading(const QString& text);

// "3√\r\r\r\r                   ,415"
QString hiddenListForm(const QString& displayNo, const QString& mark, const QString& id);
// "3,415"
QString listCell(int displayNo, const QString& id);

// Blank: nothing left once U+0000 to U+0020 are removed from both ends.
bool isBlank(const QString& text);

}  // namespace gridkeys
