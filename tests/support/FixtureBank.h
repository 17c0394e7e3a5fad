// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small question banks for tests, written with SQLite directly so that the
// code under test plays no part in making them. Each test works in a fresh
// temporary working directory.
#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <optional>
#include <vector>

struct sqlite3;

namespace fixture {

// Makes a temporary directory the working directory for its lifetime.
class WorkDir {
public:
    WorkDir();
    ~WorkDir();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    QString bank() const { return file(QStringLiteral("drv2013.db")); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

struct Question {
    qint64 id = 1;
    QVariant testType = QStringLiteral("1");
    QVariant testCategory = QStringLiteral("1");
    QVariant question = QStringLiteral("题目");
    QVariant optionA = QStringLiteral("甲"), optionB = QStringLiteral("乙"), optionC = QStringLiteral("丙"),
             optionD = QStringLiteral("丁");
    QVariant answer = QStringLiteral("A");
    QVariant userAnswer = QString();
    QVariant frequency = 3;
    QVariant pic;  // QByteArray, or null
    QVariant easyWrong = QString();
};

// The bank's usual table definition.
extern const char* const kSchema;
// The same with the further columns of the built bank: chapter, topics,
// explain and source (NULL until a test sets them).
extern const char* const kSchemaWithExtras;

// Creates the file with the given table definition and rows. Text goes in as
// GBK bytes (QString) or as given (QByteArray); QVariant() is NULL.
void createBank(const QString& path, const std::vector<Question>& rows, const char* schema = kSchema);
// n questions, ids 1..n: odd ids choice questions answered "B", even ids
// true/false questions answered "对".
std::vector<Question> numberedQuestions(int n);
// Runs SQL on the file directly.
void exec(const QString& path, const QString& sql);
// Reads the first column of the first row, as raw bytes, or nothing for NULL
// or no row.
std::optional<QByteArray> readBytes(const QString& path, const QString& sql);
// The same, decoded from GBK.
std::optional<QString> readText(const QString& path, const QString& sql);
// A JPEG picture of the given size in one colour.
QByteArray jpeg(const QSize& size, const QColor& colour);
// A JPEG file of a few hundred bytes whose header claims the given size: a
// small picture with the frame header's width and height written over.
QByteArray jpegClaiming(const QSize& claimed);

// True when no file descriptor of this process points at the file.
bool noHandleOpenOn(const QString& path);
// True when another connection can take an exclusive lock on the file now.
bool exclusiveLockFree(const QString& path);

// Another program holding a lock on a database file, through a connection
// of its own, for as long as the holder lives or until release().
class LockHolder {
public:
    enum class Lock {
        Reserved,   // readers come in, writers are turned away
        Exclusive,  // readers and writers are turned away
    };
    LockHolder(const QString& path, Lock lock);
    ~LockHolder() { release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    // Lets go of the lock and the file; changes nothing in it.
    void release();

private:
    sqlite3* db_ = nullptr;
};

// One exam record of the program's own store, as version 1 kept it.
struct VersionOneExam {
    qint64 startedAt = 0;  // Unix time, seconds
    int secondsUsed = 0;
    int score = 0;
};
// Writes a store of the program's first schema version at path (the exam
// records' table and its index, user_version 1), with the given records;
// extraSql runs after it, in the same file.
void writeVersionOneStore(const QString& path, const std::vector<VersionOneExam>& exams, const QString& extraSql = {});

// While alive, file access is checked as an ordinary user even when the tests
// run as root, so write protection takes effect.
class AsOrdinaryUser {
public:
    AsOrdinaryUser();
    ~AsOrdinaryUser();
};

}  // namespace fixture
