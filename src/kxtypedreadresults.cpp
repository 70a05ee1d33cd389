#include <KxCommon/kxreadresult.h>

namespace KxCommon {

// Copying, moving (which copies), destruction and assignment are those of KxReadResult for every
// typed result; the classes differ only in how a value goes in and comes back out.
#define KX_READ_RESULT_VALUE_SEMANTICS(Class)                                                      \
    Class::Class(const Class &other) : KxReadResult(other) { }                                    \
    Class::Class(Class &&other) : KxReadResult(other) { }                                         \
    Class::~Class() = default;                                                                    \
    Class &Class::operator=(const Class &other)                                                   \
    {                                                                                             \
        KxReadResult::operator=(other);                                                           \
        return *this;                                                                             \
    }                                                                                             \
    Class &Class::operator=(Class &&other)                                                        \
    {                                                                                             \
        KxReadResult::operator=(other);                                                           \
        return *this;                                                                             \
    }

// 8- and 16-bit values travel as a zero-extended int, so every stored value is non-negative.
static QVariant fromNarrowNumber(unsigned int value)
{
    return QVariant(static_cast<int>(value));
}

KxReadResult8::KxReadResult8() : KxReadResult(fromNarrowNumber(0), TypeUInt8) { }
KxReadResult8::KxReadResult8(unsigned char value)
    : KxReadResult(fromNarrowNumber(value), TypeUInt8)
{
}
KX_READ_RESULT_VALUE_SEMANTICS(KxReadResult8)
void KxReadResult8::setValue(unsigned char value)
{
    KxReadResult::setVariantValue(fromNarrowNumber(value));
}
unsigned char KxReadResult8::value() const
{
    return static_cast<unsigned char>(KxReadResult::variantValue().toUInt());
}

KxReadResult16::KxReadResult16() : KxReadResult(fromNarrowNumber(0), TypeUInt16) { }
KxReadResult16::KxReadResult16(unsigned short value)
    : KxReadResult(fromNarrowNumber(value), TypeUInt16)
{
}
KX_READ_RESULT_VALUE_SEMANTICS(KxReadResult16)
void KxReadResult16::setValue(unsigned short value)
{
    KxReadResult::setVariantValue(fromNarrowNumber(value));
}
unsigned short KxReadResult16::value() const
{
    return static_cast<unsigned short>(KxReadResult::variantValue().toUInt());
}

KxReadResult32::KxReadResult32() : KxReadResult(QVariant(0u), TypeUInt32) { }
KxReadResult32::KxReadResult32(unsigned int value) : KxReadResult(QVariant(value), TypeUInt32) { }
KX_READ_RESULT_VALUE_SEMANTICS(KxReadResult32)
void KxReadResult32::setValue(unsigned int value)
{
    KxReadResult::setVariantValue(QVariant(value));
}
unsigned int KxReadResult32::value() const
{
    return KxReadResult::variantValue().toUInt();
}

KxReadResult64::KxReadResult64() : KxReadResult(QVariant(0ull), TypeUInt64) { }
KxReadResult64::KxReadResult64(unsigned long long value)
    : KxReadResult(QVariant(value), TypeUInt64)
{
}
KX_READ_RESULT_VALUE_SEMANTICS(KxReadResult64)
void KxReadResult64::setValue(unsigned long long value)
{
    KxReadResult::setVariantValue(QVariant(value));
}
unsigned long long KxReadResult64::value() const
{
    // The signed conversion is the one producers rely on; its bits are the unsigned value.
    return static_cast<unsigned long long>(KxReadResult::variantValue().toLongLong());
}

KxReadResultByteArray::KxReadResultByteArray()
    : KxReadResult(QVariant(QByteArray()), TypeByteArray)
{
}
KxReadResultByteArray::KxReadResultByteArray(const QByteArray &value)
    : KxReadResult(QVariant(value), TypeByteArray)
{
}
KX_READ_RESULT_VALUE_SEMANTICS(KxReadResultByteArray)
void KxReadResultByteArray::setValue(const QByteArray &value)
{
    KxReadResult::setVariantValue(QVariant(value));
}
QByteArray KxReadResultByteArray::value() const
{
    return KxReadResult::variantValue().toByteArray();
}

KxReadResultString::KxReadResultString() : KxReadResult(QVariant(QString()), TypeString) { }
KxReadResultString::KxReadResultString(const QString &value)
    : KxReadResult(QVariant(value), TypeString)
{
}
KX_READ_RESULT_VALUE_SEMANTICS(KxReadResultString)
void KxReadResultString::setValue(const QString &value)
{
    KxReadResult::setVariantValue(QVariant(value));
}
QString KxReadResultString::value() const
{
    return KxReadResult::variantValue().toString();
}

KxReadResultPciAddress::KxReadResultPciAddress()
    : KxReadResult(QVariant(PciAddress()), TypePciAddress)
{
}
KxReadResultPciAddress::KxReadResultPciAddress(const PciAddress &value)
    : KxReadResult(QVariant(value), TypePciAddress)
{
}
KX_READ_RESULT_VALUE_SEMANTICS(KxReadResultPciAddress)
void KxReadResultPciAddress::setValue(const PciAddress &value)
{
    KxReadResult::setVariantValue(QVariant(value));
}
PciAddress KxReadResultPciAddress::value() const
{
    // Qt's typed extraction: the held address when the meta types match, else a conversion
    // into a default (all-zero) address, which stays all-zero when there is none.
    return KxReadResult::variantValue().value<PciAddress>();
}

#undef KX_READ_RESULT_VALUE_SEMANTICS

} // namespace KxCommon
