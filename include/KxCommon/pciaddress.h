// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#ifndef KXCOMMON_PCIADDRESS_H
#define KXCOMMON_PCIADDRESS_H

#include <KxCommon/kxcommonlib_export.h>

#include <QtCore/qmetatype.h>
#include <QtCore/qvariant.h>

/**
 * \file pciaddress.h
 * \brief KxCommon::PciAddress, the address of one PCI function.
 */

/// \cond
// The defaulted assignments are inline, which the library's build keeps out of its exports
// unless they are marked. A consumer of a Windows DLL sees them unmarked: its dllimport refuses
// an inline definition, which the consumer compiles as its own.
#if (defined(_WIN32) || defined(__CYGWIN__)) && !defined(KxCommonLib_EXPORTS)
#define KXCOMMON_PCIADDRESS_INLINE_EXPORT
#else
#define KXCOMMON_PCIADDRESS_INLINE_EXPORT KXCOMMONLIB_EXPORT
#endif
/// \endcond

namespace KxCommon {

/**
 * \brief The address of one PCI function: segment, bus, device and function numbers.
 *
 * A plain, trivially copyable value. No number is range-checked: any 8-bit bus, device or
 * function number and any 16-bit segment is stored as given. Addresses order by segment, then
 * bus, then device, then function. In a QVariant an address travels under the meta-type name
 * "KxCommon::PciAddress".
 *
 * An address has no text form, no QDebug output and no stream operators, by design: read its
 * four numbers where one is to be shown or stored. The QDebug output of a read result that
 * holds an address names only its type. QDataStream and QSettings, given an address in a
 * QVariant (from QVariant::fromValue() or KxReadResultPciAddress::variantValue()), write nothing
 * of it: Qt warns "QVariant::save: unable to save type 'KxCommon::PciAddress'", the write still
 * succeeds, and the value reads back as the all-zero address.
 */
class KXCOMMONLIB_EXPORT PciAddress
{
public:
    /** \brief Constructs the all-zero address. */
    PciAddress();
    /**
     * \brief Constructs the address of function \a functionNumber of device \a deviceNumber on
     * bus \a busNumber of segment \a segmentNumber, unchecked.
     */
    PciAddress(unsigned short segmentNumber, unsigned char busNumber, unsigned char deviceNumber,
               unsigned char functionNumber);

    /// \name Copying and moving
    ///@{
    /** \brief A copy, a move or an assignment takes the four numbers of \a other, which keeps them.
     */
    PciAddress(const PciAddress &other) = default;
    PciAddress(PciAddress &&other) = default;
    KXCOMMON_PCIADDRESS_INLINE_EXPORT PciAddress &operator=(const PciAddress &other) = default;
    KXCOMMON_PCIADDRESS_INLINE_EXPORT PciAddress &operator=(PciAddress &&other) = default;
    ///@}

    /**
     * \brief Replaces all four numbers with \a segmentNumber, \a busNumber, \a deviceNumber and
     * \a functionNumber.
     */
    void set(unsigned short segmentNumber, unsigned char busNumber, unsigned char deviceNumber,
             unsigned char functionNumber);

    /** \brief Returns the PCI segment (domain) number. */
    unsigned short segment() const;
    /** \brief Returns the bus number. */
    unsigned char bus() const;
    /** \brief Returns the device number on the bus. */
    unsigned char device() const;
    /** \brief Returns the function number of the device. */
    unsigned char function() const;

    /** \brief Returns whether all four numbers equal those of \a other. */
    bool operator==(const PciAddress &other) const;
    /**
     * \brief Returns whether this address orders before \a other: by segment, bus, device, then
     * function.
     */
    bool operator<(const PciAddress &other) const;

    /**
     * \brief Returns a QVariant that holds a copy of this address under its own meta type.
     *
     * The conversion is implicit, so an address also goes wherever a QVariant does. QDataStream
     * is not such a place: the meta type has no stream operators, and the record written cannot
     * be read back. Stream the four numbers instead.
     */
    operator QVariant() const;

private:
    unsigned char m_bus;
    unsigned char m_device;
    unsigned char m_function;
    unsigned short m_segment;
};

} // namespace KxCommon

#undef KXCOMMON_PCIADDRESS_INLINE_EXPORT

Q_DECLARE_METATYPE(KxCommon::PciAddress)

#endif // KXCOMMON_PCIADDRESS_H
