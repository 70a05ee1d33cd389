// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#ifndef KXCOMMON_TESTS_COUNTINGALLOCATOR_H
#define KXCOMMON_TESTS_COUNTINGALLOCATOR_H

#include <cstdint>

// Heap allocations made so far by the whole process (malloc, calloc and realloc calls), Qt's
// and the library's included.
std::uint64_t allocationCount();

#endif
