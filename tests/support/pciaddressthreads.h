// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#ifndef KXCOMMON_TESTS_PCIADDRESSTHREADS_H
#define KXCOMMON_TESTS_PCIADDRESSTHREADS_H

#include <KxCommon/pciaddress.h>

#include <atomic>
#include <thread>
#include <vector>

// What each of many threads saw when they all asked for the address's meta-type id at the same
// moment, then built variants of addresses and compared them.
struct MetaTypeRace
{
    std::vector<int> ids;
    std::vector<int> variantsAgreed; // not vector<bool>: each thread writes its own element
};

inline MetaTypeRace raceForMetaType(int threadCount)
{
    using KxCommon::PciAddress;
    MetaTypeRace race{std::vector<int>(threadCount, 0), std::vector<int>(threadCount, 0)};
    std::atomic<int> waiting{threadCount};
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&race, &waiting, i] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0)
                std::this_thread::yield();
            race.ids[i] = qMetaTypeId<PciAddress>();
            const PciAddress address(quint16(i), 1, 2, 3);
            const QVariant a = address;
            const QVariant b = PciAddress(quint16(i), 1, 2, 3);
            const QVariant c = PciAddress(quint16(i + 1), 0, 0, 0);
            race.variantsAgreed[i] = a == b && a != c && a.value<PciAddress>() == address
                    && QVariant::compare(a, c) == QPartialOrdering::Less;
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    return race;
}

#endif
