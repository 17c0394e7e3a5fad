// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DrvPublic.h"

#include "store/QuestionId.h"
#include "store/SQLiteHelper.h"

bool SetEasyWrong(const QString& id, QString* error) {
    requireQuestionId(id);
    return ExecQuestionUpdate(QStringLiteral("update tb_test set easyWrong='Y' where  id=") + id, error);
}

bool ClearEasyWrong(const QString& id, QString* error) {
    requireQuestionId(id);
    return ExecQuestionUpdate(QStringLiteral("update tb_test set easyWrong='' where  id=") + id, error);
}

bool ClearUserAnswers(QString* error) {
    return ExecBankSQL(QStringLiteral("update tb_test  set userAnswer='' where userAnswer<>''"), error);
}

bool ClearUserAnswer(const QString& id, QString* error) {
    requireQuestionId(id);
    return ExecQuestionUpdate(QStringLiteral("update tb_test set userAnswer='' where id=") + id, error);
}
