// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#include <KxCommon/kxstatusresult.h>

CompletionResultBase::CompletionResultBase()
    : m_canceled(false), m_errorMessage(), m_succeeded(false)
{
}

CompletionResultBase::CompletionResultBase(bool canceled, bool succeeded,
                                           const QString &errorMessage)
    : m_canceled(canceled), m_errorMessage(errorMessage), m_succeeded(succeeded)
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

void CompletionResultBase::setCanceled(bool canceled)
{
    m_canceled = canceled;
}

void CompletionResultBase::setErrorMessage(const QString &errorMessage)
{
    m_errorMessage = errorMessage;
}

void CompletionResultBase::setSucceeded(bool succeeded)
{
    m_succeeded = succeeded;
}

bool CompletionResultBase::succeeded() const
{
    return m_succeeded;
}
