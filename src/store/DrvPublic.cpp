// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DrvPublic.h"

#include "store/QuestionId.h"
#include "store/SQLiteHelper.h"

bool SetEasyWrong(const QString& id, UpdateError* error) {
    return ExecQuestionUpdate(QStringLiteral("update tb_test set easyWrong='Y' where  id=?1"), {requireQuestionId(id)},
                              error);
}

bool ClearEasyWrong(const QString& id, UpdateError* error) {
    return ExecQuestionUpdate(QStringLiteral("update tb_test set easyWrong='' where  id=?1"), {requireQuestionId(id)},
                              error);
}

bool ClearUserAnswers(UpdateError* error) { return ExecBankSQL(kClearUserAnswersStatement, {}, error); }

bool ClearUserAnswer(const QString& id, UpdateError* error) {
    return ExecQuestionUpdate(QStringLiteral("update tb_test set userAnswer='' where id=?1"), {requireQuestionId(id)},
                              error);
}
