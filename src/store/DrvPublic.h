// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "store/UpdateError.h"

#include <QString>

// Program-wide updates on the bank. Each returns whether the bank took the
// update, with why not in *error when it did not; an error in opening the
// bank is raised. The two book updates raise an error for an id that is not
// a whole number, before any statement runs, and fail when no question has
// the id.
bool SetEasyWrong(const QString& id, UpdateError* error = nullptr);
bool ClearEasyWrong(const QString& id, UpdateError* error = nullptr);
bool ClearUserAnswers(UpdateError* error = nullptr);
// Its statement, which blanks every stored answer.
inline const QString kClearUserAnswersStatement = QStringLiteral("update tb_test  set userAnswer='' where userAnswer<>''");
// Blanks the stored answer of one question, so that it is asked afresh.
// Raises an error for an id that is not a whole number.
bool ClearUserAnswer(const QString& id, UpdateError* error = nullptr);
