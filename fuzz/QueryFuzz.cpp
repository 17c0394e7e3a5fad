// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bank's procedures over any database file: the bytes become drv2013.db
// in a private working directory, then the store's own functions run on it,
// as the main window, the list modes and the figures call them.
#include "sqlite/SqliteError.h"
#include "store/BankColumns.h"
#include "store/BankLists.h"
#include "store/BankWriteCheck.h"
#include "store/DrvPublic.h"
#include "store/Questions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>

namespace {

QTemporaryDir* workDir = nullptr;

void writeBank(const std::uint8_t* data, std::size_t size) {
    for (const char* leftover : {"drv2013.db-journal", "drv2013.db-wal", "drv2013.db-shm"}) QFile::remove(leftover);
    QFile file(QStringLiteral("drv2013.db"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
}

// Runs one call; the bank's failures are expected, any other error is not.
void tolerate(const std::function<void()>& call) {
    try {
        call();
    } catch (const sqlite::DbError&) {
    }
}

// What showing a question reads, each column on its own so that one missing
// column does not hide the others.
void showQuestion() {
    const std::optional<store::QuestionRow> row = store::readQuestion(QStringLiteral("1"));
    if (!row) return;
    for (const char* name : {"testType", "testCategory", "question", "optionA", "optionB", "optionC", "optionD",
                             "Answer", "userAnswer", "frequency"})
        tolerate([&] { (void)row->text(QLatin1String(name)); });
    tolerate([&] { (void)row->optionalText(QStringLiteral("explain")); });
    tolerate([&] {
        if (const QByteArray* pic = row->picture()) (void)pic->size();
    });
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
    tolerate(showQuestion);
    tolerate([] { (void)store::wrongQuestionIds(); });
    tolerate([] {
        if (store::hasColumn(QStringLiteral("chapter"))) {
            (void)store::chapterCounts();
            (void)store::chapterIds(1);
            (void)store::paperQuestions();
        }
    });
    tolerate([] {
        if (store::hasColumn(QStringLiteral("topics"))) (void)store::questionTopics();
    });
    tolerate([] { (void)store::figureQuestions(); });
    tolerate([] { (void)store::searchableQuestions(); });
    tolerate([] {
        (void)store::storeAnswer(QStringLiteral("1"), QStringLiteral("对"));
        (void)SetEasyWrong(QStringLiteral("1"));
        (void)bankTakesWrites();
        (void)ClearUserAnswers();
    });
    return 0;
}
