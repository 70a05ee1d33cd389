// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#include <KxCommon/KxReadResult32>
#include <KxCommon/KxVersion>
#include <KxCommon/PciAddress>

#include "testprinters.h"

#include <QtCore/qthread.h>
#include <QtTest/QtTest>

using namespace KxCommon;

// Both ends of string-based connections, with the argument types spelled as a caller spells
// them in SIGNAL() and SLOT().
class Sender : public QObject
{
    Q_OBJECT
signals:
    void versionChanged(KxCommon::KxVersion version);
    void addressFound(const KxCommon::PciAddress &address);
    void registerRead(KxCommon::PciAddress address, const KxCommon::KxReadResult32 &result);
};

class Receiver : public QObject
{
    Q_OBJECT
public:
    // Has to be set before the first signal is delivered, since called() compares the running
    // thread with it.
    QThread *thread = nullptr;
    KxVersion version;
    PciAddress foundAddress;
    PciAddress readAddress;
    KxReadResult32 result;
    int calls = 0;
    // Starts true and can only turn false: one slot call in a wrong thread is remembered whatever
    // follows.
    bool eachInItsThread = true;

public slots:
    void takeVersion(KxCommon::KxVersion value)
    {
        version = value;
        called();
    }
    void takeAddress(const KxCommon::PciAddress &value)
    {
        foundAddress = value;
        called();
    }
    void takeRead(KxCommon::PciAddress at, const KxCommon::KxReadResult32 &value)
    {
        readAddress = at;
        result = value;
        called();
    }

private:
    // Each slot calls this last, after storing its arguments, so a call is counted only once its
    // values are in place.
    void called()
    {
        eachInItsThread = eachInItsThread && QThread::currentThread() == thread;
        ++calls;
    }
};

class tst_QueuedSignals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stringBasedConnectionsBetweenThreads();
};

// What a program does first for each type that travels through a string-based queued connection.
void tst_QueuedSignals::initTestCase()
{
    // A queued connection copies the arguments into an event, and a string-based one has to find
    // their types by name. Registration supplies those names, so it must come before the connect()
    // calls; Qt Test runs initTestCase() ahead of the test functions.
    qRegisterMetaType<KxCommon::KxVersion>();
    qRegisterMetaType<KxCommon::PciAddress>();
    qRegisterMetaType<KxCommon::KxReadResult32>();
}

void tst_QueuedSignals::stringBasedConnectionsBetweenThreads()
{
    // The pattern matches any warning that has text, so a complaint from connect() or from event
    // delivery fails the test too.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QThread thread;
    Sender sender;
    Receiver receiver;
    receiver.thread = &thread;
    // Queued slots run in the thread the receiver lives in, so this move is what takes them off
    // the main thread.
    receiver.moveToThread(&thread);
    QVERIFY(QObject::connect(&sender, SIGNAL(versionChanged(KxCommon::KxVersion)), &receiver,
                             SLOT(takeVersion(KxCommon::KxVersion)), Qt::QueuedConnection));
    // Signatures are compared in normalized form, where a const reference counts as the plain
    // type. PciAddress here therefore matches the const PciAddress & in the declarations.
    QVERIFY(QObject::connect(&sender, SIGNAL(addressFound(KxCommon::PciAddress)), &receiver,
                             SLOT(takeAddress(KxCommon::PciAddress)), Qt::QueuedConnection));
    QVERIFY(QObject::connect(
            &sender, SIGNAL(registerRead(KxCommon::PciAddress, KxCommon::KxReadResult32)),
            &receiver, SLOT(takeRead(KxCommon::PciAddress, KxCommon::KxReadResult32)),
            Qt::QueuedConnection));
    // The default run() starts an event loop, which delivers the queued calls.
    thread.start();

    KxVersion version(QStringLiteral("7.0.13.RC1"));
    // The two strings differ, so a copy that lost either one would show in the comparisons below.
    version.setSemVerString(QStringLiteral("7.0.13-rc.1"));
    emit sender.versionChanged(version);
    emit sender.addressFound(PciAddress(0x10, 0x3a, 0x1f, 6));
    KxReadResult32 read(0xdeadbeefu);
    read.setError(true);
    read.setErrorType(KxStatusResult::TimeoutError);
    read.setErrorMessage(QStringLiteral("no answer"));
    emit sender.registerRead(PciAddress(1, 2, 3, 4), read);

    // Three emits give three calls. The macro keeps processing events while it polls, for up to
    // ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(receiver.calls, 3, 10000);
    // quit() ends the event loop and wait() returns true once the thread has finished, so the
    // checks below read the fields after its last write.
    thread.quit();
    QVERIFY(thread.wait(10000));
    QVERIFY(receiver.eachInItsThread);
    QCOMPARE(receiver.version.toString(), QStringLiteral("7.0.13.RC1"));
    QCOMPARE(receiver.version.getSemVerString(), QStringLiteral("7.0.13-rc.1"));
    QCOMPARE(receiver.foundAddress, PciAddress(0x10, 0x3a, 0x1f, 6));
    QCOMPARE(receiver.readAddress, PciAddress(1, 2, 3, 4));
    QCOMPARE(receiver.result.value(), 0xdeadbeefu);
    QVERIFY(receiver.result.isError());
    QCOMPARE(receiver.result.errorType(), KxStatusResult::TimeoutError);
    QCOMPARE(receiver.result.errorMessage(), QStringLiteral("no answer"));
}

QTEST_GUILESS_MAIN(tst_QueuedSignals)
#include "tst_queuedsignals.moc"
