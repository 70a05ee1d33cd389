// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// Versions in everyday C++ and Qt code: as keys, in algorithms, compared with temporaries.
#include <KxCommon/kxversion.h>

#include <QtCore/qhash.h>
#include <QtCore/qlist.h>
#include <QtCore/qmap.h>
#include <QtCore/qset.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

using KxCommon::KxVersion;

namespace {

// Uses KxVersion the way ordinary code does: const objects and temporaries in comparisons, keys in
// ordered and hashed containers, elements for standard algorithms. A failed check prints its label
// and raises this count but does not stop the run, so one run reports all mismatches. The count
// alone decides the exit status.
int failures = 0;

void check(bool condition, const char *what)
{
    if (!condition) {
        std::printf("FAIL: %s\n", what);
        ++failures;
    }
}

// Without a length, fromUtf16 reads up to the terminating zero, so the text must be
// zero-terminated.
KxVersion version(const char16_t *text)
{
    return KxVersion(QString::fromUtf16(text));
}

} // namespace

int main()
{
    const KxVersion installed = version(u"7.2.0.RC1");
    check(installed >= KxVersion(QStringLiteral("7.1")), "installed >= KxVersion(\"7.1\")");
    // Minor numbers order as numbers: 2 is below 10, though as text "7.10" would come before
    // "7.2".
    check(installed < version(u"7.10"), "installed < a temporary");
    check(installed == version(u"7.2.0.rc1"), "revisions compare ignoring case");
    check(installed != version(u"7.2.0.rc2"), "a const version differs from a temporary");
    check(!(installed > installed) && installed <= installed, "a const version against itself");

    // The const overloads answer what the exported operators answer.
    const std::vector<KxVersion> versions = {
            version(u"1.2"),     version(u"1.10"),         version(u"1.2.0.a"), version(u"1.2.0.B"),
            version(u"1.2.0.b"), version(u"0.9.9.\u212A"), version(u"0.9.9.k")};
    for (const KxVersion &a : versions) {
        for (const KxVersion &b : versions) {
            // The exported operators take non-const references, which a and b cannot bind to;
            // these non-const copies select them.
            KxVersion x = a;
            KxVersion y = b;
            check((a == b) == (x == y) && (a != b) == (x != y) && (a < b) == (x < y)
                          && (a <= b) == (x <= y) && (a > b) == (x > y) && (a >= b) == (x >= y),
                  "const and exported operators agree");
            // Hashed containers find a key only if equal keys hash alike, so the hash must ignore
            // case just as equality does. The same seed goes to both qHash calls.
            if (a == b)
                check(qHash(a, 7) == qHash(b, 7)
                              && std::hash<KxVersion>()(a) == std::hash<KxVersion>()(b),
                      "equal versions hash alike");
        }
    }

    std::map<KxVersion, int> byVersion;
    std::set<KxVersion> ordered;
    QMap<KxVersion, int> qtMap;
    QHash<KxVersion, int> qtHash;
    QSet<KxVersion> qtSet;
    std::unordered_map<KxVersion, int> unordered;
    for (const KxVersion &v : versions) {
        // A missing key starts at 0, so each entry ends up counting the versions that compared
        // equal to it.
        byVersion[v] += 1;
        ordered.insert(v);
        qtMap[v] += 1;
        qtHash[v] += 1;
        qtSet.insert(v);
        unordered[v] += 1;
    }
    // "1.2.0.B" equals "1.2.0.b" and KELVIN SIGN equals "k": five distinct versions.
    check(byVersion.size() == 5 && ordered.size() == 5 && qtMap.size() == 5, "ordered containers");
    check(qtHash.size() == 5 && qtSet.size() == 5 && unordered.size() == 5, "hashed containers");
    // The stored spellings are KELVIN SIGN and "k"; the plain "K" looked up here must reach the
    // same entry, which both of them raised to 2.
    check(qtHash.value(version(u"1.2.0.b")) == 2 && unordered.at(version(u"0.9.9.K")) == 2,
          "look-up by an equal version");
    check(byVersion.begin()->first == version(u"0.9.9.k"), "std::map orders its keys");

    std::vector<KxVersion> sorted = versions;
    std::sort(sorted.begin(), sorted.end(), std::less<KxVersion>());
    check(std::is_sorted(sorted.begin(), sorted.end()), "std::sort with std::less");
    check(std::max(versions[0], versions[1]) == version(u"1.10"), "std::max");
    // "1.2.0.A" matches "1.2.0.a", the third element, hence begin() + 2.
    check(std::find(versions.begin(), versions.end(), version(u"1.2.0.A")) == versions.begin() + 2,
          "std::find");
    const QList<KxVersion> list(versions.begin(), versions.end());
    check(list.contains(version(u"1.10")) && !list.contains(version(u"1.3")), "QList::contains");

    std::printf("%s\n", failures == 0 ? "every everyday use compiles and behaves" : "failures");
    return failures == 0 ? 0 : 1;
}
