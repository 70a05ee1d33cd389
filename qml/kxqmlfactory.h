// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#ifndef KXCOMMON_KXQMLFACTORY_H
#define KXCOMMON_KXQMLFACTORY_H

#include <KxCommon/kxreadresult.h>
#include <KxCommon/kxstatusresult.h>
#include <KxCommon/kxversion.h>
#include <KxCommon/pciaddress.h>

#include <QtCore/qobject.h>
#include <QtQml/qqml.h>

namespace KxCommon::Qml {

/// `Kx`: makes each of the library's values from QML, `Kx.version("7.1")`,
/// `Kx.pciAddress(0, 2, 0, 1)`, `Kx.readResult16(0x8086)`. A number that does not fit throws a
/// RangeError that names the argument.
class KxFactory : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Kx)
    QML_SINGLETON

public:
    explicit KxFactory(QObject *parent = nullptr);

    /// The version \a text gives, as `KxVersion(text)` reads it; its `valid` says whether the
    /// text was a version text.
    Q_INVOKABLE KxCommon::KxVersion version(const QString &text) const;
    /// The source revision the library was built from.
    Q_INVOKABLE QString gitRevision() const;
    Q_INVOKABLE KxCommon::PciAddress pciAddress(double segment, double bus, double device,
                                                double function) const;

    Q_INVOKABLE KxCommon::KxStatusResult statusResult() const;
    Q_INVOKABLE CompletionResultBase completionResult(bool canceled, bool succeeded,
                                                      const QString &message) const;
    Q_INVOKABLE ProgressArgs progressArgs(double min, double max, double current,
                                          const QString &message) const;

    /// A read result holding \a value tagged with \a type, as `KxReadResult(value, type)`.
    Q_INVOKABLE KxCommon::KxReadResult readResult(const QVariant &value, int type) const;
    Q_INVOKABLE KxCommon::KxReadResult8 readResult8(double number) const;
    Q_INVOKABLE KxCommon::KxReadResult16 readResult16(double number) const;
    Q_INVOKABLE KxCommon::KxReadResult32 readResult32(double number) const;
    /// \a number is a JavaScript number (exact up to 2^53) or a decimal text (exact up to 2^64 -
    /// 1).
    Q_INVOKABLE KxCommon::KxReadResult64 readResult64(const QVariant &number) const;
    Q_INVOKABLE KxCommon::KxReadResultByteArray readResultByteArray(const QByteArray &bytes) const;
    Q_INVOKABLE KxCommon::KxReadResultString readResultString(const QString &text) const;
    Q_INVOKABLE KxCommon::KxReadResultPciAddress readResultPciAddress(
            const KxCommon::PciAddress &address) const;

private:
    // True where \a number fits \a argument's range; else a RangeError is thrown and false
    // returned.
    bool fits(double number, double lowest, double highest, const char *argument) const;
};

} // namespace KxCommon::Qml

#endif // KXCOMMON_KXQMLFACTORY_H
