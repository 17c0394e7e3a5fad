// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "builder/BankWriter.h"

#include "builder/Picture.h"
#include "core/CodePage.h"

#include <QFile>
#include <QHash>
#include <sqlite3.h>

namespace bank {
namespace {

const char* kSchema =
    "CREATE TABLE tb_test ("
    " id INTEGER PRIMARY KEY,"
    " testType TEXT NOT NULL,"
    " testCategory TEXT NOT NULL,"
    " question TEXT NOT NULL,"
    " optionA TEXT, optionB TEXT, optionC TEXT, optionD TEXT,"
    " Answer TEXT NOT NULL,"
    " userAnswer TEXT DEFAULT '',"
    " frequency INTEGER,"
    " pic BLOB,"
    " easyWrong TEXT DEFAULT '',"
    " chapter INTEGER NOT NULL,"
    " topics TEXT NOT NULL,"
    " explain TEXT NOT NULL,"
    " source TEXT NOT NULL)";

// The questions that hold a stored answer, a few at most: the blanking of
// the answers at each start of a practice finds them here instead of reading
// every row of the table.
const char* kAnsweredIndex = "CREATE INDEX tb_test_answered ON tb_test (id) WHERE userAnswer<>''";

struct Db {
    sqlite3* db = nullptr;
    ~Db() { sqlite3_close(db); }
};
struct Stmt {
    sqlite3_stmt* stmt = nullptr;
    ~Stmt() { sqlite3_finalize(stmt); }
};

void bindText(sqlite3_stmt* stmt, int index, const QString& text) {
    const QByteArray bytes = codepage::encode(text);
    sqlite3_bind_text(stmt, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

}  // namespace

bool writeBank(const std::vector<Question>& questions, const QString& pictureDir, int edition, const QString& outPath,
               QStringList& errors) {
    // Render every picture once, however many questions share it.
    QHash<QString, QByteArray> jpegs;
    for (const Question& q : questions) {
        if (q.picture.isEmpty() || jpegs.contains(q.picture)) continue;
        QString why;
        const QImage image = renderSvg(pictureDir + "/" + q.picture + ".svg", &why);
        if (image.isNull()) {
            errors << QStringLiteral("%1:%2: picture '%3.svg' %4").arg(q.file).arg(q.line).arg(q.picture, why);
            continue;
        }
        jpegs.insert(q.picture, encodeJpeg(image));
    }
    if (!errors.isEmpty()) return false;

    const QString temp = outPath + ".part";
    QFile::remove(temp);
    Db db;
    if (sqlite3_open(temp.toUtf8().constData(), &db.db) != SQLITE_OK) {
        errors << temp + ": " + QString::fromUtf8(sqlite3_errmsg(db.db));
        return false;
    }
    auto exec = [&](const char* sql) {
        if (sqlite3_exec(db.db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            errors << QString::fromUtf8(sqlite3_errmsg(db.db));
            return false;
        }
        return true;
    };
    if (!exec(kSchema) || !exec(kAnsweredIndex) || !exec("BEGIN")) return false;
    {
        Stmt insert;
        sqlite3_prepare_v2(db.db,
                           "INSERT INTO tb_test (id, testType, testCategory, question, optionA, optionB, optionC,"
                           " optionD, Answer, userAnswer, frequency, pic, easyWrong, chapter, topics, explain, source)"
                           " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?, '', ?, ?, ?, ?)",
                           -1, &insert.stmt, nullptr);
        for (const Question& q : questions) {
            sqlite3_reset(insert.stmt);
            sqlite3_clear_bindings(insert.stmt);
            sqlite3_bind_int64(insert.stmt, 1, q.id);
            bindText(insert.stmt, 2, q.choice ? "1" : "0");
            bindText(insert.stmt, 3, q.picture.isEmpty() ? "1" : "2");
            bindText(insert.stmt, 4, q.question);
            for (int i = 0; i < 4; ++i) {
                if (q.choice) bindText(insert.stmt, 5 + i, q.options[i]);
                else sqlite3_bind_text(insert.stmt, 5 + i, "", 0, SQLITE_STATIC);
            }
            bindText(insert.stmt, 9, q.answer);
            sqlite3_bind_int(insert.stmt, 10, q.frequency);
            if (!q.picture.isEmpty()) {
                const QByteArray& jpeg = jpegs[q.picture];
                sqlite3_bind_blob(insert.stmt, 11, jpeg.constData(), static_cast<int>(jpeg.size()), SQLITE_STATIC);
            }
            sqlite3_bind_int(insert.stmt, 12, q.chapter);
            bindText(insert.stmt, 13, q.topics.join(QLatin1Char(';')));
            bindText(insert.stmt, 14, q.explain);
            bindText(insert.stmt, 15, q.source);
            if (sqlite3_step(insert.stmt) != SQLITE_DONE) {
                errors << QStringLiteral("%1:%2: %3").arg(q.file).arg(q.line).arg(QString::fromUtf8(sqlite3_errmsg(db.db)));
                return false;
            }
        }
    }
    const QByteArray setEdition = "PRAGMA user_version = " + QByteArray::number(edition);
    if (!exec(setEdition.constData()) || !exec("COMMIT")) return false;
    sqlite3_close(db.db);
    db.db = nullptr;
    QFile::remove(outPath);
    if (!QFile::rename(temp, outPath)) {
        errors << "cannot move " + temp + " to " + outPath;
        return false;
    }
    return true;
}

}  // namespace bank
