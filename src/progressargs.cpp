// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#include <KxCommon/kxstatusresult.h>

ProgressArgs::ProgressArgs() : m_current(0), m_max(0), m_message(), m_min(0), m_stepBy(1)
{
}

ProgressArgs::ProgressArgs(int min, int max, int current, const QString &message)
    : m_current(current), m_max(max), m_message(message), m_min(min), m_stepBy(1)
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

void ProgressArgs::setCurrent(int current)
{
    m_current = current;
}

void ProgressArgs::setMax(int max)
{
    m_max = max;
}

void ProgressArgs::setMessage(const QString &message)
{
    m_message = message;
}

void ProgressArgs::setMin(int min)
{
    m_min = min;
}

void ProgressArgs::setStepBy(int stepBy)
{
    m_stepBy = stepBy;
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
