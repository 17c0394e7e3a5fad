// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One question of the bank as the main window shows it, and the learner's
// answer to it.
#include "store/UpdateError.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace sqlite {
class ResultTable;
}

namespace store {

// One question's row, read whole from the bank; the connection is closed by
// then. Its columns are read by name, in the order the caller needs them.
class QuestionRow {
public:
    explicit QuestionRow(std::unique_ptr<sqlite::ResultTable> table);
    QuestionRow(QuestionRow&&) noexcept;
    QuestionRow& operator=(QuestionRow&&) noexcept;
    ~QuestionRow();

    // A column's text (NULL reads as empty). A column the bank lacks raises
    // the access layer's error, with the learner's words before it.
    QString text(const QString& column) const;
    // The same, but empty for a column the bank lacks (the columns older
    // banks do not have).
    QString optionalText(const QString& column) const;
    // The picture's bytes (a JPEG file), owned by the row; nothing for NULL
    // or no bytes. A missing column, or one not of BLOB kind holding a
    // value, raises the access layer's error.
    const QByteArray* picture() const;

private:
    std::unique_ptr<sqlite::ResultTable> table_;
};

// The question with the id, or nothing when no row has it. The id must be a
// whole number (QuestionId.h); every error of the bank is raised.
std::optional<QuestionRow> readQuestion(const QString& id);

// Stores the learner's answer ("A" to "D", "对" or "错") as the question's
// latest answer. False, with why in *error, when the bank refused it or no
// question has the id; an error in opening the bank is raised.
bool storeAnswer(const QString& id, const QString& answer, UpdateError* error = nullptr);

}  // namespace store
