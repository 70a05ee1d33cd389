// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#ifndef KXCOMMON_QML_TESTS_JOB_H
#define KXCOMMON_QML_TESTS_JOB_H

#include <KxCommon/kxreadresult.h>
#include <KxCommon/kxstatusresult.h>
#include <KxCommon/kxversion.h>
#include <KxCommon/pciaddress.h>

#include <QtCore/qobject.h>

// A C++ object of the kind a suite's user interface shows: one property of each of the library's
// types, every field away from its default, and a progress that steps.
class Job : public QObject
{
    Q_OBJECT
    Q_PROPERTY(KxCommon::KxVersion firmware READ firmware WRITE setFirmware NOTIFY changed)
    Q_PROPERTY(KxCommon::PciAddress address READ address WRITE setAddress NOTIFY changed)
    Q_PROPERTY(KxCommon::KxStatusResult status READ status WRITE setStatus NOTIFY changed)
    Q_PROPERTY(KxCommon::KxReadResult read READ read WRITE setRead NOTIFY changed)
    Q_PROPERTY(KxCommon::KxReadResult8 revision READ revision WRITE setRevision NOTIFY changed)
    Q_PROPERTY(KxCommon::KxReadResult16 vendor READ vendor WRITE setVendor NOTIFY changed)
    Q_PROPERTY(KxCommon::KxReadResult32 classCode READ classCode WRITE setClassCode NOTIFY changed)
    Q_PROPERTY(KxCommon::KxReadResult64 counter READ counter WRITE setCounter NOTIFY changed)
    Q_PROPERTY(KxCommon::KxReadResultByteArray bytes READ bytes WRITE setBytes NOTIFY changed)
    Q_PROPERTY(KxCommon::KxReadResultString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(KxCommon::KxReadResultPciAddress upstream READ upstream WRITE setUpstream NOTIFY
                       changed)
    Q_PROPERTY(CompletionResultBase completion READ completion WRITE setCompletion NOTIFY changed)
    Q_PROPERTY(ProgressArgs progress READ progress WRITE setProgress NOTIFY changed)

public:
    // Takes no parent, so whoever creates a Job has to give it an owner, as Setup does with the
    // QML engine.
    Job();

    // The getters and setters move whole objects. A getter returns a copy, so a QML write such as
    // job.firmware.build = 9 changes that copy first, and the engine then hands the complete
    // version back through setFirmware(). Without the setter the change would not reach
    // m_firmware. The pairs below work alike.
    KxCommon::KxVersion firmware() const { return m_firmware; }
    void setFirmware(const KxCommon::KxVersion &value) { assign(m_firmware, value); }
    KxCommon::PciAddress address() const { return m_address; }
    void setAddress(const KxCommon::PciAddress &value) { assign(m_address, value); }
    KxCommon::KxStatusResult status() const { return m_status; }
    void setStatus(const KxCommon::KxStatusResult &value) { assign(m_status, value); }
    KxCommon::KxReadResult read() const { return m_read; }
    void setRead(const KxCommon::KxReadResult &value) { assign(m_read, value); }
    KxCommon::KxReadResult8 revision() const { return m_revision; }
    void setRevision(const KxCommon::KxReadResult8 &value) { assign(m_revision, value); }
    KxCommon::KxReadResult16 vendor() const { return m_vendor; }
    void setVendor(const KxCommon::KxReadResult16 &value) { assign(m_vendor, value); }
    KxCommon::KxReadResult32 classCode() const { return m_classCode; }
    void setClassCode(const KxCommon::KxReadResult32 &value) { assign(m_classCode, value); }
    // The constructor starts this at 18446744073709551615, which is 2^64 - 1. A double cannot hold
    // that number: value in KxReadResult64ValueType gives 18446744073709551616, one more, while
    // text gives the exact digits. Compare large counters in QML through text.
    KxCommon::KxReadResult64 counter() const { return m_counter; }
    void setCounter(const KxCommon::KxReadResult64 &value) { assign(m_counter, value); }
    KxCommon::KxReadResultByteArray bytes() const { return m_bytes; }
    void setBytes(const KxCommon::KxReadResultByteArray &value) { assign(m_bytes, value); }
    KxCommon::KxReadResultString name() const { return m_name; }
    void setName(const KxCommon::KxReadResultString &value) { assign(m_name, value); }
    KxCommon::KxReadResultPciAddress upstream() const { return m_upstream; }
    void setUpstream(const KxCommon::KxReadResultPciAddress &value) { assign(m_upstream, value); }
    CompletionResultBase completion() const { return m_completion; }
    void setCompletion(const CompletionResultBase &value) { assign(m_completion, value); }
    ProgressArgs progress() const { return m_progress; }
    void setProgress(const ProgressArgs &value) { assign(m_progress, value); }

    /// One step of the progress, as a worker reports it.
    Q_INVOKABLE void step();
    /// The address as C++ sees it, to show what a write from QML stored.
    Q_INVOKABLE QVariantList addressNumbers() const;
    /// The read result holding \a value with the type of an address, as a producer builds one.
    Q_INVOKABLE KxCommon::KxReadResult readHolding(const KxCommon::PciAddress &value) const;

signals:
    // Shared by every property above, so one write or one step() makes QML evaluate again the
    // bindings that read any of them. The signal does not say which property changed; a handler
    // has to read what it needs.
    void changed();

private:
    // The records have no equality: every write is a change.
    template<typename Value>
    void assign(Value &field, const Value &value)
    {
        // Stored before the signal goes out, because directly connected handlers run inside the
        // emit and read the new value back through the getter.
        field = value;
        // Sent even when the new value equals the old one. A handler of changed that writes a Job
        // property therefore triggers itself again without end, unless it guards the write.
        emit changed();
    }

    KxCommon::KxVersion m_firmware;
    KxCommon::PciAddress m_address;
    // Not in the constructor's initialiser list: it starts default-built and gets its three fields
    // in the constructor body.
    KxCommon::KxStatusResult m_status;
    KxCommon::KxReadResult m_read;
    KxCommon::KxReadResult8 m_revision;
    KxCommon::KxReadResult16 m_vendor;
    KxCommon::KxReadResult32 m_classCode;
    KxCommon::KxReadResult64 m_counter;
    KxCommon::KxReadResultByteArray m_bytes;
    KxCommon::KxReadResultString m_name;
    KxCommon::KxReadResultPciAddress m_upstream;
    CompletionResultBase m_completion;
    ProgressArgs m_progress;
};

#endif // KXCOMMON_QML_TESTS_JOB_H
