// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#include <KxCommon/kxreadresult.h>

namespace KxCommon {

// Copying, moving and assignment are those of KxReadResult for every typed result. The base has
// no move members, so the defaulted moves copy and the source keeps its contents.
template<typename Value>
KxReadResult::KxReadResult(const Value &value, ResultType type, AdoptValue)
    : m_value(value), m_valueType(type)
{
}

namespace {

// 8- and 16-bit values travel as a zero-extended int, so every stored value is non-negative.
int fromNarrowNumber(unsigned int value)
{
    // An unsigned char of 200 arrives as 200u and leaves as int 200. The callers pass at most
    // 65535, which fits Qt's 32-bit int, so the cast loses nothing.
    return static_cast<int>(value);
}

} // namespace

// The zero goes through fromNarrowNumber() as well, so a default result holds the same meta type,
// int, as one built from a number.
KxReadResult8::KxReadResult8() : KxReadResult(fromNarrowNumber(0), TypeUInt8, AdoptValue())
{
}
// AdoptValue() selects the base's template constructor, which builds m_value straight from the
// int; the TypeUInt8 tag records the width that the int itself no longer shows.
KxReadResult8::KxReadResult8(unsigned char number)
    : KxReadResult(fromNarrowNumber(number), TypeUInt8, AdoptValue())
{
}
KxReadResult8::KxReadResult8(const KxReadResult8 &other) = default;
KxReadResult8::KxReadResult8(KxReadResult8 &&other) = default;
KxReadResult8::~KxReadResult8() = default;
KxReadResult8 &KxReadResult8::operator=(const KxReadResult8 &other) = default;
KxReadResult8 &KxReadResult8::operator=(KxReadResult8 &&other) = default;
// The whole QVariant is replaced, while the type tag stays as construction set it.
void KxReadResult8::setValue(unsigned char number)
{
    m_value = QVariant(fromNarrowNumber(number));
}
unsigned char KxReadResult8::value() const
{
    // The cast keeps the low eight bits: a stored 255 comes back as 255, but 300 put in through
    // setVariantValue() would read as 44. A QVariant that cannot convert gives 0.
    return static_cast<unsigned char>(m_value.toUInt());
}

KxReadResult16::KxReadResult16() : KxReadResult(fromNarrowNumber(0), TypeUInt16, AdoptValue())
{
}
KxReadResult16::KxReadResult16(unsigned short number)
    : KxReadResult(fromNarrowNumber(number), TypeUInt16, AdoptValue())
{
}
KxReadResult16::KxReadResult16(const KxReadResult16 &other) = default;
KxReadResult16::KxReadResult16(KxReadResult16 &&other) = default;
KxReadResult16::~KxReadResult16() = default;
KxReadResult16 &KxReadResult16::operator=(const KxReadResult16 &other) = default;
KxReadResult16 &KxReadResult16::operator=(KxReadResult16 &&other) = default;
void KxReadResult16::setValue(unsigned short number)
{
    m_value = QVariant(fromNarrowNumber(number));
}
unsigned short KxReadResult16::value() const
{
    // Only the low sixteen bits remain: 65535 is returned whole, while 70000 from
    // setVariantValue() would read as 4464.
    return static_cast<unsigned short>(m_value.toUInt());
}

// The u suffix makes the template deduce unsigned int; a plain 0 would leave an int in the
// QVariant, a different meta type from the one setValue() stores.
KxReadResult32::KxReadResult32() : KxReadResult(0u, TypeUInt32, AdoptValue())
{
}
KxReadResult32::KxReadResult32(unsigned int number) : KxReadResult(number, TypeUInt32, AdoptValue())
{
}
KxReadResult32::KxReadResult32(const KxReadResult32 &other) = default;
KxReadResult32::KxReadResult32(KxReadResult32 &&other) = default;
KxReadResult32::~KxReadResult32() = default;
KxReadResult32 &KxReadResult32::operator=(const KxReadResult32 &other) = default;
KxReadResult32 &KxReadResult32::operator=(KxReadResult32 &&other) = default;
void KxReadResult32::setValue(unsigned int number)
{
    // No detour through int here: 4294967295 would not fit one, so the QVariant holds an unsigned
    // int.
    m_value = QVariant(number);
}
unsigned int KxReadResult32::value() const
{
    return m_value.toUInt();
}

// The ull suffix gives the QVariant the same unsigned 64-bit type that setValue() stores.
KxReadResult64::KxReadResult64() : KxReadResult(0ull, TypeUInt64, AdoptValue())
{
}
KxReadResult64::KxReadResult64(unsigned long long number)
    : KxReadResult(number, TypeUInt64, AdoptValue())
{
}
KxReadResult64::KxReadResult64(const KxReadResult64 &other) = default;
KxReadResult64::KxReadResult64(KxReadResult64 &&other) = default;
KxReadResult64::~KxReadResult64() = default;
KxReadResult64 &KxReadResult64::operator=(const KxReadResult64 &other) = default;
KxReadResult64 &KxReadResult64::operator=(KxReadResult64 &&other) = default;
void KxReadResult64::setValue(unsigned long long number)
{
    m_value = QVariant(number);
}
// For a stored 18446744073709551615, toLongLong() gives -1, and the cast turns that back into
// 18446744073709551615.
unsigned long long KxReadResult64::value() const
{
    // The signed conversion is the one producers rely on; its bits are the unsigned value.
    return static_cast<unsigned long long>(m_value.toLongLong());
}

// A default result still holds a valid QVariant of type QByteArray, unlike a default KxReadResult,
// whose QVariant is invalid.
KxReadResultByteArray::KxReadResultByteArray()
    : KxReadResult(QByteArray(), TypeByteArray, AdoptValue())
{
}
KxReadResultByteArray::KxReadResultByteArray(const QByteArray &bytes)
    : KxReadResult(bytes, TypeByteArray, AdoptValue())
{
}
KxReadResultByteArray::KxReadResultByteArray(const KxReadResultByteArray &other) = default;
KxReadResultByteArray::KxReadResultByteArray(KxReadResultByteArray &&other) = default;
KxReadResultByteArray::~KxReadResultByteArray() = default;
KxReadResultByteArray &KxReadResultByteArray::operator=(const KxReadResultByteArray &other)
        = default;
KxReadResultByteArray &KxReadResultByteArray::operator=(KxReadResultByteArray &&other) = default;
void KxReadResultByteArray::setValue(const QByteArray &bytes)
{
    m_value = QVariant(bytes);
}
QByteArray KxReadResultByteArray::value() const
{
    // A QString put in through setVariantValue() comes back here as its UTF-8 bytes.
    return m_value.toByteArray();
}

// The held QString is null, so value().isNull() is true until a text is set.
KxReadResultString::KxReadResultString() : KxReadResult(QString(), TypeString, AdoptValue())
{
}
KxReadResultString::KxReadResultString(const QString &text)
    : KxReadResult(text, TypeString, AdoptValue())
{
}
KxReadResultString::KxReadResultString(const KxReadResultString &other) = default;
KxReadResultString::KxReadResultString(KxReadResultString &&other) = default;
KxReadResultString::~KxReadResultString() = default;
KxReadResultString &KxReadResultString::operator=(const KxReadResultString &other) = default;
KxReadResultString &KxReadResultString::operator=(KxReadResultString &&other) = default;
void KxReadResultString::setValue(const QString &text)
{
    m_value = QVariant(text);
}
QString KxReadResultString::value() const
{
    // This converts as well as reads: a number 42 put in through setVariantValue() comes back as
    // the text "42".
    return m_value.toString();
}

// The all-zero address is stored under PciAddress's own meta type, so value() finds a match even
// before setValue() is called.
KxReadResultPciAddress::KxReadResultPciAddress()
    : KxReadResult(PciAddress(), TypePciAddress, AdoptValue())
{
}
KxReadResultPciAddress::KxReadResultPciAddress(const PciAddress &address)
    : KxReadResult(address, TypePciAddress, AdoptValue())
{
}
KxReadResultPciAddress::KxReadResultPciAddress(const KxReadResultPciAddress &other) = default;
KxReadResultPciAddress::KxReadResultPciAddress(KxReadResultPciAddress &&other) = default;
KxReadResultPciAddress::~KxReadResultPciAddress() = default;
KxReadResultPciAddress &KxReadResultPciAddress::operator=(const KxReadResultPciAddress &other)
        = default;
KxReadResultPciAddress &KxReadResultPciAddress::operator=(KxReadResultPciAddress &&other) = default;
void KxReadResultPciAddress::setValue(const PciAddress &address)
{
    // PciAddress's operator QVariant() does the wrapping, so the result keeps a copy and later
    // changes to the caller's address do not reach it.
    m_value = QVariant(address);
}
PciAddress KxReadResultPciAddress::value() const
{
    // Qt's typed extraction: the held address when the meta types match, else a conversion
    // into a default (all-zero) address, which stays all-zero when there is none.
    return m_value.value<PciAddress>();
}

} // namespace KxCommon
