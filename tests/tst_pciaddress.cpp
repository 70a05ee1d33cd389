// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#include <KxCommon/pciaddress.h>

#include "testprinters.h"
#include "pciaddressthreads.h"

#include <QtTest/QtTest>

#include <type_traits>
#include <utility>
#include <vector>

using KxCommon::PciAddress;

class tst_PciAddress : public QObject
{
    Q_OBJECT

private slots:
    // First, so that the meta type has no id yet when the threads race for it.
    void concurrentMetaTypeRegistration();

    void defaultAndConstruction();
    void set();
    void comparison_data();
    void comparison();
    void sortedOrderMatchesNumericKey();
    void assignmentKeepsSource();
    void traits();
    void variantRoundTrip();
    void variantComparison_data() { comparison_data(); }
    void variantComparison();
    void lookupByName();
};

namespace {

// Packs an address into one integer whose natural order is segment, bus, device, function, giving
// the sweep a reference that doesn't use the class's own operators. Address (1, 2, 3, 4) becomes
// 0x01020304.
quint64 numericKey(const PciAddress &a)
{
    // Widening before the shift matters: segment 65535 shifted by 24 needs 40 bits. The other
    // fields are 8 bits wide here, so they never overlap.
    return (quint64(a.segment()) << 24) | (quint64(a.bus()) << 16) | (quint64(a.device()) << 8)
            | a.function();
}

} // namespace

void tst_PciAddress::concurrentMetaTypeRegistration()
{
    const MetaTypeRace race = raceForMetaType(16);
    // Ids for types registered at run time start at QMetaType::User, so this also rejects 0, the
    // id of an unknown type.
    QVERIFY(race.ids[0] >= QMetaType::User);
    for (size_t i = 0; i < race.ids.size(); ++i) {
        QCOMPARE(race.ids[i], race.ids[0]);
        QVERIFY(race.variantsAgreed[i]);
    }
    // A name lookup succeeds only once the type is registered, so this must follow the race.
    QCOMPARE(QMetaType::fromName("KxCommon::PciAddress").id(), race.ids[0]);
}

void tst_PciAddress::defaultAndConstruction()
{
    const PciAddress zero;
    QCOMPARE(zero.segment(), 0);
    QCOMPARE(zero.bus(), 0);
    QCOMPARE(zero.device(), 0);
    QCOMPARE(zero.function(), 0);
    QCOMPARE(zero, PciAddress(0, 0, 0, 0));

    const PciAddress address(1, 2, 3, 4);
    QCOMPARE(address.segment(), 1);
    QCOMPARE(address.bus(), 2);
    QCOMPARE(address.device(), 3);
    QCOMPARE(address.function(), 4);

    // Device 200 and function 9 exceed PCI's limits of 31 and 7; they must come back neither
    // masked nor rejected.
    const PciAddress unchecked(65535, 255, 200, 9);
    QCOMPARE(unchecked.segment(), 65535);
    QCOMPARE(unchecked.bus(), 255);
    QCOMPARE(unchecked.device(), 200);
    QCOMPARE(unchecked.function(), 9);
}

void tst_PciAddress::set()
{
    // Every starting component differs from its new value, so a field that set() skipped would
    // show up.
    PciAddress address(9, 8, 7, 6);
    address.set(1, 2, 3, 4);
    QCOMPARE(address, PciAddress(1, 2, 3, 4));
    address.set(0, 0, 0, 0);
    QCOMPARE(address, PciAddress());
}

// Pairs of addresses and how the first compares with the second: -1 before, 0 equal, 1 after.
void tst_PciAddress::comparison_data()
{
    QTest::addColumn<PciAddress>("a");
    QTest::addColumn<PciAddress>("b");
    QTest::addColumn<int>("order");
    QTest::addRow("same") << PciAddress(1, 2, 3, 4) << PciAddress(1, 2, 3, 4) << 0;
    QTest::addRow("segment differs") << PciAddress(1, 2, 3, 4) << PciAddress(2, 2, 3, 4) << -1;
    QTest::addRow("bus differs") << PciAddress(1, 2, 3, 4) << PciAddress(1, 3, 3, 4) << -1;
    QTest::addRow("device differs") << PciAddress(1, 2, 3, 4) << PciAddress(1, 2, 4, 4) << -1;
    QTest::addRow("function differs") << PciAddress(1, 2, 3, 4) << PciAddress(1, 2, 3, 5) << -1;
    QTest::addRow("device above 31, function above 7")
            << PciAddress(0, 0, 200, 9) << PciAddress(0, 0, 200, 9) << 0;
    QTest::addRow("segment outranks the rest")
            << PciAddress(1, 0, 0, 0) << PciAddress(0, 255, 255, 255) << 1;
    QTest::addRow("bus outranks device and function")
            << PciAddress(0, 0, 255, 255) << PciAddress(0, 1, 0, 0) << -1;
    QTest::addRow("device outranks function")
            << PciAddress(0, 0, 1, 0) << PciAddress(0, 0, 0, 7) << 1;
    QTest::addRow("function") << PciAddress(0, 0, 0, 7) << PciAddress(0, 0, 0, 6) << 1;
    QTest::addRow("segment 65535 is unsigned")
            << PciAddress(0, 0, 0, 0) << PciAddress(65535, 0, 0, 0) << -1;
    QTest::addRow("bus 255 is unsigned")
            << PciAddress(0, 0, 0, 0) << PciAddress(0, 255, 0, 0) << -1;
    QTest::addRow("function 9 orders like any")
            << PciAddress(0, 0, 0, 8) << PciAddress(0, 0, 0, 9) << -1;
}

void tst_PciAddress::comparison()
{
    QFETCH(PciAddress, a);
    QFETCH(PciAddress, b);
    QFETCH(int, order);
    QCOMPARE(a == b, order == 0);
    QCOMPARE(b == a, order == 0);
    QCOMPARE(a < b, order < 0);
    QCOMPARE(b < a, 0 < order);
    QVERIFY(!(a < a));
    QVERIFY(!(b < b));
}

void tst_PciAddress::sortedOrderMatchesNumericKey()
{
    // Values near each field's edges, so that every field boundary meets every other.
    const quint16 segments[] = {0, 1, 255, 256, 65535};
    const quint8 bytes[] = {0, 1, 127, 128, 255};
    std::vector<PciAddress> addresses;
    for (quint16 s : segments)
        for (quint8 b : bytes)
            for (quint8 d : bytes)
                for (quint8 f : bytes)
                    addresses.emplace_back(s, b, d, f);
    // The loops yield 5 * 5 * 5 * 5 = 625 addresses, with function varying fastest. Comparing each
    // with three probes avoids all 390625 pairs. Index 7 is (0, 0, 1, 127), index 300 is (255,
    // 127, 0, 0), and index 624 is the largest, (65535, 255, 255, 255).
    for (const PciAddress &a : addresses) {
        for (const PciAddress &b : {addresses[7], addresses[300], addresses[624]}) {
            QCOMPARE(a < b, numericKey(a) < numericKey(b));
            QCOMPARE(a == b, numericKey(a) == numericKey(b));
            // Exactly one of less, greater and equal must hold for any pair.
            QCOMPARE(int(a < b) + int(b < a) + int(a == b), 1);
        }
    }
}

void tst_PciAddress::assignmentKeepsSource()
{
    PciAddress source(1, 2, 3, 4);
    PciAddress copied;
    copied = source;
    PciAddress moved;
    // Moving a trivially copyable value is a copy, which is why source can still be read and
    // compared below.
    moved = std::move(source);
    QCOMPARE(copied, PciAddress(1, 2, 3, 4));
    QCOMPARE(moved, PciAddress(1, 2, 3, 4));
    QCOMPARE(source, PciAddress(1, 2, 3, 4));
}

void tst_PciAddress::traits()
{
    // Trivially copyable and destructible, as the library itself asserts; no virtual table.
    static_assert(!std::is_polymorphic_v<PciAddress>);
    // One 16-bit and three 8-bit fields take 5 bytes, padded to 6 by the 2-byte alignment.
    static_assert(sizeof(PciAddress) == 6 && alignof(PciAddress) == 2);

    const QMetaType type = QMetaType::fromType<PciAddress>();
    QCOMPARE(type.name(), "KxCommon::PciAddress");
    QVERIFY(type.flags().testFlag(QMetaType::RelocatableType));
    QVERIFY(type.flags().testFlag(QMetaType::NeedsConstruction));
    QVERIFY(!type.flags().testFlag(QMetaType::IsGadget));
    QVERIFY(!type.metaObject());
    // QVariant comparison depends on these two capabilities, which variantComparison() exercises.
    QVERIFY(type.isEqualityComparable());
    QVERIFY(type.isOrdered());
}

void tst_PciAddress::variantRoundTrip()
{
    const PciAddress address(1, 2, 3, 4);
    // This form of initialisation compiles only while the address converts implicitly to QVariant.
    const QVariant variant = address;
    QCOMPARE(variant.metaType(), QMetaType::fromType<PciAddress>());
    QCOMPARE(variant.typeName(), "KxCommon::PciAddress");
    QCOMPARE(variant.value<PciAddress>(), address);
}

void tst_PciAddress::variantComparison()
{
    QFETCH(PciAddress, a);
    QFETCH(PciAddress, b);
    QFETCH(int, order);
    const QVariant va = a;
    const QVariant vb = b;
    QCOMPARE(va == vb, order == 0);
    const QPartialOrdering expected = order < 0 ? QPartialOrdering::Less
            : order > 0                         ? QPartialOrdering::Greater
                                                : QPartialOrdering::Equivalent;
    QVERIFY(QVariant::compare(va, vb) == expected);
}

void tst_PciAddress::lookupByName()
{
    // Requesting the id registers the type, so the lookup also works when this test is run alone.
    const int id = qMetaTypeId<PciAddress>();
    QCOMPARE(QMetaType::fromName("KxCommon::PciAddress").id(), id);
}

// No application object is created, so tests added here can't rely on one. The moc include that
// follows is needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(tst_PciAddress)
#include "tst_pciaddress.moc"
