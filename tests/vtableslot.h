// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#ifndef KXCOMMON_TESTS_VTABLESLOT_H
#define KXCOMMON_TESTS_VTABLESLOT_H

#include <cstddef>
#include <cstring>

// The virtual-table slot a pointer to a virtual member function names, as the Itanium C++ ABI
// (GCC, Clang) encodes it: one plus the slot's byte offset. A destructor takes slots 0 and 1.
template<typename MemberFunction>
std::ptrdiff_t vtableSlot(MemberFunction member)
{
    static_assert(sizeof(member) == 2 * sizeof(std::ptrdiff_t));
    std::ptrdiff_t words[2];
    std::memcpy(words, &member, sizeof(words));
    if ((words[0] & 1) == 0)
        return -1; // not virtual
    return (words[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void *));
}

#endif
