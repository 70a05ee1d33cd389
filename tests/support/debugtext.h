// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#ifndef KXCOMMON_TESTS_DEBUGTEXT_H
#define KXCOMMON_TESTS_DEBUGTEXT_H

#include <QtCore/qdebug.h>
#include <QtTest/QtTest>

// Adds a row to a test's table of columns "written" and "expected": what QDebug writes for
// \a value followed by a string, and \a expected followed by that string as QDebug writes it,
// so that a row also fails when the value's output leaves the stream's spacing or quoting changed.
template<typename Value>
void addDebugRow(const char *name, const Value &value, const char *expected)
{
    QString written;
    QDebug(&written) << value << QStringLiteral("next");
    QTest::addRow("%s", name) << written
                              << QString::fromUtf8(expected) + QStringLiteral(" \"next\" ");
}

#endif
