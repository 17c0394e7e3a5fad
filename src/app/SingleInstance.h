// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running program per question bank. Every start blanks the stored
// answers, so a second copy on the same bank would wipe the first copy's
// work.
//
// The first copy holds an flock() on a descriptor of the bank file itself,
// open for its whole run. The lock belongs to the file, not to a path, so
// every path to one bank (another spelling, a symbolic link, a hard link)
// finds it; and the system drops it when the process ends, however it ends,
// so nothing is ever left behind that could keep a later start out. A local
// socket named after the file's device and inode lets a second start ask the
// first copy to come to the front.
#include <QObject>
#include <QString>
#include <map>
#include <optional>

class QSocketNotifier;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Start {
        First,          // this copy holds the bank's lock
        AlreadyRunning, // another running copy on this machine holds it
        Unguarded,      // no lock can be taken (no bank, or a file system without locks): run without one
    };

    explicit SingleInstance(const QString& bankPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the bank's lock. As the first copy, also answers later starts.
    Start acquire();
    // As a later copy: asks the running one to come to the front. True when
    // it answered within the time given.
    bool askRunningToShow(int timeoutMs = 2000);
    // As a later copy whose request went unanswered: what to tell the
    // learner, naming the bank file that is held and the process holding it.
    QString alreadyRunningMessage() const;

    // The process that holds the lock on the bank, as the system lists it;
    // nothing when it lists none.
    std::optional<qint64> holderProcess() const;

    // The local socket's name for a bank file of this user.
    static QString serverName(quint64 device, quint64 inode);
    // Where that socket lies: in the system's folder for temporary files.
    static QString socketPath(const QString& name);

signals:
    // A later start on the same bank asked this copy to come to the front.
    void showRequested();

private:
    struct FileId {
        quint64 device = 0;
        quint64 inode = 0;
    };
    // A later start connected to this copy, and what it has sent so far.
    struct Peer {
        QByteArray received;
        QSocketNotifier* readable = nullptr;  // a child of the guard
    };
    // Listens on the socket named after the bank file; false when it cannot.
    bool listen(const QString& name);
    // Accepts the later starts that connected.
    void takeConnections();
    // Reads what a later start sent; a request to come to the front is
    // answered, then the connection closed.
    void answer(int peerFd);
    void closePeer(int peerFd);

    QString path_;
    int fd_ = -1;  // open, and locked, while this copy is the first
    std::optional<FileId> id_;
    int listenFd_ = -1;
    QString socketPath_;  // removed again when this copy ends
    QSocketNotifier* incoming_ = nullptr;  // a child of the guard
    std::map<int, Peer> peers_;  // by descriptor
};
