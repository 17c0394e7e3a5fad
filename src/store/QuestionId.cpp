// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/QuestionId.h"

#include "core/AppError.h"

namespace {

bool onlyDigits(const QString& id) {
    qsizetype i = id.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (i == id.size()) return false;
    for (; i < id.size(); ++i)
        if (id.at(i) < QLatin1Char('0') || id.at(i) > QLatin1Char('9')) return false;
    return true;
}

}  // namespace

bool isQuestionId(const QString& id) {
    bool fits = false;
    if (onlyDigits(id)) id.toLongLong(&fits);
    return fits;
}

qint64 requireQuestionId(const QString& id) {
    if (isQuestionId(id)) return id.toLongLong();
    if (onlyDigits(id))
        throw AppError(QStringLiteral("题目编号“%1”太大，超出了题库编号的范围，没有用它查询或改动题库。").arg(id));
    throw AppError(QStringLiteral("题目编号“%1”不是整数，没有用它查询或改动题库。").arg(id));
}
