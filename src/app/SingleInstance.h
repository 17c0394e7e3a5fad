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
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QString>
#include <optional>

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

signals:
    // A later start on the same bank asked this copy to come to the front.
    void showRequested();

private:
    struct FileId {
        quint64 device = 0;
        quint64 inode = 0;
    };
    // Answers the later starts that connected: a request to come to the front.
    void takeConnections();
    void answer(QLocalSocket* peer);

    QString path_;
    int fd_ = -1;  // open, and locked, while this copy is the first
    std::optional<FileId> id_;
    QLocalServer server_;
};
