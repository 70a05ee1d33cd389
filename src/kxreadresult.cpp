#include <KxCommon/kxreadresult.h>

namespace KxCommon {

KxReadResult::KxReadResult() : m_valueType(TypeNone)
{
}

KxReadResult::KxReadResult(const QVariant &value, ResultType type)
    : m_value(value), m_valueType(type)
{
}

KxReadResult::KxReadResult(const KxReadResult &other)
    : KxStatusResult(other), m_value(other.m_value), m_valueType(other.m_valueType)
{
}

KxReadResult::~KxReadResult() = default;

KxReadResult &KxReadResult::operator=(const KxReadResult &other)
{
    KxStatusResult::operator=(other);
    m_value = other.m_value;
    m_valueType = other.m_valueType;
    return *this;
}

void KxReadResult::setVariantValue(const QVariant &value)
{
    m_value = value;
}

QVariant KxReadResult::variantValue() const
{
    return m_value;
}

KxReadResult::ResultType KxReadResult::valueType() const
{
    return m_valueType;
}

} // namespace KxCommon
