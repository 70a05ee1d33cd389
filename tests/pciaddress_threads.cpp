// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// The meta-type race of tst_pciaddress as a plain program, for the thread sanitizer build: Qt
// Test's own watchdog thread synchronises inside Qt, where the sanitizer cannot see it.
#include "pciaddressthreads.h"

#include <cstdio>

int main()
{
    const MetaTypeRace race = raceForMetaType(32);
    bool ok = race.ids[0] >= QMetaType::User
            && QMetaType::fromName("KxCommon::PciAddress").id() == race.ids[0];
    for (size_t i = 0; i < race.ids.size(); ++i)
        ok = ok && race.ids[i] == race.ids[0] && race.variantsAgreed[i];
    std::printf("%zu threads, meta-type id %d: %s\n", race.ids.size(), race.ids[0],
                ok ? "consistent" : "INCONSISTENT");
    std::printf("%d passed, %d failed\n", ok ? 1 : 0, ok ? 0 : 1);
    return ok ? 0 : 1;
}
