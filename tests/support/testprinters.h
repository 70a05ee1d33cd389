// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#ifndef KXCOMMON_TESTS_TESTPRINTERS_H
#define KXCOMMON_TESTS_TESTPRINTERS_H

#include <KxCommon/kxversion.h>
#include <KxCommon/pciaddress.h>

#include <QtTest/QtTest>

// How a failed QCOMPARE shows the library's values; Qt Test finds these through the types'
// namespace. An address has no text form of the library's, so the tests give it one here.
namespace KxCommon {

inline char *toString(const KxVersion &version)
{
    return QTest::toString(version.toString());
}

inline char *toString(const PciAddress &address)
{
    return QTest::toString(QStringLiteral("%1:%2:%3.%4")
                                   .arg(address.segment(), 4, 16, QLatin1Char('0'))
                                   .arg(address.bus(), 2, 16, QLatin1Char('0'))
                                   .arg(address.device(), 2, 16, QLatin1Char('0'))
                                   .arg(address.function()));
}

} // namespace KxCommon

#endif
