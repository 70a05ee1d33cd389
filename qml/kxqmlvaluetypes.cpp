// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#include "kxqmlvaluetypes.h"

#include <QtCore/qloggingcategory.h>

#include <cmath>
#include <limits>
#include <type_traits>

namespace KxCommon::Qml {

namespace {
// Refused property writes are logged under this category, so they can be filtered apart from other
// output.
Q_LOGGING_CATEGORY(qmlValues, "kxcommon.qml")

// The engine hands each gadget a pointer to an object of the type it extends: the gadget must
// be that object, and nothing more.
template<typename Gadget, typename Value>
constexpr bool extendsExactly()
{
    // A data member added to a gadget trips this check. PciAddress typically takes 6 bytes aligned
    // to 2; an int added to its gadget would make that 12 aligned to 4, and the build would stop.
    constexpr bool sameLayout
            = sizeof(Gadget) == sizeof(Value) && alignof(Gadget) == alignof(Value);
    constexpr bool value
            = std::is_default_constructible_v<Gadget> && std::is_copy_constructible_v<Gadget>;
    // A virtual method would put a hidden table pointer into the object, so polymorphic gadgets
    // are refused as well.
    return sameLayout && value && !std::is_polymorphic_v<Gadget>;
}
static_assert(extendsExactly<KxVersionValueType, KxVersion>());
static_assert(extendsExactly<PciAddressValueType, PciAddress>());
static_assert(extendsExactly<KxStatusResultValueType, KxStatusResult>());
static_assert(extendsExactly<KxReadResultValueType, KxReadResult>());
static_assert(extendsExactly<KxReadResult8ValueType, KxReadResult8>());
static_assert(extendsExactly<KxReadResult16ValueType, KxReadResult16>());
static_assert(extendsExactly<KxReadResult32ValueType, KxReadResult32>());
static_assert(extendsExactly<KxReadResult64ValueType, KxReadResult64>());
static_assert(extendsExactly<KxReadResultByteArrayValueType, KxReadResultByteArray>());
static_assert(extendsExactly<KxReadResultStringValueType, KxReadResultString>());
static_assert(extendsExactly<KxReadResultPciAddressValueType, KxReadResultPciAddress>());
static_assert(extendsExactly<CompletionResultBaseValueType, CompletionResultBase>());
static_assert(extendsExactly<ProgressArgsValueType, ProgressArgs>());

// The QML enums carry the library's numbers.
static_assert(sizeof(KxStatusResultEnums::ErrorType) == sizeof(KxStatusResult::ErrorType));
// Only the widths of the enums are compared here; enumerators whose numbers differ would still
// compile.
static_assert(sizeof(KxReadResultEnums::ResultType) == sizeof(KxReadResult::ResultType));

// The bounds are doubles so that numbers from QML are compared before they are narrowed. All three
// are below 2^53 in magnitude and therefore exact.
constexpr double intLowest = std::numeric_limits<int>::min();
constexpr double intHighest = std::numeric_limits<int>::max();
constexpr double uintHighest = std::numeric_limits<unsigned int>::max();

} // namespace

// Returns an empty text when the number fits, otherwise the message to show. It reports nothing
// itself, so KxFactory::fits() can throw the text while fitsField() logs it. Both limits are
// inclusive.
QString misfit(double number, double lowest, double highest, const char *field)
{
    // NaN and the infinities fail the first test and fractions the second: 1.5 truncates to 1 and
    // is refused, while 255 passes for a range of 0 to 255.
    if (std::isfinite(number) && std::trunc(number) == number && number >= lowest
        && number <= highest)
        return QString();
    // Seventeen significant digits tell any two doubles apart, so a value just off a whole number
    // does not print as that whole number. The limits use 'f' with no decimals to avoid an
    // exponent.
    return QStringLiteral("%1: %2 does not fit; it takes a whole number from %3 to %4")
            .arg(QLatin1String(field), QString::number(number, 'g', 17),
                 QString::number(lowest, 'f', 0), QString::number(highest, 'f', 0));
}

// The counterpart of KxFactory::fits() for property writes: a misfit is logged instead of thrown,
// and the script runs on. The setters write only when this returns true, which is what keeps the
// old value in place.
bool fitsField(double number, double lowest, double highest, const char *field)
{
    const QString why = misfit(number, lowest, highest, field);
    if (why.isEmpty())
        return true;
    qCWarning(qmlValues).noquote() << why << QStringLiteral("(left as it was)");
    return false;
}

KxVersionValueType::KxVersionValueType(const QString &text) : v(text)
{
}

void KxVersionValueType::setMajorRevision(double number)
{
    // The number arrives as a double, so -1 or 4294967296 is still recognisable here and is
    // refused rather than wrapped into an unsigned value.
    if (fitsField(number, 0, uintHighest, "kxVersion.majorRevision"))
        v.setMajorRevision(static_cast<unsigned int>(number));
}

void KxVersionValueType::setMinorRevision(double number)
{
    if (fitsField(number, 0, uintHighest, "kxVersion.minorRevision"))
        v.setMinorRevision(static_cast<unsigned int>(number));
}

void KxVersionValueType::setBuild(double number)
{
    if (fitsField(number, 0, uintHighest, "kxVersion.build"))
        v.setBuild(static_cast<unsigned int>(number));
}

// Gives the sign a JavaScript sort callback expects: 0 for equal, -1 when this version orders
// first, otherwise 1.
int KxVersionValueType::compare(const KxVersion &other) const
{
    // The operators run on local, non-const copies, so neither v nor the argument is handed to
    // them directly.
    KxVersion self = v;
    KxVersion that = other;
    if (self == that)
        return 0;
    return self < that ? -1 : 1;
}

void PciAddressValueType::setSegment(double number)
{
    // PciAddress has no setter for a single number, so this and the three setters below pass the
    // other three back unchanged. Setting the bus to 3 on 0, 2, 0, 1 gives 0, 3, 0, 1.
    if (fitsField(number, 0, 0xffff, "pciAddress.segment"))
        v.set(static_cast<unsigned short>(number), v.bus(), v.device(), v.function());
}

void PciAddressValueType::setBus(double number)
{
    if (fitsField(number, 0, 0xff, "pciAddress.bus"))
        v.set(v.segment(), static_cast<unsigned char>(number), v.device(), v.function());
}

void PciAddressValueType::setDevice(double number)
{
    if (fitsField(number, 0, 0xff, "pciAddress.device"))
        v.set(v.segment(), v.bus(), static_cast<unsigned char>(number), v.function());
}

void PciAddressValueType::setFunction(double number)
{
    if (fitsField(number, 0, 0xff, "pciAddress.function"))
        v.set(v.segment(), v.bus(), v.device(), static_cast<unsigned char>(number));
}

int PciAddressValueType::compare(const PciAddress &other) const
{
    // Equality is settled first, so the test below only has to separate before from after.
    if (v == other)
        return 0;
    return v < other ? -1 : 1;
}

void KxReadResult64ValueType::setValue(double number)
{
    // 2^64 itself is the first double above the range.
    if (fitsField(number, 0, 18446744073709549568.0, "kxReadResult64.value"))
        v.setValue(static_cast<unsigned long long>(number));
}

// The exact way to set a large value: above 2^53 a double skips whole numbers, whereas this parse
// keeps every digit up to 2^64 - 1.
void KxReadResult64ValueType::setText(const QString &text)
{
    bool ok = false;
    // The outcome is read from ok and not from the number, because a failed parse also yields 0,
    // which is a valid value.
    const qulonglong number = text.toULongLong(&ok, 10);
    if (ok)
        v.setValue(number);
    else
        qCWarning(qmlValues).noquote()
                << QStringLiteral("kxReadResult64.text: \"%1\" is no decimal number from 0 to "
                                  "18446744073709551615, and is left as it was")
                           .arg(text);
}

void ProgressArgsValueType::setMin(double number)
{
    // Negative numbers are allowed here, down to the lowest int. Only this field's own range is
    // tested, not its relation to max or current.
    if (fitsField(number, intLowest, intHighest, "progressArgs.min"))
        v.setMin(static_cast<int>(number));
}

void ProgressArgsValueType::setMax(double number)
{
    if (fitsField(number, intLowest, intHighest, "progressArgs.max"))
        v.setMax(static_cast<int>(number));
}

void ProgressArgsValueType::setCurrent(double number)
{
    if (fitsField(number, intLowest, intHighest, "progressArgs.current"))
        v.setCurrent(static_cast<int>(number));
}

void ProgressArgsValueType::setStep(double number)
{
    // The same int range applies, so a step of 0 or below passes this check; 0.5 is refused as a
    // fraction and the previous step stays.
    if (fitsField(number, intLowest, intHighest, "progressArgs.step"))
        v.setStepBy(static_cast<int>(number));
}

} // namespace KxCommon::Qml
