// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Questions.h"

#include "core/CodePage.h"
#include "sqlite/ResultTable.h"
#include "store/QuestionId.h"
#include "store/SQLiteHelper.h"

namespace store {

QuestionRow::QuestionRow(std::unique_ptr<sqlite::ResultTable> table) : table_(std::move(table)) {}
QuestionRow::QuestionRow(QuestionRow&&) noexcept = default;
QuestionRow& QuestionRow::operator=(QuestionRow&&) noexcept = default;
QuestionRow::~QuestionRow() = default;

QString QuestionRow::text(const QString& column) const { return bankText(*table_, column); }

QString QuestionRow::optionalText(const QString& column) const {
    const int index = table_->findColumn(column);
    return index < 0 ? QString() : table_->valueAsText(index);
}

const QByteArray* QuestionRow::picture() const {
    return table_->valueAsBytes(table_->columnIndex(QStringLiteral("pic")));
}

std::optional<QuestionRow> readQuestion(const QString& id) {
    std::unique_ptr<sqlite::ResultTable> table =
        QueryBank(QStringLiteral("select * from tb_test where id= ?1"), {requireQuestionId(id)});
    if (table->rowCount() == 0) return std::nullopt;
    return QuestionRow(std::move(table));
}

bool storeAnswer(const QString& id, const QString& answer, UpdateError* error) {
    return ExecQuestionUpdate(QStringLiteral("update tb_test set userAnswer=?1 where id=?2"),
                              {codepage::encode(answer), requireQuestionId(id)}, error);
}

}  // namespace store
