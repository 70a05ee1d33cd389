// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#ifndef KXCOMMON_TESTS_STATUSMISMATCH_H
#define KXCOMMON_TESTS_STATUSMISMATCH_H

#include <KxCommon/kxstatusresult.h>

#include <QtTest/QtTest>

// Returns how the three fields of \a actual differ from the expected ones (the message's
// nullness included), or an empty string where they agree.
inline QString statusMismatch(const KxCommon::KxStatusResult &actual, bool error,
                              const QString &message, KxCommon::KxStatusResult::ErrorType type)
{
    QStringList differences;
    if (actual.isError() != error)
        differences
                << QStringLiteral("error flag %1, expected %2").arg(actual.isError()).arg(error);
    if (actual.errorMessage() != message || actual.errorMessage().isNull() != message.isNull())
        differences << QStringLiteral("message '%1'%2, expected '%3'%4")
                               .arg(actual.errorMessage(),
                                    actual.errorMessage().isNull() ? QStringLiteral(" (null)")
                                                                   : QString(),
                                    message,
                                    message.isNull() ? QStringLiteral(" (null)") : QString());
    if (actual.errorType() != type)
        differences << QStringLiteral("error type %1, expected %2")
                               .arg(static_cast<qint32>(actual.errorType()))
                               .arg(static_cast<qint32>(type));
    return differences.join(QStringLiteral("; "));
}

// Fails the test at the caller's line, naming the status it checked and how it differs.
#define COMPARE_STATUS(actual, error, message, type) \
    do { \
        const QString mismatch = statusMismatch(actual, error, message, type); \
        QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral(#actual ": ") + mismatch)); \
    } while (false)

#endif
