// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#include <KxCommon/pciaddress.h>

#include <type_traits>

namespace KxCommon {

// Qt treats the address as relocatable only while it stays trivially copyable and destructible.
static_assert(std::is_trivially_copyable_v<PciAddress>);
static_assert(std::is_trivially_destructible_v<PciAddress>);
static_assert(!std::is_trivially_default_constructible_v<PciAddress>);
static_assert(QTypeInfo<PciAddress>::isRelocatable);

// The assignments are defaulted in the class so that it stays trivial; referring to them here
// makes the library emit and export them, without any code running at load time.
using CopyAssignment = PciAddress &(PciAddress::*)(const PciAddress &);
using MoveAssignment = PciAddress &(PciAddress::*)(PciAddress &&);
[[gnu::used]] static constexpr CopyAssignment emittedCopyAssignment = &PciAddress::operator=;
[[gnu::used]] static constexpr MoveAssignment emittedMoveAssignment = &PciAddress::operator=;

PciAddress::PciAddress() : m_bus(0), m_device(0), m_function(0), m_segment(0)
{
}

PciAddress::PciAddress(unsigned short segmentNumber, unsigned char busNumber,
                       unsigned char deviceNumber, unsigned char functionNumber)
    : m_bus(busNumber), m_device(deviceNumber), m_function(functionNumber), m_segment(segmentNumber)
{
}

void PciAddress::set(unsigned short segmentNumber, unsigned char busNumber,
                     unsigned char deviceNumber, unsigned char functionNumber)
{
    m_bus = busNumber;
    m_device = deviceNumber;
    m_function = functionNumber;
    m_segment = segmentNumber;
}

unsigned short PciAddress::segment() const
{
    return m_segment;
}

unsigned char PciAddress::bus() const
{
    return m_bus;
}

unsigned char PciAddress::device() const
{
    return m_device;
}

unsigned char PciAddress::function() const
{
    return m_function;
}

bool PciAddress::operator==(const PciAddress &other) const
{
    return m_bus == other.m_bus && m_device == other.m_device && m_function == other.m_function
            && m_segment == other.m_segment;
}

bool PciAddress::operator<(const PciAddress &other) const
{
    // The four numbers in one key that orders as addresses do: one comparison instead of up to
    // four, which sorting addresses feels.
    const auto key = [](const PciAddress &address) {
        return quint64(address.m_segment) << 24 | quint64(address.m_bus) << 16
                | quint64(address.m_device) << 8 | quint64(address.m_function);
    };
    return key(*this) < key(other);
}

PciAddress::operator QVariant() const
{
    return QVariant(QMetaType::fromType<PciAddress>(), this);
}

} // namespace KxCommon
