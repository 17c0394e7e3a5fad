// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FixtureBank.h"

#include "builder/Picture.h"
#include "core/CodePage.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/fsuid.h>
#include <unistd.h>

namespace fixture {

const char* const kSchema =
    "CREATE TABLE tb_test (id INTEGER PRIMARY KEY, testType TEXT, testCategory TEXT, question TEXT,"
    " optionA TEXT, optionB TEXT, optionC TEXT, optionD TEXT, Answer TEXT, userAnswer TEXT,"
    " frequency INTEGER, pic BLOB, easyWrong TEXT)";

const char* const kSchemaWithExtras =
    "CREATE TABLE tb_test (id INTEGER PRIMARY KEY, testType TEXT, testCategory TEXT, question TEXT,"
    " optionA TEXT, optionB TEXT, optionC TEXT, optionD TEXT, Answer TEXT, userAnswer TEXT,"
    " frequency INTEGER, pic BLOB, easyWrong TEXT, chapter INTEGER, topics TEXT, explain TEXT, source TEXT)";

WorkDir::WorkDir() : previous_(QDir::currentPath()) {
    if (!dir_.isValid()) throw std::runtime_error("no temporary directory");
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                           QFileDevice::ExeGroup);
    QDir::setCurrent(dir_.path());
}

WorkDir::~WorkDir() { QDir::setCurrent(previous_); }

namespace {

struct Db {
    explicit Db(const QString& path) {
        if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK) throw std::runtime_error("fixture open");
    }
    ~Db() { sqlite3_close(db); }
    sqlite3* db = nullptr;
};

void bind(sqlite3_stmt* stmt, int index, const QVariant& v) {
    if (v.isNull() && v.typeId() != QMetaType::QString) {
        sqlite3_bind_null(stmt, index);
    } else if (v.typeId() == QMetaType::QByteArray) {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob(stmt, index, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
    } else if (v.typeId() == QMetaType::Int) {
        sqlite3_bind_int(stmt, index, v.toInt());
    } else if (v.typeId() == QMetaType::Double) {
        sqlite3_bind_double(stmt, index, v.toDouble());
    } else {
        const QByteArray b = codepage::encode(v.toString());
        sqlite3_bind_text(stmt, index, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
    }
}

}  // namespace

void createBank(const QString& path, const std::vector<Question>& rows, const char* schema) {
    Db db(path);
    if (sqlite3_exec(db.db, schema, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db.db));
    sqlite3_exec(db.db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.db,
                           "INSERT INTO tb_test (id, testType, testCategory, question, optionA, optionB, optionC,"
                           " optionD, Answer, userAnswer, frequency, pic, easyWrong)"
                           " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)",
                           -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db.db));
    for (const Question& q : rows) {
        sqlite3_reset(stmt);
        sqlite3_bind_int64(stmt, 1, q.id);
        const QVariant values[] = {q.testType, q.testCategory, q.question, q.optionA,    q.optionB, q.optionC,
                                   q.optionD,  q.answer,       q.userAnswer, q.frequency, q.pic,     q.easyWrong};
        for (int i = 0; i < 12; ++i) bind(stmt, i + 2, values[i]);
        if (sqlite3_step(stmt) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db.db));
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(db.db, "COMMIT", nullptr, nullptr, nullptr);
}

std::vector<Question> numberedQuestions(int n) {
    std::vector<Question> rows;
    for (int id = 1; id <= n; ++id) {
        Question q;
        q.id = id;
        q.question = QStringLiteral("第%1题的题干").arg(id);
        if (id % 2 == 0) {
            q.testType = QStringLiteral("0");
            q.optionA = q.optionB = q.optionC = q.optionD = QString();
            q.answer = QStringLiteral("对");
        } else {
            q.answer = QStringLiteral("B");
        }
        rows.push_back(q);
    }
    return rows;
}

void exec(const QString& path, const QString& sql) {
    Db db(path);
    char* error = nullptr;
    if (sqlite3_exec(db.db, codepage::encode(sql).constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "exec failed";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

std::optional<QByteArray> readBytes(const QString& path, const QString& sql) {
    Db db(path);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.db, codepage::encode(sql).constData(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db.db));
    std::optional<QByteArray> out;
    if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL)
        out = QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, 0)), sqlite3_column_bytes(stmt, 0));
    sqlite3_finalize(stmt);
    return out;
}

std::optional<QString> readText(const QString& path, const QString& sql) {
    const auto bytes = readBytes(path, sql);
    if (!bytes) return std::nullopt;
    return codepage::decode(*bytes);
}

QByteArray jpeg(const QSize& size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return bank::encodeJpeg(image, 95);
}

QByteArray jpegClaiming(const QSize& claimed) {
    QByteArray bytes = jpeg(QSize(16, 16), Qt::gray);
    // The frame header: FF C0 (or C1, C2), length, precision, height, width.
    for (qsizetype i = 0; i + 8 < bytes.size(); ++i) {
        const auto marker = static_cast<unsigned char>(bytes[i + 1]);
        if (static_cast<unsigned char>(bytes[i]) == 0xFF && marker >= 0xC0 && marker <= 0xC2) {
            bytes[i + 5] = char(claimed.height() >> 8);
            bytes[i + 6] = char(claimed.height() & 0xFF);
            bytes[i + 7] = char(claimed.width() >> 8);
            bytes[i + 8] = char(claimed.width() & 0xFF);
            return bytes;
        }
    }
    throw std::runtime_error("no frame header");
}

bool noHandleOpenOn(const QString& path) {
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty()) return true;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == target) return false;
    return true;
}

bool exclusiveLockFree(const QString& path) {
    Db db(path);
    const bool ok = sqlite3_exec(db.db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_exec(db.db, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

LockHolder::LockHolder(const QString& path, Lock lock) {
    if (sqlite3_open(path.toUtf8().constData(), &db_) != SQLITE_OK) throw std::runtime_error("lock holder: open");
    const char* begin = lock == Lock::Exclusive ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE";
    if (sqlite3_exec(db_, begin, nullptr, nullptr, nullptr) != SQLITE_OK) {
        release();
        throw std::runtime_error("lock holder: the lock is taken");
    }
}

void LockHolder::release() {
    if (!db_) return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
}

void writeVersionOneStore(const QString& path, const std::vector<VersionOneExam>& exams, const QString& extraSql) {
    QString sql = QStringLiteral(
        "CREATE TABLE exam_record (id INTEGER PRIMARY KEY, started_at INTEGER NOT NULL,"
        " seconds_used INTEGER NOT NULL, score INTEGER NOT NULL, question_count INTEGER NOT NULL,"
        " passed INTEGER NOT NULL);"
        "CREATE INDEX exam_record_started ON exam_record (started_at);");
    for (const VersionOneExam& e : exams)
        sql += QStringLiteral("INSERT INTO exam_record (started_at, seconds_used, score, question_count, passed)"
                              " VALUES (%1, %2, %3, 100, %4);")
                   .arg(e.startedAt)
                   .arg(e.secondsUsed)
                   .arg(e.score)
                   .arg(e.score >= 90 ? 1 : 0);
    exec(path, sql + extraSql + QStringLiteral("PRAGMA user_version = 1;"));
}

AsOrdinaryUser::AsOrdinaryUser() {
    if (geteuid() == 0) {
        setfsgid(65534);
        setfsuid(65534);
    }
}

AsOrdinaryUser::~AsOrdinaryUser() {
    if (geteuid() == 0) {
        setfsuid(0);
        setfsgid(0);
    }
}

}  // namespace fixture
