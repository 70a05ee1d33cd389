// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#ifndef KXCOMMON_KXREADRESULT_H
#define KXCOMMON_KXREADRESULT_H

#include <KxCommon/kxcommonlib_export.h>
#include <KxCommon/kxstatusresult.h>
#include <KxCommon/pciaddress.h>

#include <QtCore/qbytearray.h>
#include <QtCore/qstring.h>
#include <QtCore/qvariant.h>

/**
 * \file kxreadresult.h
 * \brief KxCommon::KxReadResult and its seven typed read results.
 */

namespace KxCommon {

class KxReadResult8;
class KxReadResult16;
class KxReadResult32;
class KxReadResult64;
class KxReadResultByteArray;
class KxReadResultString;
class KxReadResultPciAddress;

/**
 * \brief What a read operation returns: a status plus the value read, tagged with its kind.
 *
 * A read result is a KxStatusResult, its public base, and carries the value beside the status.
 * The value is held in a QVariant and never converted or checked against the tag: after
 * setVariantValue() it may hold any kind, and valueType() still returns the tag the result was
 * built with. Moving a result copies it; the source keeps its contents.
 *
 * <b>The typed read results.</b> KxReadResult8, KxReadResult16, KxReadResult32, KxReadResult64,
 * KxReadResultByteArray, KxReadResultString and KxReadResultPciAddress share their special
 * members. The default constructor holds the default value of the class's type (0, an empty
 * array or string, the all-zero address) with a status in its default state; the constructor
 * from a value holds that value with a status in its default state. A copy or an assignment
 * takes the status, the value and the value type of the other result; a move copies, and the
 * other result keeps its contents. The destructor is virtual, so a typed result is released
 * through a pointer to KxReadResult too.
 */
class KXCOMMONLIB_EXPORT KxReadResult : public KxStatusResult
{
public:
    /**
     * \brief Which kind of value a read result holds.
     *
     * The numbers are shared by every producer and consumer of read results and never change.
     * The library produces no other numbers, but a result stores whatever number it is built with.
     */
    enum ResultType : qint32 {
        /// No value: a null QVariant.
        TypeNone = 0,
        /// A QByteArray (KxReadResultByteArray).
        TypeByteArray = 1,
        /// A PciAddress (KxReadResultPciAddress).
        TypePciAddress = 7,
        /// A QString (KxReadResultString).
        TypeString = 8,
        /// An unsigned 8-bit number, held as an \c int (KxReadResult8).
        TypeUInt8 = 10,
        /// An unsigned 16-bit number, held as an \c int (KxReadResult16).
        TypeUInt16 = 11,
        /// An unsigned 32-bit number, held as an <tt>unsigned int</tt> (KxReadResult32).
        TypeUInt32 = 12,
        /// An unsigned 64-bit number, held as an <tt>unsigned long long</tt> (KxReadResult64).
        TypeUInt64 = 13
    };

    /**
     * \brief Constructs a result with no value (a null QVariant), TypeNone and a default status.
     */
    KxReadResult();
    /** \brief Constructs a result that holds \a value unconverted, tagged \a type. */
    KxReadResult(const QVariant &value, ResultType type);

    /// \name Copying and destruction
    ///@{
    /** \brief Constructs a copy of \a other: its status, value and value type. */
    KxReadResult(const KxReadResult &other);
    /** \brief Destroys the result; virtual, so a typed result is released through a base pointer.
     */
    ~KxReadResult() override;
    /**
     * \brief Takes the status, the value and the value type of \a other; returns this result.
     *
     * The object keeps its own class: a KxReadResult8 assigned a string result through the base
     * returns the string's value and TypeString from then on.
     */
    KxReadResult &operator=(const KxReadResult &other);
    ///@}

    /** \brief Replaces the value with \a value, unconverted; the value type and the status stay. */
    virtual void setVariantValue(const QVariant &value);
    /** \brief Returns the stored value, unconverted. */
    virtual QVariant variantValue() const;
    /** \brief Returns the kind of value the result was tagged with when it was built. */
    virtual ResultType valueType() const;

private:
    /// \cond
    friend class KxReadResult8;
    friend class KxReadResult16;
    friend class KxReadResult32;
    friend class KxReadResult64;
    friend class KxReadResultByteArray;
    friend class KxReadResultString;
    friend class KxReadResultPciAddress;

    // Lets a typed result build its value in place instead of copying a temporary QVariant.
    struct AdoptValue
    { };
    template<typename Value>
    KXCOMMONLIB_NO_EXPORT KxReadResult(const Value &value, ResultType type, AdoptValue);
    /// \endcond

    QVariant m_value;
    ResultType m_valueType;
};

/**
 * \brief A KxReadResult that holds an unsigned 8-bit number; its value type is TypeUInt8.
 *
 * Stored as a non-negative \c int; value() returns the low 8 bits of QVariant::toUInt(), 0 when the
 * stored value is no number.
 */
class KXCOMMONLIB_EXPORT KxReadResult8 : public KxReadResult
{
public:
    /// \name Construction
    ///@{
    /** \brief Constructs a result that holds 0, with a status in its default state. */
    KxReadResult8();
    /** \brief Constructs a result that holds \a number, with a status in its default state. */
    explicit KxReadResult8(unsigned char number);
    ///@}
    /// \name Copying, moving and destruction
    ///@{
    /** \brief As every typed result's: see the description of KxReadResult. */
    KxReadResult8(const KxReadResult8 &other);
    KxReadResult8(KxReadResult8 &&other);
    ~KxReadResult8() override;
    KxReadResult8 &operator=(const KxReadResult8 &other);
    KxReadResult8 &operator=(KxReadResult8 &&other);
    ///@}

    /** \brief Replaces the value with \a number; the status and the value type stay as they are. */
    void setValue(unsigned char number);
    /**
     * \brief Returns the stored value as unsigned char; see the class description for values of
     * other kinds.
     */
    unsigned char value() const;
};

/**
 * \brief A KxReadResult that holds an unsigned 16-bit number; its value type is TypeUInt16.
 *
 * Stored as a non-negative \c int; value() returns the low 16 bits of QVariant::toUInt(), 0 when
 * the stored value is no number.
 */
class KXCOMMONLIB_EXPORT KxReadResult16 : public KxReadResult
{
public:
    /// \name Construction
    ///@{
    /** \brief Constructs a result that holds 0, with a status in its default state. */
    KxReadResult16();
    /** \brief Constructs a result that holds \a number, with a status in its default state. */
    explicit KxReadResult16(unsigned short number);
    ///@}
    /// \name Copying, moving and destruction
    ///@{
    /** \brief As every typed result's: see the description of KxReadResult. */
    KxReadResult16(const KxReadResult16 &other);
    KxReadResult16(KxReadResult16 &&other);
    ~KxReadResult16() override;
    KxReadResult16 &operator=(const KxReadResult16 &other);
    KxReadResult16 &operator=(KxReadResult16 &&other);
    ///@}

    /** \brief Replaces the value with \a number; the status and the value type stay as they are. */
    void setValue(unsigned short number);
    /**
     * \brief Returns the stored value as unsigned short; see the class description for values of
     * other kinds.
     */
    unsigned short value() const;
};

/**
 * \brief A KxReadResult that holds an unsigned 32-bit number; its value type is TypeUInt32.
 *
 * Stored as an <tt>unsigned int</tt>; value() returns QVariant::toUInt(), 0 when the stored value
 * is no number.
 */
class KXCOMMONLIB_EXPORT KxReadResult32 : public KxReadResult
{
public:
    /// \name Construction
    ///@{
    /** \brief Constructs a result that holds 0, with a status in its default state. */
    KxReadResult32();
    /** \brief Constructs a result that holds \a number, with a status in its default state. */
    explicit KxReadResult32(unsigned int number);
    ///@}
    /// \name Copying, moving and destruction
    ///@{
    /** \brief As every typed result's: see the description of KxReadResult. */
    KxReadResult32(const KxReadResult32 &other);
    KxReadResult32(KxReadResult32 &&other);
    ~KxReadResult32() override;
    KxReadResult32 &operator=(const KxReadResult32 &other);
    KxReadResult32 &operator=(KxReadResult32 &&other);
    ///@}

    /** \brief Replaces the value with \a number; the status and the value type stay as they are. */
    void setValue(unsigned int number);
    /**
     * \brief Returns the stored value as unsigned int; see the class description for values of
     * other kinds.
     */
    unsigned int value() const;
};

/**
 * \brief A KxReadResult that holds an unsigned 64-bit number; its value type is TypeUInt64.
 *
 * Stored as an <tt>unsigned long long</tt>; value() returns the 64 bits of QVariant::toLongLong()
 * taken as unsigned, 0 when the stored value is no number.
 */
class KXCOMMONLIB_EXPORT KxReadResult64 : public KxReadResult
{
public:
    /// \name Construction
    ///@{
    /** \brief Constructs a result that holds 0, with a status in its default state. */
    KxReadResult64();
    /** \brief Constructs a result that holds \a number, with a status in its default state. */
    explicit KxReadResult64(unsigned long long number);
    ///@}
    /// \name Copying, moving and destruction
    ///@{
    /** \brief As every typed result's: see the description of KxReadResult. */
    KxReadResult64(const KxReadResult64 &other);
    KxReadResult64(KxReadResult64 &&other);
    ~KxReadResult64() override;
    KxReadResult64 &operator=(const KxReadResult64 &other);
    KxReadResult64 &operator=(KxReadResult64 &&other);
    ///@}

    /** \brief Replaces the value with \a number; the status and the value type stay as they are. */
    void setValue(unsigned long long number);
    /**
     * \brief Returns the stored value as unsigned long long; see the class description for values
     * of other kinds.
     */
    unsigned long long value() const;
};

/**
 * \brief A KxReadResult that holds raw bytes; its value type is TypeByteArray.
 *
 * Stored as a QByteArray; value() returns QVariant::toByteArray(), empty when the stored value has
 * no such conversion.
 */
class KXCOMMONLIB_EXPORT KxReadResultByteArray : public KxReadResult
{
public:
    /// \name Construction
    ///@{
    /** \brief Constructs a result that holds an empty array, with a status in its default state. */
    KxReadResultByteArray();
    /** \brief Constructs a result that holds \a bytes, with a status in its default state. */
    explicit KxReadResultByteArray(const QByteArray &bytes);
    ///@}
    /// \name Copying, moving and destruction
    ///@{
    /** \brief As every typed result's: see the description of KxReadResult. */
    KxReadResultByteArray(const KxReadResultByteArray &other);
    KxReadResultByteArray(KxReadResultByteArray &&other);
    ~KxReadResultByteArray() override;
    KxReadResultByteArray &operator=(const KxReadResultByteArray &other);
    KxReadResultByteArray &operator=(KxReadResultByteArray &&other);
    ///@}

    /** \brief Replaces the value with \a bytes; the status and the value type stay as they are. */
    void setValue(const QByteArray &bytes);
    /** \brief Returns the stored value as QByteArray; the class tells how other kinds read. */
    QByteArray value() const;
};

/**
 * \brief A KxReadResult that holds text; its value type is TypeString.
 *
 * Stored as a QString; value() returns QVariant::toString(), empty when the stored value has no
 * such conversion.
 */
class KXCOMMONLIB_EXPORT KxReadResultString : public KxReadResult
{
public:
    /// \name Construction
    ///@{
    /** \brief Constructs a result that holds an empty string, with a status in its default state.
     */
    KxReadResultString();
    /** \brief Constructs a result that holds \a text, with a status in its default state. */
    explicit KxReadResultString(const QString &text);
    ///@}
    /// \name Copying, moving and destruction
    ///@{
    /** \brief As every typed result's: see the description of KxReadResult. */
    KxReadResultString(const KxReadResultString &other);
    KxReadResultString(KxReadResultString &&other);
    ~KxReadResultString() override;
    KxReadResultString &operator=(const KxReadResultString &other);
    KxReadResultString &operator=(KxReadResultString &&other);
    ///@}

    /** \brief Replaces the value with \a text; the status and the value type stay as they are. */
    void setValue(const QString &text);
    /** \brief Returns the stored value as QString; see the class description for values of other
     * kinds. */
    QString value() const;
};

/**
 * \brief A KxReadResult that holds a PCI function address; its value type is TypePciAddress.
 *
 * Stored as a PciAddress under its own meta type; value() returns the stored address, or the
 * all-zero address when the stored value is of another kind that Qt cannot convert.
 */
class KXCOMMONLIB_EXPORT KxReadResultPciAddress : public KxReadResult
{
public:
    /// \name Construction
    ///@{
    /** \brief Constructs a result that holds the all-zero address, with a status in its default
     * state. */
    KxReadResultPciAddress();
    /** \brief Constructs a result that holds \a address, with a status in its default state. */
    explicit KxReadResultPciAddress(const PciAddress &address);
    ///@}
    /// \name Copying, moving and destruction
    ///@{
    /** \brief As every typed result's: see the description of KxReadResult. */
    KxReadResultPciAddress(const KxReadResultPciAddress &other);
    KxReadResultPciAddress(KxReadResultPciAddress &&other);
    ~KxReadResultPciAddress() override;
    KxReadResultPciAddress &operator=(const KxReadResultPciAddress &other);
    KxReadResultPciAddress &operator=(KxReadResultPciAddress &&other);
    ///@}

    /** \brief Replaces the value with \a address; the status and the value type stay as they are.
     */
    void setValue(const PciAddress &address);
    /** \brief Returns the stored value as PciAddress; the class tells how other kinds read. */
    PciAddress value() const;
};

#ifndef QT_NO_DEBUG_STREAM
/// \cond
namespace debug_internal {
inline void writeResultType(QDebug &debug, KxReadResult::ResultType type)
{
    constexpr EnumeratorName<KxReadResult::ResultType> names[] = {
            {KxReadResult::TypeNone, "TypeNone"},
            {KxReadResult::TypeByteArray, "TypeByteArray"},
            {KxReadResult::TypePciAddress, "TypePciAddress"},
            {KxReadResult::TypeString, "TypeString"},
            {KxReadResult::TypeUInt8, "TypeUInt8"},
            {KxReadResult::TypeUInt16, "TypeUInt16"},
            {KxReadResult::TypeUInt32, "TypeUInt32"},
            {KxReadResult::TypeUInt64, "TypeUInt64"},
    };
    writeEnumerator(debug, names, "ResultType", type);
}
} // namespace debug_internal
/// \endcond

/// \name QDebug output
/// In Qt's usual shape; a number that names no enumerator is written as the number.
///@{
/**
 * \brief Writes \a type to \a debug as its enumerator's name, e.g.
 * KxCommon::KxReadResult::TypeUInt16, or KxCommon::KxReadResult::ResultType(42).
 * \relates KxReadResult
 */
inline QDebug operator<<(QDebug debug, KxReadResult::ResultType type)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "KxCommon::KxReadResult::";
    debug_internal::writeResultType(debug, type);
    return debug;
}
/**
 * \brief Writes \a result, of any of the typed classes too, to \a debug with its value type,
 * its stored value and its status, e.g. KxCommon::KxReadResult(TypeUInt16,
 * QVariant(int, 32902), error: false, type: NoError, message: "").
 *
 * A PciAddress has no text form, so an address value shows only its type.
 * \relates KxReadResult
 */
inline QDebug operator<<(QDebug debug, const KxReadResult &result)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "KxCommon::KxReadResult(";
    debug_internal::writeResultType(debug, result.valueType());
    const QVariant value = result.variantValue();
    debug << ", ";
    if (value.metaType() == QMetaType::fromType<PciAddress>())
        debug << "QVariant(KxCommon::PciAddress)";
    else
        debug << value;
    debug << ", error: " << result.isError() << ", type: ";
    debug_internal::writeErrorType(debug, result.errorType());
    debug << ", message: " << result.errorMessage() << ')';
    return debug;
}
///@}
#endif

} // namespace KxCommon

#endif // KXCOMMON_KXREADRESULT_H
