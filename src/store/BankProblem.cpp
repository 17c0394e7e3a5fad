// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/BankProblem.h"

#include "sqlite/Connection.h"
#include "sqlite/SqliteError.h"
#include "store/SQLiteHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Whether this process may write there, checked as the file system checks it
// (the effective ids, not the real ones).
bool mayWrite(const QString& path) {
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

// Whether the bank's file holds no question table: read from its schema, so
// that an error of the statement is told apart from a bank without the table.
// False when the schema cannot be read either.
bool lacksQuestionTable(const QString& path) {
    try {
        sqlite::Connection db = sqlite::Connection::open(path);
        return db.query("select count(*) from sqlite_master where type='table' and name='tb_test' collate nocase")
                   ->textAt(0, 0) == QLatin1String("0");
    } catch (const sqlite::DbError&) {
        return false;
    }
}

}  // namespace

QString bankProblem(const sqlite::DbError* error) {
    const QString path = GetDbFilePath(kBankFileName);
    const QFileInfo file(path);
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    if (sqlite::Connection::pathTooLong(path) || sqlite::Connection::pathTooLong(file.canonicalFilePath())) {
        const qsizetype room = sqlite::Connection::kMaxPathBytes - (path.toUtf8().size() - folder.toUtf8().size());
        return QStringLiteral("题库所在文件夹的路径太长（%1字节，不能超过%2字节），打不开其中的题库。"
                              "请把题库放到路径短一些的文件夹里：%3")
            .arg(folder.toUtf8().size())
            .arg(room)
            .arg(folder);
    }
    if (!file.isAbsolute()) return QStringLiteral("程序的工作文件夹已经不在了（被删除或移走了），找不到题库。");
    if (!QFileInfo(file.absolutePath()).isDir())
        return QStringLiteral("题库所在的文件夹已经不在了（被删除或移走了）：%1").arg(folder);
    if (!file.exists()) return QStringLiteral("找不到题库文件：%1").arg(path);
    if (file.isDir()) return QStringLiteral("题库的位置上是一个文件夹，不是题库文件：%1").arg(path);
    if (file.size() == 0) return QStringLiteral("题库文件是空的（0字节），里面没有题目：%1").arg(path);
    if (!error) return QStringLiteral("题库中的题目读不出来（原因见出错提示）：%1").arg(path);
    if (error->locked()) return QStringLiteral("题库正被另一个程序占用：%1").arg(path);
    if (error->damaged()) return QStringLiteral("题库文件已损坏，或者不是题库：%1").arg(path);
    if (error->sqlError() && lacksQuestionTable(path)) return QStringLiteral("题库文件中没有题目表：%1").arg(path);
    if (!error->missingColumnName().isEmpty())
        return QStringLiteral("题库的题目表中缺少“%1”这一列：%2").arg(error->missingColumnName(), path);
    return QStringLiteral("题库中的题目读不出来：%1").arg(path);
}

QString notWritableReason(const UpdateError& error) {
    switch (error.kind) {
    case UpdateError::Kind::ReadOnly: {
        // A change needs a journal file beside the bank, so a folder that
        // takes no new file refuses it as a write-protected file does.
        const QFileInfo file(GetDbFilePath(kBankFileName));
        if (mayWrite(file.absoluteFilePath()) && !mayWrite(file.absolutePath()))
            return QStringLiteral("题库所在的文件夹是只读的，改动题库时要在那里建立的临时文件建不起来。");
        return QStringLiteral("题库文件是只读的。");
    }
    case UpdateError::Kind::Locked: return QStringLiteral("题库正被另一个程序占用。");
    case UpdateError::Kind::Full: return QStringLiteral("磁盘已满，题库写不进去。");
    case UpdateError::Kind::DiskError: return QStringLiteral("读写题库所在的磁盘时出错。");
    case UpdateError::Kind::NoAccess: return QStringLiteral("没有写入题库所在文件夹的权限。");
    case UpdateError::Kind::NoQuestion:
    case UpdateError::Kind::Other: break;
    }
    return QStringLiteral("题库不接受改动。");
}
