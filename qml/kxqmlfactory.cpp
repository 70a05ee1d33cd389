// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#include "kxqmlfactory.h"
#include "kxqmlvaluetypes.h"

#include <QtQml/qjsengine.h>

#include <limits>

namespace KxCommon::Qml {

namespace {
// The int bounds are held as double so that fits() can compare a JavaScript number with them
// before any narrowing; a double represents both exactly.
constexpr double intLowest = std::numeric_limits<int>::min();
constexpr double intHighest = std::numeric_limits<int>::max();
} // namespace

KxFactory::KxFactory(QObject *parent) : QObject(parent)
{
}

// Takes its verdict from misfit(), where an empty text means the number fits, and turns any other
// text into a script exception. throwError() only leaves the exception pending and C++ keeps
// running, so a caller must test the result and still return a value.
bool KxFactory::fits(double number, double lowest, double highest, const char *argument) const
{
    const QString why = misfit(number, lowest, highest, argument);
    if (why.isEmpty())
        return true;
    // With no engine attached to this object nothing is thrown, and the false result is the only
    // sign of the misfit.
    if (QJSEngine *engine = qjsEngine(this))
        engine->throwError(QJSValue::RangeError, why);
    return false;
}

KxVersion KxFactory::version(const QString &text) const
{
    return KxVersion(text);
}

QString KxFactory::gitRevision() const
{
    return KxVersion::GitRevision();
}

PciAddress KxFactory::pciAddress(double segment, double bus, double device, double function) const
{
    // The chain stops at the first misfit, so at most one error is thrown. For pciAddress(0, 256,
    // 300, 0) the segment passes, the bus fails against 255 and the device is not tested; the zero
    // address is returned beside the RangeError.
    if (!fits(segment, 0, 0xffff, "segment") || !fits(bus, 0, 0xff, "bus")
        || !fits(device, 0, 0xff, "device") || !fits(function, 0, 0xff, "function"))
        return PciAddress();
    // The casts must follow the checks: converting a double outside the target's range is
    // undefined behaviour.
    return PciAddress(static_cast<unsigned short>(segment), static_cast<unsigned char>(bus),
                      static_cast<unsigned char>(device), static_cast<unsigned char>(function));
}

KxStatusResult KxFactory::statusResult() const
{
    return KxStatusResult();
}

CompletionResultBase KxFactory::completionResult(bool canceled, bool succeeded,
                                                 const QString &message) const
{
    return CompletionResultBase(canceled, succeeded, message);
}

ProgressArgs KxFactory::progressArgs(double min, double max, double current,
                                     const QString &message) const
{
    // Each number is checked against the int range on its own; how the three relate to each other
    // is not compared here.
    if (!fits(min, intLowest, intHighest, "min") || !fits(max, intLowest, intHighest, "max")
        || !fits(current, intLowest, intHighest, "current"))
        return ProgressArgs();
    return ProgressArgs(static_cast<int>(min), static_cast<int>(max), static_cast<int>(current),
                        message);
}

KxReadResult KxFactory::readResult(const QVariant &value, int type) const
{
    return KxReadResult(value, static_cast<KxReadResult::ResultType>(type));
}

KxReadResult8 KxFactory::readResult8(double number) const
{
    return fits(number, 0, 0xff, "number") ? KxReadResult8(static_cast<unsigned char>(number))
                                           : KxReadResult8();
}

KxReadResult16 KxFactory::readResult16(double number) const
{
    return fits(number, 0, 0xffff, "number") ? KxReadResult16(static_cast<unsigned short>(number))
                                             : KxReadResult16();
}

KxReadResult32 KxFactory::readResult32(double number) const
{
    return fits(number, 0, 0xffffffffU, "number")
            ? KxReadResult32(static_cast<unsigned int>(number))
            : KxReadResult32();
}

KxReadResult64 KxFactory::readResult64(const QVariant &number) const
{
    // Text is parsed straight to 64 bits, since a double would round it: 9007199254740993 would
    // become 9007199254740992.
    if (number.metaType() == QMetaType::fromType<QString>()) {
        bool ok = false;
        // Base 10 is fixed, so "010" reads as ten and "0x10" is refused.
        const qulonglong value = number.toString().toULongLong(&ok, 10);
        if (ok)
            return KxReadResult64(value);
        if (QJSEngine *engine = qjsEngine(this))
            engine->throwError(
                    QJSValue::RangeError,
                    QStringLiteral(
                            "number: \"%1\" is no decimal number from 0 to 18446744073709551615")
                            .arg(number.toString()));
        return KxReadResult64();
    }
    const double value = number.toDouble();
    // The bound is 2^64 - 2048, the largest double below 2^64. Writing 2^64 - 1 here would round
    // up to 2^64 and let through a number the cast cannot hold.
    return fits(value, 0, 18446744073709549568.0, "number")
            ? KxReadResult64(static_cast<unsigned long long>(value))
            : KxReadResult64();
}

KxReadResultByteArray KxFactory::readResultByteArray(const QByteArray &bytes) const
{
    return KxReadResultByteArray(bytes);
}

KxReadResultString KxFactory::readResultString(const QString &text) const
{
    return KxReadResultString(text);
}

KxReadResultPciAddress KxFactory::readResultPciAddress(const PciAddress &address) const
{
    return KxReadResultPciAddress(address);
}

} // namespace KxCommon::Qml
