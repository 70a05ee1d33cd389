// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#ifndef KXCOMMON_TESTS_TRACKED_H
#define KXCOMMON_TESTS_TRACKED_H

// A class derived from one of the library's records that counts its own destructions, so that a
// test sees a delete through a pointer to the library's class reach the derived class.
template<typename Base>
class Tracked : public Base
{
public:
    explicit Tracked(int *destroyed) : m_destroyed(destroyed) { }
    Tracked(const Tracked &) = delete;
    Tracked &operator=(const Tracked &) = delete;
    ~Tracked() override { ++*m_destroyed; }

private:
    int *m_destroyed;
};

#endif
