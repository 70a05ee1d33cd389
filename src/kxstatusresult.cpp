// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#include <KxCommon/kxstatusresult.h>

namespace KxCommon {

// Keeps an error flag, a message and an error type side by side, starting with no error, a null
// message and NoError. The fields are independent: setError(true) leaves errorType() at NoError
// until setErrorType() runs, and setError(false) leaves an earlier message and type in place.
KxStatusResult::KxStatusResult() : m_error(false), m_errorMessage(), m_errorType(NoError)
{
}

KxStatusResult::KxStatusResult(const KxStatusResult &other) = default;
KxStatusResult::~KxStatusResult() = default;
KxStatusResult &KxStatusResult::operator=(const KxStatusResult &other) = default;

bool KxStatusResult::isError() const
{
    return m_error;
}

void KxStatusResult::setError(bool error)
{
    m_error = error;
}

QString KxStatusResult::errorMessage() const
{
    return m_errorMessage;
}

void KxStatusResult::setErrorMessage(const QString &message)
{
    m_errorMessage = message;
}

KxStatusResult::ErrorType KxStatusResult::errorType() const
{
    return m_errorType;
}

void KxStatusResult::setErrorType(ErrorType type)
{
    m_errorType = type;
}

} // namespace KxCommon
