// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#ifndef KXCOMMON_BENCH_FLOORADDRESS_H
#define KXCOMMON_BENCH_FLOORADDRESS_H

// The floor of sorting PCI addresses through a comparison in a shared library: the layout of
// PciAddress, and an out-of-line operator<, in a shared library of its own, that compares one
// packed key. No comparison a caller reaches by a call can cost much less.
class FloorAddress
{
public:
    FloorAddress(unsigned short segment, unsigned char bus, unsigned char device,
                 unsigned char function)
        : m_bus(bus), m_device(device), m_function(function), m_segment(segment)
    {
    }

    bool operator<(const FloorAddress &other) const;

private:
    unsigned char m_bus;
    unsigned char m_device;
    unsigned char m_function;
    unsigned short m_segment;
};

#endif // KXCOMMON_BENCH_FLOORADDRESS_H
