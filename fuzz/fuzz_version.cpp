// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// Version text from the fuzzer, held against the split/toUInt reference of the tests.
//
// Input: the first byte's lowest bit picks the encoding of the rest (0: UTF-16 code units,
// lone surrogates included; 1: UTF-8). The text is also cut at its middle into two versions
// whose comparison must be a consistent order.
#include "versionreference.h"

#include <KxCommon/kxversion.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using KxCommon::KxVersion;

namespace {

void check(bool condition, const char *what, const QString &text)
{
    if (condition)
        return;
    std::fprintf(stderr, "mismatch: %s for '%s'\n", what, text.toUtf8().constData());
    std::abort();
}

QString textFrom(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return QString();
    if (data[0] & 1)
        return QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QString text(qsizetype((size - 1) / 2), Qt::Uninitialized);
    std::memcpy(static_cast<void *>(text.data()), data + 1, size_t(text.size()) * 2);
    return text;
}

void checkOrder(KxVersion &a, KxVersion &b, const QString &text)
{
    const bool less = a < b;
    const bool equal = a == b;
    const bool greater = a > b;
    check(int(less) + int(equal) + int(greater) == 1, "exactly one of <, ==, >", text);
    check((a != b) == !equal, "!=", text);
    check((a <= b) == (less || equal), "<=", text);
    check((a >= b) == (greater || equal), ">=", text);
    check((b > a) == less && (b < a) == greater && (b == a) == equal, "antisymmetry", text);

    const VersionReference::Version ra{a.majorRevision(), a.minorRevision(), a.build(),
                                       a.revision()};
    const VersionReference::Version rb{b.majorRevision(), b.minorRevision(), b.build(),
                                       b.revision()};
    check(less == VersionReference::less(ra, rb), "order against the reference", text);
    check(equal == VersionReference::equal(ra, rb), "equality against the reference", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = textFrom(data, size);
    const QString mismatch = VersionReference::mismatchAgainstReference(text);
    check(mismatch.isEmpty(), qPrintable(mismatch), text);

    const qsizetype middle = text.size() / 2;
    KxVersion first(text.left(middle));
    KxVersion second(text.mid(middle));
    // Revisions straight from the input, so that the order sees any text, not only parsed ones.
    KxVersion firstRevision = first;
    firstRevision.setRevision(text.left(middle));
    KxVersion secondRevision = first;
    secondRevision.setRevision(text.mid(middle));
    checkOrder(first, second, text);
    checkOrder(firstRevision, secondRevision, text);
    checkOrder(first, first, text);
    return 0;
}
