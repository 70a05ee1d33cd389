// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#ifndef KXCOMMON_TESTS_VTABLESLOT_H
#define KXCOMMON_TESTS_VTABLESLOT_H

#include <cstddef>
#include <cstring>

// The virtual-table slot a pointer to a virtual member function names, or -1 for a non-virtual
// member. A destructor takes slots 0 and 1. Under the GNU C++ ABIs such a pointer is two words,
// {function, adjustment}:
// - the Itanium C++ ABI (x86, s390x, ppc64el, riscv64) marks a virtual member by an odd first
//   word, one plus the slot's byte offset;
// - the ARM C++ ABI, which GCC and Clang also use on MIPS, keeps the first word a plain byte
//   offset and marks a virtual member in the low bit of the adjustment, since a Thumb or
//   MIPS16 function's own address may be odd.
// Elsewhere KXCOMMON_TESTS_VTABLE_LAYOUT_UNKNOWN names the ABI, and the tests that read slots skip
// with it: there the exported interface's check of the virtual tables is abi.abidiff's alone.
// KXCOMMON_TESTS_PRETEND_UNKNOWN_LAYOUT stands for such an ABI, for the check that they skip.
#if defined(KXCOMMON_TESTS_PRETEND_UNKNOWN_LAYOUT)
#define KXCOMMON_TESTS_VTABLE_LAYOUT_UNKNOWN \
    "a C++ ABI whose pointers to member functions vtableSlot() cannot read"
#elif defined(_MSC_VER)
#define KXCOMMON_TESTS_VTABLE_LAYOUT_UNKNOWN \
    "the Microsoft C++ ABI, whose pointers to member functions vtableSlot() cannot read"
#elif defined(__arm__) || defined(__aarch64__) || defined(__mips__)
#define KXCOMMON_TESTS_VIRTUAL_BIT_IN_ADJUSTMENT 1
#elif defined(__x86_64__) || defined(__i386__) || defined(__s390__) || defined(__powerpc__) \
        || defined(__powerpc64__) || defined(__riscv)
#define KXCOMMON_TESTS_VIRTUAL_BIT_IN_ADJUSTMENT 0
#else
#define KXCOMMON_TESTS_VTABLE_LAYOUT_UNKNOWN \
    "this architecture's C++ ABI, whose pointers to member functions vtableSlot() cannot read"
#endif

// Skips the test function where vtableSlot() cannot read a pointer to member function.
#ifdef KXCOMMON_TESTS_VTABLE_LAYOUT_UNKNOWN
#define KXCOMMON_SKIP_UNLESS_VTABLE_LAYOUT_KNOWN() \
    QSKIP("the virtual-table slots are not read under " KXCOMMON_TESTS_VTABLE_LAYOUT_UNKNOWN)
#else
#define KXCOMMON_SKIP_UNLESS_VTABLE_LAYOUT_KNOWN() static_cast<void>(0)
#endif

template<typename MemberFunction>
std::ptrdiff_t vtableSlot(MemberFunction member)
{
#ifdef KXCOMMON_TESTS_VTABLE_LAYOUT_UNKNOWN
    static_cast<void>(member);
    return -2;
#else
    static_assert(sizeof(member) == 2 * sizeof(std::ptrdiff_t));
    std::ptrdiff_t words[2];
    std::memcpy(words, &member, sizeof(words));
    constexpr auto wordSize = static_cast<std::ptrdiff_t>(sizeof(void *));
#if KXCOMMON_TESTS_VIRTUAL_BIT_IN_ADJUSTMENT
    if ((words[1] & 1) == 0)
        return -1;
    return words[0] / wordSize;
#else
    if ((words[0] & 1) == 0)
        return -1;
    return (words[0] - 1) / wordSize;
#endif
#endif
}

#endif
