// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#include "countingallocator.h"

#include <atomic>
#include <cstddef>

// glibc's own entry points, which the replacements below forward to.
extern "C" {
// Replaces the C allocation functions for the whole process: malloc, calloc and realloc each add
// one to a shared counter, then hand the request to glibc. Comparing allocationCount before and
// after some code gives the number of calls made in between.
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *pointer, std::size_t size);
void __libc_free(void *pointer);
}

namespace {
// Initialised at compile time, so allocations made before main are counted too.
std::atomic<std::uint64_t> allocations{0};
}

std::uint64_t allocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

extern "C" {

void *malloc(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void *calloc(std::size_t count, std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void *realloc(void *pointer, std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}

// Not counted, so the total never goes down.
void free(void *pointer)
{
    __libc_free(pointer);
}

} // extern "C"
