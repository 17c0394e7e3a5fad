// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One running program per bank: the guard on its own, and the program itself
// started twice on one bank, then again after a copy crashed.
#include "app/SingleInstance.h"
#include "support/FixtureBank.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QSysInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <cerrno>
#include <cstring>
#include <sys/time.h>
#include <thread>
#include <unistd.h>

namespace {

// What a later start on another thread saw.
struct LaterStart {
    SingleInstance::Start start = SingleInstance::Start::First;
    bool answered = false;
};

// Runs a second guard on its own thread while this thread's event loop lets
// the first one answer.
LaterStart startLater(const QString& bankPath) {
    LaterStart result;
    std::atomic<bool> done{false};
    std::thread later([&] {
        SingleInstance guard(bankPath);
        result.start = guard.acquire();
        if (result.start == SingleInstance::Start::AlreadyRunning) result.answered = guard.askRunningToShow(3000);
        done = true;
    });
    QDeadlineTimer deadline(10000);
    while (!done && !deadline.hasExpired()) QTest::qWait(10);  // the first guard answers meanwhile
    later.join();
    return result;
}

// A stored answer; "busy" while the program holds a lock on the bank.
std::optional<QString> userAnswer(const QString& bank, int id) {
    try {
        return fixture::readText(bank, QStringLiteral("select userAnswer from tb_test where id=%1").arg(id));
    } catch (const std::exception&) {
        return QStringLiteral("busy");
    }
}

}  // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void aSecondStartOnTheSameBankFindsItTakenAndBringsTheFirstToTheFront() {
        fixture::WorkDir dir;
        fixture::createBank(dir.bank(), fixture::numberedQuestions(3));
        SingleInstance first(dir.bank());
        QSignalSpy shown(&first, &SingleInstance::showRequested);
        QCOMPARE(first.acquire(), SingleInstance::Start::First);
        // The same bank under another spelling of its path.
        const LaterStart later = startLater(dir.path() + "/./drv2013.db");
        QCOMPARE(later.start, SingleInstance::Start::AlreadyRunning);
        QVERIFY(later.answered);
        QCOMPARE(shown.count(), 1);

        // Another bank is another matter.
        fixture::WorkDir other;
        fixture::createBank(other.bank(), fixture::numberedQuestions(3));
        SingleInstance elsewhere(other.bank());
        QCOMPARE(elsewhere.acquire(), SingleInstance::Start::First);
    }

    // A live copy that does not answer (hung): the later start says which
    // file is held, and by which process.
    void aHeldLockThatNobodyAnswersIsReportedAsUnanswered() {
        fixture::WorkDir dir;
        fixture::createBank(dir.bank(), fixture::numberedQuestions(3));
        const int held = ::open(dir.bank().toUtf8().constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        SingleInstance later(dir.bank());
        QCOMPARE(later.acquire(), SingleInstance::Start::AlreadyRunning);
        QVERIFY(!later.askRunningToShow(300));
        QCOMPARE(later.holderProcess(), std::optional<qint64>(QCoreApplication::applicationPid()));
        QCOMPARE(later.alreadyRunningMessage(),
                 QStringLiteral("这个题库已经在另一个窗口中打开了：\r%1\r占用这个题库文件的是进程%2，它没有回应。\r"
                                "请在那个窗口中继续练习。")
                     .arg(dir.bank())
                     .arg(QCoreApplication::applicationPid()));
        ::close(held);
        QCOMPARE(later.acquire(), SingleInstance::Start::First);
    }

    // Only a live copy keeps the bank: whatever lies beside it under the name
    // of an earlier version's lock file locks nobody out.
    void aLockNobodyCanShowToBeAliveIsTakenOver_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty (a power loss after the start)") << "empty";
        QTest::newRow("random bytes") << "random";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("another computer's copy") << "elsewhere";
        QTest::newRow("a process that ended") << "dead";
    }
    void aLockNobodyCanShowToBeAliveIsTakenOver() {
        QFETCH(QString, kind);
        fixture::WorkDir dir;
        fixture::createBank(dir.bank(), fixture::numberedQuestions(3));
        const QString lock = dir.bank() + ".lock";
        QByteArray content;
        if (kind == "random") {
            for (int i = 0; i < 64; ++i) content += char((i * 73 + 41) & 0xFF);
        } else if (kind == "elsewhere") {
            content = "4242\nvelomark\nanother-machine-" + QSysInfo::machineHostName().toUtf8() + "\n";
        } else if (kind == "dead") {
            QProcess ended;
            ended.start(QStringLiteral("/bin/true"), {});
            QVERIFY(ended.waitForFinished(5000));
            content = QByteArray::number(ended.processId()) + "\nvelomark\n" + QSysInfo::machineHostName().toUtf8() + "\n";
        }
        if (kind == "folder") {
            QVERIFY(QDir().mkdir(lock));
        } else {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        SingleInstance guard(dir.bank());
        QCOMPARE(guard.acquire(), SingleInstance::Start::First);
    }

    // The lock belongs to the file: a hard link to the bank in another folder
    // is the same bank, a copy of it is another.
    void everyPathToTheBankFindsTheSameGuard() {
        fixture::WorkDir dir;
        fixture::createBank(dir.bank(), fixture::numberedQuestions(3));
        fixture::WorkDir other;
        QCOMPARE(::link(dir.bank().toUtf8().constData(), other.bank().toUtf8().constData()), 0);
        SingleInstance first(dir.bank());
        QSignalSpy shown(&first, &SingleInstance::showRequested);
        QCOMPARE(first.acquire(), SingleInstance::Start::First);
        const LaterStart throughTheLink = startLater(other.bank());
        QCOMPARE(throughTheLink.start, SingleInstance::Start::AlreadyRunning);
        QVERIFY(throughTheLink.answered);
        QCOMPARE(shown.count(), 1);

        fixture::WorkDir third;
        QVERIFY(QFile::copy(dir.bank(), third.bank()));
        SingleInstance onTheCopy(third.bank());
        QCOMPARE(onTheCopy.acquire(), SingleInstance::Start::First);
    }

    // The socket a later start asks through: only this user may use it; a
    // connection that sends nothing, or something else, keeps nobody waiting
    // and brings nothing to the front; the socket goes with the guard.
    void theSocketAnswersOnlyItsOwnRequest() {
        fixture::WorkDir dir;
        fixture::createBank(dir.bank(), fixture::numberedQuestions(3));
        QString socket;
        {
            SingleInstance first(dir.bank());
            QSignalSpy shown(&first, &SingleInstance::showRequested);
            QCOMPARE(first.acquire(), SingleInstance::Start::First);
            struct stat st {};
            QCOMPARE(::stat(dir.bank().toUtf8().constData(), &st), 0);
            socket = SingleInstance::socketPath(SingleInstance::serverName(st.st_dev, st.st_ino));
            struct stat sock {};
            QCOMPARE(::stat(QFile::encodeName(socket).constData(), &sock), 0);
            QVERIFY(S_ISSOCK(sock.st_mode));
            QCOMPARE(sock.st_mode & 0077, 0u);

            auto connectRaw = [&] {
                const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                std::strncpy(address.sun_path, QFile::encodeName(socket).constData(), sizeof(address.sun_path) - 1);
                return ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 ? fd : -1;
            };
            const int silent = connectRaw();
            QVERIFY(silent >= 0);
            const int stranger = connectRaw();
            QVERIFY(stranger >= 0);
            const QByteArray noise(200, 'x');
            QCOMPARE(::write(stranger, noise.constData(), noise.size()), ssize_t(noise.size()));
            QTest::qWait(50);

            const LaterStart later = startLater(dir.bank());
            QVERIFY(later.answered);
            QCOMPARE(shown.count(), 1);
            // Closed unanswered: the end of the stream, or a reset for the
            // bytes it never read; not a time-out.
            const timeval wait{2, 0};
            QCOMPARE(::setsockopt(stranger, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait)), 0);
            char reply[8];
            const ssize_t n = ::read(stranger, reply, sizeof(reply));
            QVERIFY2(n == 0 || (n < 0 && errno == ECONNRESET), qPrintable(QString::number(n)));
            ::close(silent);
            ::close(stranger);
        }
        QVERIFY(!QFileInfo::exists(socket));
    }

    void aMissingBankTakesNoLockAndLeavesNoFile() {
        fixture::WorkDir dir;
        SingleInstance guard(dir.bank());
        QCOMPARE(guard.acquire(), SingleInstance::Start::Unguarded);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // The lock goes with the guard, also while a program the first copy
    // started (a web browser) still runs: it never inherits the lock.
    void theLockGoesWithTheGuard() {
        fixture::WorkDir dir;
        fixture::createBank(dir.bank(), fixture::numberedQuestions(3));
        QProcess child;
        {
            SingleInstance first(dir.bank());
            QCOMPARE(first.acquire(), SingleInstance::Start::First);
            child.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
            QVERIFY(child.waitForStarted(5000));
        }
        SingleInstance next(dir.bank());
        QCOMPARE(next.acquire(), SingleInstance::Start::First);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"drv2013.db"});
        child.kill();
        child.waitForFinished(5000);
    }

    // The program itself: a second copy leaves the first one's answers alone
    // and exits; a copy that was killed leaves a lock the next start takes over.
    void theProgramRunsOncePerBank() {
        fixture::WorkDir dir;
        auto rows = fixture::numberedQuestions(10);
        rows[1].userAnswer = QStringLiteral("C");
        fixture::createBank(dir.bank(), rows);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        auto program = [&](QProcess& p) {
            p.setProcessEnvironment(env);
            p.setWorkingDirectory(dir.path());
            p.start(QStringLiteral(VELOMARK_EXE), {});
            QVERIFY(p.waitForStarted(5000));
        };

        QProcess first;
        program(first);
        QTRY_COMPARE_WITH_TIMEOUT(userAnswer(dir.bank(), 2), QString(""), 10000);  // its start blanked the answers
        fixture::exec(dir.bank(), "update tb_test set userAnswer='B' where id=1");  // the first copy's work

        QProcess second;
        program(second);
        QVERIFY(second.waitForFinished(10000));  // no box: the first copy answered
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(userAnswer(dir.bank(), 1), QString("B"));
        QCOMPARE(first.state(), QProcess::Running);

        first.kill();  // a crash
        QVERIFY(first.waitForFinished(5000));
        QProcess third;
        program(third);
        QTRY_COMPARE_WITH_TIMEOUT(userAnswer(dir.bank(), 1), QString(""), 10000);  // it started and took over
        QCOMPARE(third.state(), QProcess::Running);
        third.kill();
        third.waitForFinished(5000);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
