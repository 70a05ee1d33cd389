// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// Nothing here registers a meta type: Qt 6 does it for property and signal types on its own.
#include <KxCommon/kxreadresult.h>
#include <KxCommon/kxversion.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qobject.h>
#include <QtCore/qthread.h>
#include <QtCore/qtimer.h>

#include <cstdio>
#include <cstdlib>

using KxCommon::KxReadResult32;
using KxCommon::KxVersion;
using KxCommon::PciAddress;

// Sends the library's types through Qt's property and signal machinery. main sets and reads the
// firmware property through QVariant, then moves a second Device to a worker thread, where
// readRegister emits registerRead. The queued signal comes back to the main thread's event loop,
// and what the receiver recorded is judged once the worker has stopped.
class Device : public QObject
{
    Q_OBJECT
    Q_PROPERTY(KxCommon::KxVersion firmware READ firmware WRITE setFirmware NOTIFY firmwareChanged)

public:
    KxVersion firmware() const { return m_firmware; }
    void setFirmware(const KxVersion &firmware)
    {
        // An equal version ends here without a signal. Equality ignores the revision's case, so
        // setting "2.1.0.BETA" over "2.1.0.beta" keeps the stored spelling.
        if (firmware == m_firmware)
            return;
        m_firmware = firmware;
        emit firmwareChanged(m_firmware);
    }

signals:
    void firmwareChanged(const KxCommon::KxVersion &firmware);
    void registerRead(const KxCommon::PciAddress &address, const KxCommon::KxReadResult32 &result);

public slots:
    void readRegister() { emit registerRead(PciAddress(1, 2, 3, 4), KxReadResult32(0xdeadbeefU)); }

private:
    KxVersion m_firmware;
};

static int fail(const char *what)
{
    std::fprintf(stderr, "qobject-consumer: %s\n", what);
    return EXIT_FAILURE;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    Device device;
    // setProperty also returns false for a name that is not a declared property, even though it
    // then stores a dynamic one.
    if (!device.setProperty("firmware",
                            QVariant::fromValue(KxVersion(QStringLiteral("2.1.0.beta")))))
        return fail("the firmware property does not take a KxVersion");
    if (device.property("firmware").value<KxVersion>().toString() != QStringLiteral("2.1.0.beta"))
        return fail("the firmware property does not give back the KxVersion it was set to");

    QThread worker;
    Device remote;
    remote.moveToThread(&worker);
    bool received = false;
    QThread *receivedOn = nullptr;
    // With app as context, the lambda runs in the main thread, so it can write main's locals
    // without a lock. A queued connection copies the arguments, which needs their meta types.
    QObject::connect(
            &remote, &Device::registerRead, &app,
            [&](const PciAddress &address, const KxReadResult32 &result) {
                received = address == PciAddress(1, 2, 3, 4) && result.value() == 0xdeadbeefU
                        && !result.isError();
                receivedOn = QThread::currentThread();
                app.quit();
            },
            Qt::QueuedConnection);
    worker.start();
    // Queued, so the slot runs in the worker's event loop; a direct call would emit from the main
    // thread.
    QMetaObject::invokeMethod(&remote, &Device::readRegister, Qt::QueuedConnection);
    // Ends the loop after 10 seconds if no signal arrives; exit code 2 tells that apart from
    // quit(), which gives 0.
    QTimer::singleShot(10000, &app, [&] { app.exit(2); });
    const int status = app.exec();
    worker.quit();
    // The thread must have finished before any return below, since destroying a running QThread
    // aborts the program.
    worker.wait();
    if (status != 0)
        return fail("the queued signal from the worker thread never arrived");
    if (receivedOn != app.thread())
        return fail("the signal was not delivered in the receiver's thread");
    if (!received)
        return fail("the queued signal changed the address or the read result");
    std::puts("a KxVersion property and a queued signal with an address and a read result work");
    return EXIT_SUCCESS;
}

#include "main.moc"
