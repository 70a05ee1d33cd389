#include <KxCommon/kxstatusresult.h>

CompletionResultBase::CompletionResultBase() : m_canceled(false), m_succeeded(false)
{
}

CompletionResultBase::CompletionResultBase(bool canceled, bool succeeded,
                                           const QString &errorMessage)
    : m_canceled(canceled), m_errorMessage(errorMessage), m_succeeded(succeeded)
{
}

CompletionResultBase::CompletionResultBase(const CompletionResultBase &other)
    : m_canceled(other.m_canceled),
      m_errorMessage(other.m_errorMessage),
      m_succeeded(other.m_succeeded)
{
}

CompletionResultBase::~CompletionResultBase() = default;

CompletionResultBase &CompletionResultBase::operator=(const CompletionResultBase &other)
{
    if (this == &other)
        return *this;
    m_canceled = other.m_canceled;
    m_errorMessage = other.m_errorMessage;
    m_succeeded = other.m_succeeded;
    return *this;
}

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
