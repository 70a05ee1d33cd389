// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// A program built by another build tool (Meson, qmake) against the installed library: const
// versions read, records print in QDebug, and the compile-time version macros agree.
#include <KxCommon/kxcommonlib_version.h>
#include <KxCommon/kxreadresult.h>
#include <KxCommon/kxversion.h>

#include <QtCore/qdebug.h>

#include <cstdlib>

static_assert(KXCOMMONLIB_VERSION
              == KXCOMMONLIB_VERSION_CHECK(KXCOMMONLIB_VERSION_MAJOR, KXCOMMONLIB_VERSION_MINOR,
                                           KXCOMMONLIB_VERSION_PATCH));

static QString show(const KxCommon::KxVersion &version)
{
    return version.toString();
}

int main()
{
    const KxCommon::KxVersion version(QStringLiteral("1.2.3.RC1"));
    if (show(version) != QStringLiteral("1.2.3.RC1") || version.majorRevision() != 1)
        return EXIT_FAILURE;
    QString text;
    QDebug(&text) << version << KxCommon::KxReadResult16(0x8086);
    qInfo().noquote() << text;
    if (!text.startsWith(
                QStringLiteral("KxCommon::KxVersion(1.2.3.RC1) KxCommon::KxReadResult(TypeUInt16")))
        return EXIT_FAILURE;
    qInfo() << "built against KxCommonLib" << KXCOMMONLIB_VERSION_STRING;
    return EXIT_SUCCESS;
}
