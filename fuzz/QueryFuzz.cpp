// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bank's query path and result-table reading over any database file: the
// bytes become drv2013.db in a private working directory, then the program's
// own statements run on it through the store.
#include "sqlite/SqliteError.h"
#include "store/DrvPublic.h"
#include "store/SQLiteHelper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

namespace {

QTemporaryDir* workDir = nullptr;

void writeBank(const std::uint8_t* data, std::size_t size) {
    for (const char* leftover : {"drv2013.db-journal", "drv2013.db-wal", "drv2013.db-shm"}) QFile::remove(leftover);
    QFile file(QStringLiteral("drv2013.db"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
}

// What showing a question reads, each column on its own so that one missing
// column does not hide the others.
void readQuestion(const sqlite::ResultTable& table) {
    (void)table.rowCount();
    for (const char* name : {"testType", "testCategory", "question", "optionA", "optionB", "optionC", "optionD",
                             "Answer", "userAnswer", "frequency"}) {
        try {
            (void)table.valueAsText(table.columnIndex(QLatin1String(name)));
        } catch (const sqlite::DbError&) {
        }
    }
    try {
        if (const QByteArray* pic = table.valueAsBytes(table.columnIndex(QStringLiteral("pic")))) (void)pic->size();
    } catch (const sqlite::DbError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A RAM-backed folder where there is one: updates sync the file.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    workDir = new QTemporaryDir(base + QStringLiteral("/velomark-fuzz-XXXXXX"));
    if (!workDir->isValid() || !QDir::setCurrent(workDir->path())) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeBank(data, size);
    try {
        readQuestion(*QueryBank(QStringLiteral("select * from tb_test where id= 1")));
    } catch (const sqlite::DbError&) {
    }
    try {
        const auto list = QueryBank(QStringLiteral("select * from tb_test where easyWrong='Y' order by id"));
        for (int r = 0; r < list->rowCount(); ++r)
            for (int c = 0; c < list->columnCount(); ++c) (void)list->textAt(r, c);
    } catch (const sqlite::DbError&) {
    }
    try {
        (void)ExecBankSQL(QStringLiteral("update tb_test set userAnswer='对' where id=1"));
        (void)ClearUserAnswers();
    } catch (const sqlite::DbError&) {
    }
    return 0;
}
