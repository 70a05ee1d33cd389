// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#include <KxCommon/kxstatusresult.h>

// Keeps a canceled flag, a succeeded flag and an error text as three independent fields. A new
// object is neither canceled nor succeeded and has a null message. No setter adjusts another
// field, so both flags can be true at once.
CompletionResultBase::CompletionResultBase()
    : m_canceled(false), m_errorMessage(), m_succeeded(false)
{
}

// The two flags are adjacent bools with canceled first, so swapped arguments still compile.
CompletionResultBase::CompletionResultBase(bool wasCanceled, bool hasSucceeded, const QString &text)
    : m_canceled(wasCanceled), m_errorMessage(text), m_succeeded(hasSucceeded)
{
}

CompletionResultBase::CompletionResultBase(const CompletionResultBase &other) = default;
CompletionResultBase::~CompletionResultBase() = default;
CompletionResultBase &CompletionResultBase::operator=(const CompletionResultBase &other) = default;

bool CompletionResultBase::canceled() const
{
    return m_canceled;
}

QString CompletionResultBase::errorMessage() const
{
    return m_errorMessage;
}

void CompletionResultBase::setCanceled(bool wasCanceled)
{
    m_canceled = wasCanceled;
}

void CompletionResultBase::setErrorMessage(const QString &text)
{
    m_errorMessage = text;
}

void CompletionResultBase::setSucceeded(bool hasSucceeded)
{
    m_succeeded = hasSucceeded;
}

bool CompletionResultBase::succeeded() const
{
    return m_succeeded;
}
