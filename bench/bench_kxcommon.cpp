// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// Each library operation measured beside what a user would write instead, in one run.
#include "countingallocator.h"
#include "flooraddress.h"
#include "versionreference.h"

#include <KxCommon/kxreadresult.h>
#include <KxCommon/kxversion.h>
#include <KxCommon/pciaddress.h>

#include <QtCore/qstringlist.h>
#include <QtCore/qversionnumber.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace KxCommon;

namespace {

// Two to four pieces, revisions as the suite writes them, and a few texts that are no version.
const QStringList &versionTexts()
{
    // Built on the first call and then shared. Callers fetch the list before they read
    // allocationCount(), so that building it is not charged to the code they measure.
    static const QStringList texts = {
            QStringLiteral("1.2"),         QStringLiteral("1.2.3"),
            QStringLiteral("1.2.3.RC1"),   QStringLiteral("4.8.15.604"),
            QStringLiteral("10.4.1"),      QStringLiteral("2.0.0.beta"),
            QStringLiteral("3.14"),        QStringLiteral("6.4.2.0"),
            QStringLiteral("1.0.0.rc2"),   QStringLiteral("2023.11.7"),
            QStringLiteral("0.9.8.alpha"), QStringLiteral("12.1"),
            QStringLiteral("4.5.6.604"),   QStringLiteral("1.2.x"),
            QStringLiteral("abc"),         QStringLiteral("1"),
    };
    return texts;
}

// Turns the allocations made since before into an average per operation. A loop over 16 texts that
// ran 1000 times and allocated 5000 times gives 5000 / 16000 = 0.3125. Call it after the loop,
// when state.iterations() holds the number of iterations done.
void addAllocations(benchmark::State &state, std::uint64_t before, std::size_t perIteration)
{
    // FastestCollector finds the counter by this exact name, so both places must change together.
    state.counters["allocs/op"]
            = double(allocationCount() - before) / double(state.iterations() * perIteration);
}

// One iteration parses the whole corpus, as in the other three parse benchmarks, so their times
// can be divided by each other directly.
void BM_Parse_KxVersion(benchmark::State &state)
{
    const QStringList &texts = versionTexts();
    // Read last before the loop, so that setup stays out of the count.
    const std::uint64_t before = allocationCount();
    for (auto _ : state) {
        for (const QString &text : texts) {
            KxVersion version(text);
            // Nothing else reads the version; without this the compiler could drop work whose
            // result is unused.
            benchmark::DoNotOptimize(version);
        }
    }
    addAllocations(state, before, texts.size());
}
// The registered name is the function's own, and summarize() looks results up by that text. After
// a rename that misses the table there, the pair is left out of the summary.
BENCHMARK(BM_Parse_KxVersion);

// The work no parser can avoid: the object itself, the text taken by value, and a four-piece
// text's revision stored as a string of its own (one allocation and a copy of its code units).
void BM_Parse_Floor(benchmark::State &state)
{
    const QStringList &texts = versionTexts();
    std::vector<QStringView> revisions; // found before the clock runs; null: no revision
    for (const QString &text : texts) {
        // Splitting allocates, which is why the revisions are worked out here and kept as views.
        // The views point into the strings of the static list, which outlives them.
        const QStringList pieces = text.split(u'.', Qt::SkipEmptyParts);
        const bool stored = KxVersion::isValidVersionString(text) && pieces.size() == 4;
        // The tail as long as the last piece is the revision: for an accepted "1.2.3.RC1" that is
        // the last three units, "RC1". A null view is pushed for the other texts, so that
        // revisions[i] belongs to texts[i].
        revisions.push_back(stored ? QStringView(text).right(pieces.last().size()) : QStringView());
    }
    const std::uint64_t before = allocationCount();
    for (auto _ : state) {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            // Copying a QString shares its data, so this costs what passing the text by value
            // costs and copies no characters.
            QString byValue = texts[i];
            KxVersion version;
            benchmark::DoNotOptimize(byValue);
            benchmark::DoNotOptimize(version);
            if (!revisions[i].isNull()) {
                // toString() makes a string that owns its units, which is the one allocation the
                // floor allows.
                QString revision = revisions[i].toString();
                benchmark::DoNotOptimize(revision);
            }
        }
    }
    addAllocations(state, before, texts.size());
}
BENCHMARK(BM_Parse_Floor);

void BM_Parse_QVersionNumber(benchmark::State &state)
{
    const QStringList &texts = versionTexts();
    const std::uint64_t before = allocationCount();
    for (auto _ : state) {
        for (const QString &text : texts) {
            // fromString() stops at the first piece that is no number and stores where it stopped:
            // "1.2.3.RC1" gives 1.2.3 and a suffix index of 5. The revision itself is not stored,
            // so this does less than KxVersion for such texts.
            qsizetype suffix = 0;
            QVersionNumber version = QVersionNumber::fromString(text, &suffix);
            benchmark::DoNotOptimize(version);
            benchmark::DoNotOptimize(suffix);
        }
    }
    addAllocations(state, before, texts.size());
}
BENCHMARK(BM_Parse_QVersionNumber);

void BM_Parse_SplitReference(benchmark::State &state)
{
    const QStringList &texts = versionTexts();
    const std::uint64_t before = allocationCount();
    for (auto _ : state) {
        for (const QString &text : texts) {
            // A new object for each text, so nothing carries over from the previous parse and
            // construction is timed, as it is for KxVersion.
            VersionReference::Version version;
            VersionReference::setVersion(version, text);
            benchmark::DoNotOptimize(version);
        }
    }
    addAllocations(state, before, texts.size());
}
BENCHMARK(BM_Parse_SplitReference);

// Leaves out the texts KxVersion rejects. qtVersions() applies the same test in the same order, so
// both lists have equal length and the comparison benchmarks do the same number of comparisons.
std::vector<KxVersion> kxVersions()
{
    std::vector<KxVersion> versions;
    for (const QString &text : versionTexts()) {
        if (KxVersion::isValidVersionString(text))
            versions.emplace_back(text);
    }
    return versions;
}

std::vector<QVersionNumber> qtVersions()
{
    std::vector<QVersionNumber> versions;
    for (const QString &text : versionTexts()) {
        // The filter is KxVersion's, not Qt's: QVersionNumber would also take the leading numbers
        // of a text that KxVersion rejects, and the two lists would no longer match.
        if (KxVersion::isValidVersionString(text))
            versions.push_back(QVersionNumber::fromString(text));
    }
    return versions;
}

// Every ordered pair of versions from the corpus, each pair once per iteration.
template<typename Versions, typename Compare>
void compareAllPairs(benchmark::State &state, Versions versions, Compare compare)
{
    // The versions parameter is taken by value and its copy is complete by now, so it is neither
    // timed nor counted.
    const std::uint64_t before = allocationCount();
    for (auto _ : state) {
        // Summing the results gives each comparison a use, so that the compiler cannot remove the
        // loops. Both orders and each version against itself are included: three versions make
        // nine comparisons.
        int count = 0;
        for (auto &a : versions)
            for (auto &b : versions)
                count += compare(a, b);
        benchmark::DoNotOptimize(count);
    }
    addAllocations(state, before, versions.size() * versions.size());
}

void BM_Less_KxVersion(benchmark::State &state)
{
    // The lambda takes non-const references, so compareAllPairs() must go on passing elements of
    // its own non-const copy.
    compareAllPairs(state, kxVersions(), [](KxVersion &a, KxVersion &b) { return a < b; });
}
BENCHMARK(BM_Less_KxVersion);

void BM_Less_QVersionNumber(benchmark::State &state)
{
    compareAllPairs(state, qtVersions(),
                    [](const QVersionNumber &a, const QVersionNumber &b) { return a < b; });
}
BENCHMARK(BM_Less_QVersionNumber);

void BM_Equal_KxVersion(benchmark::State &state)
{
    // Each version also meets itself, so the time covers equal operands as well as different ones.
    compareAllPairs(state, kxVersions(), [](KxVersion &a, KxVersion &b) { return a == b; });
}
BENCHMARK(BM_Equal_KxVersion);

void BM_Equal_QVersionNumber(benchmark::State &state)
{
    compareAllPairs(state, qtVersions(),
                    [](const QVersionNumber &a, const QVersionNumber &b) { return a == b; });
}
BENCHMARK(BM_Equal_QVersionNumber);

void BM_ToString_KxVersion(benchmark::State &state)
{
    std::vector<KxVersion> versions = kxVersions();
    const std::uint64_t before = allocationCount();
    for (auto _ : state) {
        // The returned string is a temporary, so both its creation and its destruction fall within
        // the measured time, as they do for QVersionNumber.
        for (KxVersion &version : versions)
            benchmark::DoNotOptimize(version.toString());
    }
    addAllocations(state, before, versions.size());
}
BENCHMARK(BM_ToString_KxVersion);

void BM_ToString_QVersionNumber(benchmark::State &state)
{
    const std::vector<QVersionNumber> versions = qtVersions();
    const std::uint64_t before = allocationCount();
    for (auto _ : state) {
        for (const QVersionNumber &version : versions)
            benchmark::DoNotOptimize(version.toString());
    }
    addAllocations(state, before, versions.size());
}
BENCHMARK(BM_ToString_QVersionNumber);

// A typed read result built from a value and read back, beside a bare QVariant that stores and
// converts the value the same way.
template<typename Result, typename Value>
void buildAndRead(benchmark::State &state, Value value)
{
    const std::uint64_t before = allocationCount();
    for (auto _ : state) {
        // Makes the compiler assume that value may have changed, so it cannot compute the result
        // once from a known constant and reuse it in each iteration.
        benchmark::DoNotOptimize(value);
        const Result result(value);
        benchmark::DoNotOptimize(result.value());
    }
    // One build and one read make one operation, hence 1.
    addAllocations(state, before, 1);
}

// build is a plain function pointer, which only a lambda without captures converts to. The callers
// therefore write their values inside the lambda or use the samples at namespace scope.
template<typename Read>
void variantBuildAndRead(benchmark::State &state, QVariant (*build)(), Read read)
{
    const std::uint64_t before = allocationCount();
    for (auto _ : state) {
        const QVariant variant = build();
        benchmark::DoNotOptimize(read(variant));
    }
    addAllocations(state, before, 1);
}

// At namespace scope because the build lambdas may not capture; both sides of a pair start from
// the same shared data.
const QByteArray sampleBytes = QByteArrayLiteral("\x86\x80\x3e\x15");
const QString sampleText = QStringLiteral("Ethernet Controller");

void BM_Read8_KxReadResult(benchmark::State &state)
{
    buildAndRead<KxReadResult8>(state, quint8(200));
}
void BM_Read8_QVariant(benchmark::State &state)
{
    // QVariant has no constructor of its own for 8 bits, so the value travels as an int and is
    // narrowed on the way out: 200 is stored as int 200, read as unsigned 200 and cast to quint8
    // 200.
    variantBuildAndRead(
            state, [] { return QVariant(int(quint8(200))); },
            [](const QVariant &v) { return quint8(v.toUInt()); });
}
void BM_Read16_KxReadResult(benchmark::State &state)
{
    buildAndRead<KxReadResult16>(state, quint16(0x8086));
}
void BM_Read16_QVariant(benchmark::State &state)
{
    variantBuildAndRead(
            state, [] { return QVariant(int(quint16(0x8086))); },
            [](const QVariant &v) { return quint16(v.toUInt()); });
}
void BM_Read32_KxReadResult(benchmark::State &state)
{
    // 4000000000 is above the largest int, 2147483647, so the value exercises the unsigned range.
    buildAndRead<KxReadResult32>(state, 4000000000u);
}
void BM_Read32_QVariant(benchmark::State &state)
{
    variantBuildAndRead(
            state, [] { return QVariant(4000000000u); },
            [](const QVariant &v) { return v.toUInt(); });
}
void BM_Read64_KxReadResult(benchmark::State &state)
{
    buildAndRead<KxReadResult64>(state, 18446744073709551615ull);
}
void BM_Read64_QVariant(benchmark::State &state)
{
    // The value is the largest 64-bit number. Read as signed it becomes -1, and the cast back to
    // qulonglong, which works modulo 2^64, restores 18446744073709551615.
    variantBuildAndRead(
            state, [] { return QVariant(18446744073709551615ull); },
            [](const QVariant &v) { return qulonglong(v.toLongLong()); });
}
void BM_ReadBytes_KxReadResult(benchmark::State &state)
{
    buildAndRead<KxReadResultByteArray>(state, sampleBytes);
}
void BM_ReadBytes_QVariant(benchmark::State &state)
{
    variantBuildAndRead(
            state, [] { return QVariant(sampleBytes); },
            [](const QVariant &v) { return v.toByteArray(); });
}
void BM_ReadString_KxReadResult(benchmark::State &state)
{
    buildAndRead<KxReadResultString>(state, sampleText);
}
void BM_ReadString_QVariant(benchmark::State &state)
{
    variantBuildAndRead(
            state, [] { return QVariant(sampleText); },
            [](const QVariant &v) { return v.toString(); });
}
void BM_ReadPci_KxReadResult(benchmark::State &state)
{
    buildAndRead<KxReadResultPciAddress>(state, PciAddress(0, 0x3a, 0, 2));
}
void BM_ReadPci_QVariant(benchmark::State &state)
{
    // PciAddress is no built-in QVariant type, so it goes in through fromValue() and comes out
    // through value<>().
    variantBuildAndRead(
            state, [] { return QVariant::fromValue(PciAddress(0, 0x3a, 0, 2)); },
            [](const QVariant &v) { return v.value<PciAddress>(); });
}
// Benchmarks run in the order they are registered, so each library case stands directly before its
// alternative and the two meet similar machine conditions.
BENCHMARK(BM_Read8_KxReadResult);
BENCHMARK(BM_Read8_QVariant);
BENCHMARK(BM_Read16_KxReadResult);
BENCHMARK(BM_Read16_QVariant);
BENCHMARK(BM_Read32_KxReadResult);
BENCHMARK(BM_Read32_QVariant);
BENCHMARK(BM_Read64_KxReadResult);
BENCHMARK(BM_Read64_QVariant);
BENCHMARK(BM_ReadBytes_KxReadResult);
BENCHMARK(BM_ReadBytes_QVariant);
BENCHMARK(BM_ReadString_KxReadResult);
BENCHMARK(BM_ReadString_QVariant);
BENCHMARK(BM_ReadPci_KxReadResult);
BENCHMARK(BM_ReadPci_QVariant);

std::vector<PciAddress> randomAddresses()
{
    // The fixed seed gives the same addresses on each call, so within one run the three sorts work
    // on the same data in the same starting order.
    std::mt19937 random(604);
    std::uniform_int_distribution<unsigned int> word(0, 0xffff);
    // Drawn as unsigned int and narrowed later, because the standard does not allow character
    // types in uniform_int_distribution. Device and function use the whole byte, beyond PCI's
    // limits of 31 and 7, since only the ordering matters here.
    std::uniform_int_distribution<unsigned int> byte(0, 0xff);
    std::vector<PciAddress> addresses;
    addresses.reserve(65536);
    for (int i = 0; i < 65536; ++i)
        addresses.emplace_back(quint16(word(random)), quint8(byte(random)), quint8(byte(random)),
                               quint8(byte(random)));
    return addresses;
}

// Each iteration sorts a fresh copy of values, with their own operator<.
template<typename Value>
void sortCopies(benchmark::State &state, const std::vector<Value> &values)
{
    // Declared outside the loop so that its storage is reused: after the first iteration the copy
    // needs no new memory.
    std::vector<Value> work;
    for (auto _ : state) {
        // Without the fresh copy, the second iteration would sort data already in order. The copy
        // is part of the measured time in all three sort benchmarks.
        work = values;
        std::sort(work.begin(), work.end());
        benchmark::DoNotOptimize(work.data());
    }
}

void BM_Sort_PciAddress(benchmark::State &state)
{
    sortCopies(state, randomAddresses());
}
// The unit also scales the time that FastestCollector stores, so both sides of a pair must use the
// same one, or their ratio is off by the factor between the units.
BENCHMARK(BM_Sort_PciAddress)->Unit(benchmark::kMillisecond);

void BM_Sort_FloorAddress(benchmark::State &state)
{
    // Converted before sortCopies() starts its loop, from the same addresses in the same order.
    std::vector<FloorAddress> addresses;
    for (const PciAddress &a : randomAddresses())
        addresses.emplace_back(a.segment(), a.bus(), a.device(), a.function());
    sortCopies(state, addresses);
}
BENCHMARK(BM_Sort_FloorAddress)->Unit(benchmark::kMillisecond);

void BM_Sort_IntegerKey(benchmark::State &state)
{
    std::vector<quint64> keys;
    // Segment takes bits 24 to 39, bus 16 to 23, device 8 to 15 and function 0 to 7, so integer
    // order is address order. Segment 1, bus 0x3a, device 2, function 3 gives 0x13a0203. The casts
    // come before the shifts because a large segment would not fit in 32 bits.
    for (const PciAddress &a : randomAddresses())
        keys.push_back((quint64(a.segment()) << 24) | (quint64(a.bus()) << 16)
                       | (quint64(a.device()) << 8) | a.function());
    sortCopies(state, keys);
}
BENCHMARK(BM_Sort_IntegerKey)->Unit(benchmark::kMillisecond);

// Keeps the time of every benchmark's fastest repetition, and its allocations per operation, and
// shows only the aggregates. On a shared machine whatever else runs only adds time, in stretches
// of seconds that can cover most repetitions of one benchmark and few of another: the fastest
// repetition is the one least disturbed, on either side of a pair.
class FastestCollector : public benchmark::ConsoleReporter
{
public:
    // Infinity lets the first finite time replace it; -1 marks a benchmark without an allocation
    // counter, such as the sorts.
    struct Fastest
    {
        double time = std::numeric_limits<double>::infinity();
        double allocations = -1;
    };
    // Keyed by the benchmark's function name, filled while the benchmarks run and read by
    // summarize() afterwards.
    std::map<std::string, Fastest> fastest;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        std::vector<Run> shown;
        for (const Run &run : runs) {
            const bool repetition = run.run_type == Run::RT_Iteration;
            // Single repetitions are hidden only when there are several; a benchmark run once has
            // no aggregates, so its one run must be shown.
            if (!repetition || run.repetitions <= 1)
                shown.push_back(run);
            if (!repetition)
                continue;
            Fastest &entry = fastest[run.run_name.function_name];
            const double time = run.GetAdjustedRealTime();
            // On equal times the earlier repetition stays.
            if (time >= entry.time)
                continue;
            // Time and allocations are taken from the same repetition, so the count is the one
            // seen in the fastest run, not the smallest of all.
            entry.time = time;
            const auto counter = run.counters.find("allocs/op");
            entry.allocations = counter != run.counters.end() ? counter->second.value : -1;
        }
        if (!shown.empty())
            ConsoleReporter::ReportRuns(shown);
    }
};

// Allocations of one text parsed, counted exactly: only the stored revision may allocate.
bool parseAllocatesOnlyTheRevision()
{
    for (const QString &text : versionTexts()) {
        // Worked out before the counter is read, since splitting the text allocates too.
        const bool storesRevision = KxVersion::isValidVersionString(text)
                && VersionReference::pieces(text).size() == 4;
        const std::uint64_t before = allocationCount();
        {
            // The inner block destroys the version before the count is taken, so construction and
            // destruction are both covered.
            KxVersion version(text);
            benchmark::DoNotOptimize(version);
        }
        const std::uint64_t made = allocationCount() - before;
        // Both directions fail: an allocation too many, or none where a revision should have been
        // stored. The first mismatch is printed and ends the check.
        if (made != (storesRevision ? 1u : 0u)) {
            std::printf("  '%s' made %llu allocations\n", qPrintable(text),
                        static_cast<unsigned long long>(made));
            return false;
        }
    }
    return true;
}

// Prints one line per goal and answers the exit status: 0 when each goal that was checked is met,
// otherwise 1. Pairs that did not run are skipped and do not count as missed.
int summarize(const FastestCollector &collector)
{
    struct Pair
    {
        const char *what;
        const char *library;
        const char *alternative;
        double goal; // 0: report only
    };
    // A goal is the largest allowed ratio of times: 0.5 asks the library to take at most half the
    // alternative's time, and 1.25 lets it take a quarter more than its floor.
    const Pair pairs[] = {
            {"KxVersion from text / QVersionNumber::fromString", "BM_Parse_KxVersion",
             "BM_Parse_QVersionNumber", 0.5},
            {"KxVersion from text / split+toUInt reference", "BM_Parse_KxVersion",
             "BM_Parse_SplitReference", 0.1},
            {"KxVersion from text / its floor (object, text, revision)", "BM_Parse_KxVersion",
             "BM_Parse_Floor", 1.25},
            {"KxVersion operator< / QVersionNumber operator<", "BM_Less_KxVersion",
             "BM_Less_QVersionNumber", 1.0},
            {"KxVersion operator== / QVersionNumber operator==", "BM_Equal_KxVersion",
             "BM_Equal_QVersionNumber", 0},
            {"KxVersion::toString / QVersionNumber::toString", "BM_ToString_KxVersion",
             "BM_ToString_QVersionNumber", 0},
            {"KxReadResult8 build + value() / bare QVariant", "BM_Read8_KxReadResult",
             "BM_Read8_QVariant", 0},
            {"KxReadResult16 build + value() / bare QVariant", "BM_Read16_KxReadResult",
             "BM_Read16_QVariant", 0},
            {"KxReadResult32 build + value() / bare QVariant", "BM_Read32_KxReadResult",
             "BM_Read32_QVariant", 2.0},
            {"KxReadResult64 build + value() / bare QVariant", "BM_Read64_KxReadResult",
             "BM_Read64_QVariant", 0},
            {"KxReadResultByteArray build + value() / bare QVariant", "BM_ReadBytes_KxReadResult",
             "BM_ReadBytes_QVariant", 0},
            {"KxReadResultString build + value() / bare QVariant", "BM_ReadString_KxReadResult",
             "BM_ReadString_QVariant", 0},
            {"KxReadResultPciAddress build + value() / bare QVariant", "BM_ReadPci_KxReadResult",
             "BM_ReadPci_QVariant", 0},
            {"sort of PciAddress / its floor (packed key, out of line)", "BM_Sort_PciAddress",
             "BM_Sort_FloorAddress", 1.15},
            {"sort of PciAddress / sort of 40-bit keys", "BM_Sort_PciAddress", "BM_Sort_IntegerKey",
             0},
    };

    bool allMet = true;
    // Prints one row and folds its outcome into allMet; a report-only row leaves allMet as it was.
    auto line = [&](const std::string &what, const std::string &value, const std::string &goal,
                    bool met, bool reportOnly) {
        std::printf("%-58s %10s  goal %-14s %s\n", what.c_str(), value.c_str(), goal.c_str(),
                    reportOnly    ? "(report only)"
                            : met ? "met"
                                  : "MISSED");
        allMet = allMet && (reportOnly || met);
    };

    std::printf("\nSummary (ratio of the fastest repetitions, library / alternative, same run)\n");
    for (const Pair &pair : pairs) {
        const auto library = collector.fastest.find(pair.library);
        const auto alternative = collector.fastest.find(pair.alternative);
        if (library == collector.fastest.end() || alternative == collector.fastest.end())
            continue; // filtered out
        // Below 1 the library is faster: 30 ns against 75 ns gives 0.400, which meets a goal of
        // 0.5.
        const double ratio = library->second.time / alternative->second.time;
        char value[32];
        std::snprintf(value, sizeof(value), "%.3f", ratio);
        char goal[32];
        std::snprintf(goal, sizeof(goal), "<= %g", pair.goal);
        // With a goal of 0 the comparison is false, but reportOnly is then true and takes
        // precedence in both the text and allMet.
        line(pair.what, value, pair.goal > 0 ? goal : "-", ratio <= pair.goal, pair.goal == 0);
    }

    auto allocations = [&](const char *what, const char *name) {
        const auto found = collector.fastest.find(name);
        if (found == collector.fastest.end())
            return;
        char value[32];
        std::snprintf(value, sizeof(value), "%.3f", found->second.allocations);
        // The test is for exactly 0, not for the rounded text: one allocation in a million
        // operations prints as 0.000 and still misses. The -1 of an absent counter misses as well.
        line(what, value, "0", found->second.allocations == 0, false);
    };
    // Counted here directly rather than taken from a benchmark, so it is checked whichever
    // benchmarks were selected.
    const bool parseMet = parseAllocatesOnlyTheRevision();
    line("heap allocations per text parsed", parseMet ? "as goal" : "more", "1 if revision",
         parseMet, false);
    allocations("allocations per version operator< (ASCII revisions)", "BM_Less_KxVersion");
    allocations("allocations per version operator== (ASCII revisions)", "BM_Equal_KxVersion");
    allocations("allocations per KxReadResultPciAddress build + value()",
                "BM_ReadPci_KxReadResult");
    std::printf("%s\n", allMet ? "every goal met" : "some goals missed");
    return allMet ? 0 : 1;
}

} // namespace

// Initialize() removes the options it knows from argv, so what remains is an error. The collector
// replaces the default console reporter and must have seen the runs before summarize() reads it;
// the summary's result becomes the exit status.
int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FastestCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    return summarize(collector);
}
