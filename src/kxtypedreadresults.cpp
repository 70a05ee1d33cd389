#include <KxCommon/kxreadresult.h>

namespace KxCommon {

// Copying, moving (which copies), destruction and assignment are those of KxReadResult for every
// typed result; the classes differ only in how a value goes in and comes back out.
#define KX_READ_RESULT_VALUE_SEMANTICS(Class) \
    Class::Class(const Class &other) : KxReadResult(other) \
    { \
    } \
    Class::Class(Class &&other) : KxReadResult(other) \
    { \
    } \
    Class::~Class() = default; \
    Class &Class::operator=(const Class &other) \
    { \
        KxReadResult::operator=(other); \
        return *this; \
    } \
    Class &Class::operator=(Class &&other) \
    { \
        KxReadResult::operator=(other); \
        return *this; \
    }

template<typename Value>
KxReadResult::KxReadResult(const Value &value, ResultType type, AdoptValue)
    : m_value(value), m_valueType(type)
{
}

// 8- and 16-bit values travel as a zero-extended int, so every stored value is non-negative.
static int fromNarrowNumber(unsigned int value)
{
    return static_cast<int>(value);
}

KxReadResult8::KxReadResult8() : KxReadResult(fromNarrowNumber(0), TypeUInt8, AdoptValue())
{
}
KxReadResult8::KxReadResult8(unsigned char value)
    : KxReadResult(fromNarrowNumber(value), TypeUInt8, AdoptValue())
{
}
KX_READ_RESULT_VALUE_SEMANTICS(KxReadResult8)
void KxReadResult8::setValue(unsigned char value)
{
    m_value = QVariant(fromNarrowNumber(value));
}
unsigned char KxReadResult8::value() const
{
    return static_cast<unsigned char>(m_value.toUInt());
}

KxReadResult16::KxReadResult16() : KxReadResult(fromNarrowNumber(0), TypeUInt16, AdoptValue())
{
}
KxReadResult16::KxReadResult16(unsigned short value)
    : KxReadResult(fromNarrowNumber(value), TypeUInt16, AdoptValue())
{
}
KX_READ_RESULT_VALUE_SEMANTICS(KxReadResult16)
void KxReadResult16::setValue(unsigned short value)
{
    m_value = QVariant(fromNarrowNumber(value));
}
unsigned short KxReadResult16::value() const
{
    return static_cast<unsigned short>(m_value.toUInt());
}

KxReadResult32::KxReadResult32() : KxReadResult(0u, TypeUInt32, AdoptValue())
{
}
KxReadResult32::KxReadResult32(unsigned int value) : KxReadResult(value, TypeUInt32, AdoptValue())
{
}
KX_READ_RESULT_VALUE_SEMANTICS(KxReadResult32)
void KxReadResult32::setValue(unsigned int value)
{
    m_value = QVariant(value);
}
unsigned int KxReadResult32::value() const
{
    return m_value.toUInt();
}

KxReadResult64::KxReadResult64() : KxReadResult(0ull, TypeUInt64, AdoptValue())
{
}
KxReadResult64::KxReadResult64(unsigned long long value)
    : KxReadResult(value, TypeUInt64, AdoptValue())
{
}
KX_READ_RESULT_VALUE_SEMANTICS(KxReadResult64)
void KxReadResult64::setValue(unsigned long long value)
{
    m_value = QVariant(value);
}
unsigned long long KxReadResult64::value() const
{
    // The signed conversion is the one producers rely on; its bits are the unsigned value.
    return static_cast<unsigned long long>(m_value.toLongLong());
}

KxReadResultByteArray::KxReadResultByteArray()
    : KxReadResult(QByteArray(), TypeByteArray, AdoptValue())
{
}
KxReadResultByteArray::KxReadResultByteArray(const QByteArray &value)
    : KxReadResult(value, TypeByteArray, AdoptValue())
{
}
KX_READ_RESULT_VALUE_SEMANTICS(KxReadResultByteArray)
void KxReadResultByteArray::setValue(const QByteArray &value)
{
    m_value = QVariant(value);
}
QByteArray KxReadResultByteArray::value() const
{
    return m_value.toByteArray();
}

KxReadResultString::KxReadResultString() : KxReadResult(QString(), TypeString, AdoptValue())
{
}
KxReadResultString::KxReadResultString(const QString &value)
    : KxReadResult(value, TypeString, AdoptValue())
{
}
KX_READ_RESULT_VALUE_SEMANTICS(KxReadResultString)
void KxReadResultString::setValue(const QString &value)
{
    m_value = QVariant(value);
}
QString KxReadResultString::value() const
{
    return m_value.toString();
}

KxReadResultPciAddress::KxReadResultPciAddress()
    : KxReadResult(PciAddress(), TypePciAddress, AdoptValue())
{
}
KxReadResultPciAddress::KxReadResultPciAddress(const PciAddress &value)
    : KxReadResult(value, TypePciAddress, AdoptValue())
{
}
KX_READ_RESULT_VALUE_SEMANTICS(KxReadResultPciAddress)
void KxReadResultPciAddress::setValue(const PciAddress &value)
{
    m_value = QVariant(value);
}
PciAddress KxReadResultPciAddress::value() const
{
    // Qt's typed extraction: the held address when the meta types match, else a conversion
    // into a default (all-zero) address, which stays all-zero when there is none.
    return m_value.value<PciAddress>();
}

#undef KX_READ_RESULT_VALUE_SEMANTICS

} // namespace KxCommon
