// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#include "flooraddress.h"

#include <cstdint>

bool FloorAddress::operator<(const FloorAddress &other) const
{
    // Each member is widened to 64 bits before its shift, so a segment of 0xffff keeps its top
    // bits when moved up by 24.
    const auto key = [](const FloorAddress &address) {
        return std::uint64_t(address.m_segment) << 24 | std::uint64_t(address.m_bus) << 16
                | std::uint64_t(address.m_device) << 8 | std::uint64_t(address.m_function);
    };
    return key(*this) < key(other);
}
