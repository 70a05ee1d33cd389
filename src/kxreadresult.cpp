// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#include <KxCommon/kxreadresult.h>

namespace KxCommon {

// Pairs a QVariant with a type tag that the constructors store as given; the default pair is an
// invalid QVariant and TypeNone.
KxReadResult::KxReadResult() : m_value(), m_valueType(TypeNone)
{
}

KxReadResult::KxReadResult(const QVariant &value, ResultType type)
    : m_value(value), m_valueType(type)
{
}

KxReadResult::KxReadResult(const KxReadResult &other) = default;
KxReadResult::~KxReadResult() = default;
KxReadResult &KxReadResult::operator=(const KxReadResult &other) = default;

// The type tag stays, so valueType() keeps its answer whatever type the new QVariant holds.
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
