// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include "platform/ErrorBox.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {
const QByteArray kShowRequest = "show\n";
const QByteArray kShowAnswer = "ok\n";
}  // namespace

SingleInstance::SingleInstance(const QString& bankPath, QObject* parent) : QObject(parent), path_(bankPath) {
    connect(&server_, &QLocalServer::newConnection, this, [this] { errorbox::guarded([this] { takeConnections(); }); });
}

void SingleInstance::takeConnections() {
    while (QLocalSocket* peer = server_.nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { errorbox::guarded([&] { answer(peer); }); });
    }
}

void SingleInstance::answer(QLocalSocket* peer) {
    if (!peer->canReadLine()) return;
    if (peer->readLine() == kShowRequest) {
        emit showRequested();
        peer->write(kShowAnswer);
        peer->flush();
    }
    peer->disconnectFromServer();
}

SingleInstance::~SingleInstance() {
    server_.close();
    // Closing the descriptor drops the lock. It also drops any POSIX lock
    // this process holds on the bank, so it is the last thing done with it:
    // by now every connection to the bank is closed.
    if (fd_ >= 0) ::close(fd_);
}

QString SingleInstance::serverName(quint64 device, quint64 inode) {
    const QByteArray key = QByteArray::number(device) + ':' + QByteArray::number(inode) + ':' +
                           QByteArray::number(static_cast<quint64>(::getuid()));
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex();
    return QStringLiteral("velomark-") + QString::fromLatin1(hash.left(24));
}

SingleInstance::Start SingleInstance::acquire() {
    // Read access is all a lock needs, so a write-protected bank is guarded
    // too. Not inherited by the programs this one starts (a web browser), so
    // none of them can hold the lock after this copy ends.
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CLOEXEC);
    // A missing bank takes no lock: the start fails anyway.
    if (fd < 0) return Start::Unguarded;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Start::Unguarded;
    }
    id_ = FileId{static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const bool held = errno == EWOULDBLOCK;
        // This copy holds no POSIX lock on the bank yet, so closing drops none.
        ::close(fd);
        // A file system that keeps no such locks cannot say whether another
        // copy runs; the bank is used without a guard, as before there was one.
        return held ? Start::AlreadyRunning : Start::Unguarded;
    }
    fd_ = fd;
    const QString name = serverName(id_->device, id_->inode);
    QLocalServer::removeServer(name);  // left by a copy that crashed: this copy holds the lock
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(name);
    return Start::First;
}

bool SingleInstance::askRunningToShow(int timeoutMs) {
    if (!id_) return false;
    QLocalSocket socket;
    socket.connectToServer(serverName(id_->device, id_->inode));
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(kShowRequest);
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(timeoutMs)) return false;
    return socket.readLine() == kShowAnswer;
}

std::optional<qint64> SingleInstance::holderProcess() const {
    if (!id_) return std::nullopt;
    // Lines such as "1: FLOCK  ADVISORY  WRITE 4242 fe:00:10953350 0 EOF":
    // the process, then the file's device (major:minor, hexadecimal) and inode.
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    const dev_t device = static_cast<dev_t>(id_->device);
    const QByteArray file = QByteArray::number(major(device), 16).rightJustified(2, '0') + ':' +
                            QByteArray::number(minor(device), 16).rightJustified(2, '0') + ':' +
                            QByteArray::number(id_->inode);
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() >= 6 && f.at(1) == "FLOCK" && f.at(5) == file) {
            bool ok = false;
            const qint64 pid = f.at(4).toLongLong(&ok);
            if (ok && pid > 0) return pid;
        }
    }
    return std::nullopt;
}

QString SingleInstance::alreadyRunningMessage() const {
    QString text = QStringLiteral("这个题库已经在另一个窗口中打开了：") + QLatin1Char('\r') + path_ + QLatin1Char('\r');
    if (const std::optional<qint64> pid = holderProcess())
        text += QStringLiteral("占用这个题库文件的是进程%1，它没有回应。").arg(*pid) + QLatin1Char('\r');
    return text + QStringLiteral("请在那个窗口中继续练习。");
}

