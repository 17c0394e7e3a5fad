// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ModeHelpers.h"

#include "platform/CaptionLabel.h"
#include "practice/GridKeys.h"
#include "windows/ExamRunner.h"

#include <QPushButton>

void examBank(const QString& path) {
    fixture::createBank(path, fixture::numberedQuestions(150), fixture::kSchemaWithExtras);
    fixture::exec(path, "update tb_test set chapter=case when id<=60 then 1 when id<=110 then 2"
                        " when id<=130 then 3 else 4 end");
}

const QDateTime kExamStart(QDate(2026, 12, 13), QTime(9, 0, 0));

ExamFixture::ExamFixture() : WindowFixture({}, false) {
    examBank(bank());
    start();
}

bool startExam(WindowFixture& f) {
    const size_t boxes = f.boxes.size();
    f.w().StartMockExam();
    return f.w().exam->running() && f.boxes.size() == boxes;
}

QStringList cellIds(WindowFixture& f, int count) {
    QStringList ids;
    for (int d = 1; d <= count; ++d) ids << gridkeys::listReading(gridkeys::removeMarks(f.cell(d))).id;
    return ids;
}

QStringList cells(WindowFixture& f, int count) {
    QStringList out;
    for (int d = 1; d <= count; ++d) out << f.cell(d);
    return out;
}

int idAt(WindowFixture& f, int displayNo) {
    return gridkeys::listReading(gridkeys::removeMarks(f.cell(displayNo))).id.toInt();
}

void answer(WindowFixture& f, bool right) {
    const bool choice = idAt(f, f.currentDisplayNo()) % 2 == 1;
    TFrmMain& w = f.w();
    (choice ? (right ? w.btnB : w.btnC) : (right ? w.btnCorrect : w.btnWrong))->click();
}

void answerAt(WindowFixture& f, int displayNo, bool right) {
    f.w().SelectQuestionCell(QString::number(displayNo));
    answer(f, right);
}

QStringList state(WindowFixture& f) {
    TFrmMain& w = f.w();
    QStringList s = {w.lblTestType->caption(), w.lblTiku->caption(), w.lblQuestion->caption(),
                     QString::number(f.currentDisplayNo()), QString::number(w.sg->rowCount()),
                     fixture::readText(f.bank(), "select group_concat(id||':'||userAnswer) from tb_test"
                                                 " where userAnswer<>''")
                         .value_or("none")};
    for (int r = 0; r < w.sg->rowCount(); ++r)
        for (int c = 0; c < w.sg->colCount(); ++c) s << w.sg->cell(c, r);
    return s;
}

QAction* action(WindowFixture& f, const QString& name) {
    QAction* a = f.w().findChild<QAction*>(name);
    if (!a) qFatal("no action %s", qPrintable(name));
    return a;
}
