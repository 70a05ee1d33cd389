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

namespace KxCommon {

/**
 * \brief The address of one PCI function: segment, bus, device and function numbers.
 *
 * A plain, trivially copyable value. No number is range-checked: any 8-bit bus, device or
 * function number and any 16-bit segment is stored as given. Addresses order by segment, then
 * bus, then device, then function. In a QVariant an address travels under the meta-type name
 * "KxCommon::PciAddress".
 */
class KXCOMMONLIB_EXPORT PciAddress
{
public:
    /** \brief The all-zero address. */
    PciAddress();
    /** \brief The address \a segment : \a bus : \a device . \a function, stored unchecked. */
    PciAddress(unsigned short segment, unsigned char bus, unsigned char device,
               unsigned char function);

    /** \brief An address with the four numbers of \a other. */
    PciAddress(const PciAddress &other) = default;
    /** \brief An address with the four numbers of \a other, which keeps them. */
    PciAddress(PciAddress &&other) = default;
    /** \brief Copies all four numbers of \a other. */
    KXCOMMONLIB_EXPORT PciAddress &operator=(const PciAddress &other) = default;
    /** \brief Copies all four numbers of \a other, which keeps them. */
    KXCOMMONLIB_EXPORT PciAddress &operator=(PciAddress &&other) = default;

    /** \brief Replaces all four numbers with \a segment, \a bus, \a device and \a function. */
    void set(unsigned short segment, unsigned char bus, unsigned char device,
             unsigned char function);

    /** \brief The PCI segment (domain) number. */
    unsigned short segment() const;
    /** \brief The bus number. */
    unsigned char bus() const;
    /** \brief The device number on the bus. */
    unsigned char device() const;
    /** \brief The function number of the device. */
    unsigned char function() const;

    /** \brief Whether all four numbers equal those of \a other. */
    bool operator==(const PciAddress &other) const;
    /** \brief Whether this address orders before \a other: by segment, bus, device, then function.
     */
    bool operator<(const PciAddress &other) const;

    /** \brief A QVariant that holds a copy of this address under its own meta type. */
    operator QVariant() const;

private:
    unsigned char m_bus;
    unsigned char m_device;
    unsigned char m_function;
    unsigned short m_segment;
};

} // namespace KxCommon

Q_DECLARE_METATYPE(KxCommon::PciAddress)

#endif // KXCOMMON_PCIADDRESS_H
