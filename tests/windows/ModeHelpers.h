// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of the list modes and of the mock exam share: the exam's
// fixture bank, reading the grid's list cells, answering, and everything a
// start of a mode could change.
#include "support/FakeClock.h"
#include "windows/WindowFixture.h"

#include <QAction>
#include <QDateTime>

// 150 questions, 75 of each kind, in four chapters of 60, 50, 20 and 20.
void examBank(const QString& path);

// When the exam tests' clock starts.
extern const QDateTime kExamStart;

// A main window started on the exam's bank, with a clock the test moves.
class ExamFixture : public WindowFixture {
public:
    ExamFixture();
    fixture::FakeClock clock{kExamStart};
};

// Starts a mock exam in the window: true when it runs and no box was shown.
bool startExam(WindowFixture& f);

// The ids of display numbers 1 to count.
QStringList cellIds(WindowFixture& f, int count);
// The texts of the cells of display numbers 1 to count.
QStringList cells(WindowFixture& f, int count);
int idAt(WindowFixture& f, int displayNo);

// Answers the selected question of a numbered bank, rightly or not.
void answer(WindowFixture& f, bool right);
void answerAt(WindowFixture& f, int displayNo, bool right);

// Everything a start of a mode could change: the labels, the selection, the
// grid and the stored answers.
QStringList state(WindowFixture& f);

// An action of the main window's menus, by object name.
QAction* action(WindowFixture& f, const QString& name);
