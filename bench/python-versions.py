# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# python3 python-versions.py: the Python module's KxVersion beside packaging.version.Version, the
# version class of Python's packaging tools, each parsing and sorting the same 100,000 random
# version texts of three numbers, taking turns, the fastest of several rounds each. The goal: the
# module takes at most the time packaging takes. Exits 1 when it is missed or the orders differ.
import random
import sys
import time

from packaging.version import Version

from KxCommon import KxVersion

ROUNDS = 7
generator = random.Random(1)
texts = [f"{generator.randrange(100)}.{generator.randrange(1000)}.{generator.randrange(10000)}"
         for _ in range(100_000)]


def with_module():
    return sorted(KxVersion(text) for text in texts)


def with_packaging():
    return sorted(Version(text) for text in texts)


ours = [(v.majorRevision(), v.minorRevision(), v.build()) for v in with_module()]
theirs = [v.release for v in with_packaging()]
if ours != theirs:
    print("KxVersion and packaging.version.Version order the versions differently")
    sys.exit(1)

best = {with_module: float("inf"), with_packaging: float("inf")}
for round_number in range(ROUNDS):
    for run in ((with_module, with_packaging) if round_number % 2 == 0 else (with_packaging, with_module)):
        start = time.perf_counter()
        run()
        best[run] = min(best[run], time.perf_counter() - start)

module, packaging = best[with_module], best[with_packaging]
print(f"parse and sort 100,000 versions of three numbers, fastest of {ROUNDS} rounds each, taking turns:")
print(f"  KxCommon.KxVersion          {module:.3f} s")
print(f"  packaging.version.Version   {packaging:.3f} s")
print(f"  packaging / KxCommon: {packaging / module:.2f} (goal: at least 1.00)")
if module > packaging:
    print("goal missed: the module is slower than packaging.version")
    sys.exit(1)
