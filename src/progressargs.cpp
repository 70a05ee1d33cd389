// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#include <KxCommon/kxstatusresult.h>

ProgressArgs::ProgressArgs() : m_current(0), m_max(0), m_message(), m_min(0), m_stepBy(1)
{
}

ProgressArgs::ProgressArgs(int minimum, int maximum, int position, const QString &text)
    : m_current(position), m_max(maximum), m_message(text), m_min(minimum), m_stepBy(1)
{
}

ProgressArgs::ProgressArgs(const ProgressArgs &other) = default;
ProgressArgs::~ProgressArgs() = default;
ProgressArgs &ProgressArgs::operator=(const ProgressArgs &other) = default;

int ProgressArgs::current() const
{
    return m_current;
}

int ProgressArgs::max() const
{
    return m_max;
}

QString ProgressArgs::message() const
{
    return m_message;
}

int ProgressArgs::min() const
{
    return m_min;
}

void ProgressArgs::setCurrent(int position)
{
    m_current = position;
}

void ProgressArgs::setMax(int maximum)
{
    m_max = maximum;
}

void ProgressArgs::setMessage(const QString &text)
{
    m_message = text;
}

void ProgressArgs::setMin(int minimum)
{
    m_min = minimum;
}

void ProgressArgs::setStepBy(int amount)
{
    m_stepBy = amount;
}

void ProgressArgs::step()
{
    // Signed overflow is undefined; unsigned arithmetic wraps, and the conversion back to int
    // is modular on every compiler this library supports (and defined so from C++20 on).
    m_current = static_cast<int>(static_cast<unsigned int>(m_current)
                                 + static_cast<unsigned int>(m_stepBy));
}

int ProgressArgs::stepBy() const
{
    return m_stepBy;
}
