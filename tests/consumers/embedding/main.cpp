// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// A program of a project that builds the library as part of its own build.
#include <KxCommon/KxReadResult16>
#include <KxCommon/KxVersion>

#ifdef NDEBUG
#error "the consumer's own build type was replaced by one that defines NDEBUG"
#endif
#if __has_include(<kxcommonlib_revision.h>)
#error "the library's private revision header is on the consumer's include path"
#endif

int main()
{
    KxCommon::KxVersion version(QStringLiteral("1.2.3.RC1"));
    const KxCommon::KxReadResult16 result(0x8086);
    return version.majorRevision() == 1 && result.value() == 0x8086 ? 0 : 1;
}
