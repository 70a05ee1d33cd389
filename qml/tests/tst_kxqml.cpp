// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// The Quick Test programs of the QML module: every QML file of the folder given with -input,
// with a Job object in their context as `job`.
#include "job.h"

#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlengine.h>
#include <QtQuickTest/quicktest.h>

using namespace KxCommon;

// The firmware text splits into 7, 1, 4 and the revision "RC2", so it fills all four pieces of a
// version.
Job::Job()
    : m_firmware(QStringLiteral("7.1.4.RC2")),
      m_address(0x0001, 0x3a, 0x1f, 0x6),
      m_read(QVariant(QStringLiteral("eth0")), KxReadResult::TypeString),
      m_revision(0xc1),
      m_vendor(0x8086),
      m_classCode(0x020000u),
      m_counter(18446744073709551615ULL),
      m_bytes(QByteArray("\x01\xfe", 2)),
      m_name(QStringLiteral("Ethernet")),
      m_upstream(PciAddress(0x0002, 0x00, 0x1c, 0x4)),
      m_completion(true, false, QStringLiteral("stopped by the user")),
      m_progress(10, 50, 20, QStringLiteral("reading"))
{
    m_status.setError(true);
    m_status.setErrorType(KxStatusResult::NotFoundError);
    m_status.setErrorMessage(QStringLiteral("no such device"));
    // The vendor result was built with a value and now gets an error too, so QML can read both
    // from one object.
    m_vendor.setError(true);
    m_vendor.setErrorType(KxStatusResult::IoError);
    m_vendor.setErrorMessage(QStringLiteral("short read"));
    m_progress.setStepBy(15);
}

void Job::step()
{
    m_progress.step();
    // The step changes m_progress in place, past assign(), so the signal has to be sent here or
    // bindings on job.progress would keep the old numbers.
    emit changed();
}

QVariantList Job::addressNumbers() const
{
    return {m_address.segment(), m_address.bus(), m_address.device(), m_address.function()};
}

KxReadResult Job::readHolding(const PciAddress &value) const
{
    return KxReadResult(QVariant::fromValue(value), KxReadResult::TypePciAddress);
}

class Setup : public QObject
{
    Q_OBJECT

public slots:
    // Quick Test finds this slot by its name and calls it for each test file, so each file starts
    // with a new Job.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        auto *job = new Job;
        // A context property does not own its object; the engine as parent deletes the job.
        job->setParent(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("job"), job);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(kxqml, Setup)

#include "tst_kxqml.moc"
