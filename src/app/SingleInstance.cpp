// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include "platform/ErrorBox.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const QByteArray kShowRequest = "show\n";
const QByteArray kShowAnswer = "ok\n";
// A later start sends one short line; anything longer is not one of ours.
constexpr qsizetype kLongestRequest = 64;

// The socket's address, or nothing when the path does not fit in one.
std::optional<sockaddr_un> addressOf(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof(address.sun_path)) return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return address;
}

// Waits until fd is ready for events, at most until the deadline.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        const int rc = ::poll(&p, 1, static_cast<int>(deadline.remainingTime()));
        if (rc > 0) return true;
        if (rc == 0 || errno != EINTR) return false;
    }
}

// A socket descriptor closed when it goes out of scope.
struct SocketFd {
    int fd;
    ~SocketFd() {
        if (fd >= 0) ::close(fd);
    }
};
}  // namespace

SingleInstance::SingleInstance(const QString& bankPath, QObject* parent) : QObject(parent), path_(bankPath) {}

SingleInstance::~SingleInstance() {
    while (!peers_.empty()) closePeer(peers_.begin()->first);
    if (listenFd_ >= 0) {
        incoming_->setEnabled(false);
        ::close(listenFd_);
        ::unlink(QFile::encodeName(socketPath_).constData());
    }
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

QString SingleInstance::socketPath(const QString& name) {
    return QDir::cleanPath(QDir::tempPath()) + QLatin1Char('/') + name;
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
    // Without the socket this copy still guards the bank; later starts then
    // say it does not answer.
    listen(serverName(id_->device, id_->inode));
    return Start::First;
}

bool SingleInstance::listen(const QString& name) {
    const QString path = socketPath(name);
    const QByteArray encoded = QFile::encodeName(path);
    if (!addressOf(encoded)) return false;
    // The socket is made in a folder only this user can enter, given the
    // user's access alone, and only then moved into place: nobody else can
    // connect in between.
    QByteArray folder = QFile::encodeName(socketPath(QStringLiteral("velomark-XXXXXX")));
    if (!::mkdtemp(folder.data())) return false;
    const QByteArray inFolder = folder + "/s";
    bool listening = false;
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (const std::optional<sockaddr_un> address = addressOf(inFolder); server >= 0 && address) {
        listening = ::bind(server, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0 &&
                    ::chmod(inFolder.constData(), S_IRWXU) == 0 && ::listen(server, 8) == 0;
        // A socket left by a copy that crashed is replaced: this copy holds the lock.
        listening = listening && ::rename(inFolder.constData(), encoded.constData()) == 0;
    }
    ::unlink(inFolder.constData());
    ::rmdir(folder.constData());
    if (!listening) {
        if (server >= 0) ::close(server);
        return false;
    }
    listenFd_ = server;
    socketPath_ = path;
    incoming_ = new QSocketNotifier(server, QSocketNotifier::Read, this);
    connect(incoming_, &QSocketNotifier::activated, this,
            [this] { errorbox::guarded([this] { takeConnections(); }); });
    return true;
}

void SingleInstance::takeConnections() {
    for (;;) {
        const int peerFd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peerFd < 0) return;  // none left (or a peer gone before it was taken)
        Peer& peer = peers_[peerFd];
        peer.readable = new QSocketNotifier(peerFd, QSocketNotifier::Read, this);
        connect(peer.readable, &QSocketNotifier::activated, this,
                [this, peerFd] { errorbox::guarded([&] { answer(peerFd); }); });
    }
}

void SingleInstance::answer(int peerFd) {
    const auto found = peers_.find(peerFd);
    if (found == peers_.end()) return;
    Peer& peer = found->second;
    char buffer[kLongestRequest];
    const ssize_t n = ::read(peerFd, buffer, sizeof(buffer));
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n > 0) peer.received.append(buffer, n);
    const qsizetype end = peer.received.indexOf('\n');
    if (end >= 0) {
        if (peer.received.left(end + 1) == kShowRequest) {
            emit showRequested();
            // Three bytes fit in any empty socket buffer: written whole or not at all.
            (void)::send(peerFd, kShowAnswer.constData(), static_cast<size_t>(kShowAnswer.size()), MSG_NOSIGNAL);
        }
    } else if (n > 0 && peer.received.size() < kLongestRequest) {
        return;  // the rest of the line is still to come
    }
    closePeer(peerFd);
}

void SingleInstance::closePeer(int peerFd) {
    const auto found = peers_.find(peerFd);
    if (found == peers_.end()) return;
    // Called from the notifier's own signal: it goes once that is done.
    found->second.readable->setEnabled(false);
    found->second.readable->deleteLater();
    ::close(peerFd);
    peers_.erase(found);
}

bool SingleInstance::askRunningToShow(int timeoutMs) {
    if (!id_) return false;
    const std::optional<sockaddr_un> address =
        addressOf(QFile::encodeName(socketPath(serverName(id_->device, id_->inode))));
    if (!address) return false;
    const QDeadlineTimer deadline(timeoutMs);
    const SocketFd socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
    if (socket.fd < 0) return false;
    while (::connect(socket.fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0) {
        // A full backlog is tried again until the time is up; anything else
        // (no socket, nobody listening on it) means no answer.
        if (errno == EINTR) continue;
        if (errno != EAGAIN || deadline.hasExpired()) return false;
        ::poll(nullptr, 0, 10);
    }
    if (!waitFor(socket.fd, POLLOUT, deadline) ||
        ::send(socket.fd, kShowRequest.constData(), static_cast<size_t>(kShowRequest.size()), MSG_NOSIGNAL) !=
            kShowRequest.size())
        return false;
    QByteArray reply;
    while (!reply.contains('\n') && reply.size() < kLongestRequest) {
        if (!waitFor(socket.fd, POLLIN, deadline)) return false;
        char buffer[kLongestRequest];
        const ssize_t n = ::read(socket.fd, buffer, sizeof(buffer));
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n <= 0) return false;
        reply.append(buffer, n);
    }
    return reply == kShowAnswer;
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

