// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#include <KxCommon/kxversion.h>

namespace KxCommon {

namespace {

// Three-way comparison of a.toLower() with b.toLower() in QString's order. ASCII text is
// lowered in place; anything else goes through toLower(), whose case mappings may change
// the length or map outside ASCII (KELVIN SIGN lowers to 'k').
int compareLowered(const QString &a, const QString &b)
{
    const QChar *left = a.constData();
    const QChar *right = b.constData();
    const qsizetype common = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t l = left[i].unicode();
        const char16_t r = right[i].unicode();
        if (l >= 0x80 || r >= 0x80)
            return a.toLower().compare(b.toLower(), Qt::CaseSensitive);
        const char16_t lowerL = version_internal::asciiLower(l);
        const char16_t lowerR = version_internal::asciiLower(r);
        if (lowerL != lowerR)
            return lowerL < lowerR ? -1 : 1;
    }
    // Equal so far; a longer tail lowers to at least one code unit, so the shorter is less.
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

} // namespace

bool operator==(KxVersion &a, KxVersion &b)
{
    return a.m_majorRevision == b.m_majorRevision && a.m_minorRevision == b.m_minorRevision
            && a.m_build == b.m_build && compareLowered(a.m_revision, b.m_revision) == 0;
}

bool operator!=(KxVersion &a, KxVersion &b)
{
    return !(a == b);
}

bool operator<(KxVersion &a, KxVersion &b)
{
    if (a.m_majorRevision != b.m_majorRevision)
        return a.m_majorRevision < b.m_majorRevision;
    if (a.m_minorRevision != b.m_minorRevision)
        return a.m_minorRevision < b.m_minorRevision;
    if (a.m_build != b.m_build)
        return a.m_build < b.m_build;
    return compareLowered(a.m_revision, b.m_revision) < 0;
}

bool operator<=(KxVersion &a, KxVersion &b)
{
    return !(b < a);
}

bool operator>(KxVersion &a, KxVersion &b)
{
    return b < a;
}

bool operator>=(KxVersion &a, KxVersion &b)
{
    return !(a < b);
}

} // namespace KxCommon
