// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// The library's allocation promises, counted by the allocator that replaces malloc in this
// program: a parse allocates only the revision it stores; comparing and hashing versions with
// ASCII revisions, and building and reading a PCI read result, allocate nothing.
#include <KxCommon/kxreadresult.h>
#include <KxCommon/kxversion.h>

#include "countingallocator.h"

#include <QtTest/QtTest>

using namespace KxCommon;

class tst_Allocations : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void compareAndHashAsciiRevisions();
    void pciReadResult();
};

void tst_Allocations::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("allocations");
    QTest::addRow("two pieces") << QStringLiteral("1.2") << 0;
    QTest::addRow("three pieces") << QStringLiteral("10.4.1") << 0;
    QTest::addRow("revision") << QStringLiteral("1.2.3.RC1") << 1;
    QTest::addRow("numeric revision") << QStringLiteral("4.8.15.604") << 1;
    QTest::addRow("empty pieces and a revision") << QStringLiteral(".1..2.3.rc.") << 1;
    QTest::addRow("sign and white space") << QStringLiteral(" +1.2") << 0;
    QTest::addRow("long piece") << QStringLiteral("00000000001.2") << 0;
    QTest::addRow("invalid") << QStringLiteral("1.2.x") << 0;
    QTest::addRow("five pieces") << QStringLiteral("1.2.3.4.5") << 0;
}

void tst_Allocations::parse()
{
    QFETCH(QString, text);
    QFETCH(int, allocations);
    const std::uint64_t before = allocationCount();
    {
        KxVersion version(text);
        KxVersion::isValidVersionString(text);
        version.setVersion(text);
    }
    // The constructor stores a revision; setVersion() stores it again.
    QCOMPARE(allocationCount() - before, std::uint64_t(2 * allocations));
}

void tst_Allocations::compareAndHashAsciiRevisions()
{
    KxVersion a(QStringLiteral("1.2.3.Release-Candidate"));
    KxVersion b(QStringLiteral("1.2.3.release-candidatf"));
    KxVersion c(QStringLiteral("1.2.3.RELEASE-CANDIDATE"));
    const std::uint64_t before = allocationCount();
    const bool aBeforeB = a < b;
    const bool bBeforeA = b < a;
    const bool aAfterB = a > b;
    bool answers[] = {aBeforeB, bBeforeA, a == c, a != b, a <= c, a >= b, aAfterB};
    const size_t hashes[] = {qHash(a, 1), qHash(c, 1), std::hash<KxVersion>()(b)};
    QCOMPARE(allocationCount() - before, std::uint64_t(0));
    QVERIFY(answers[0] && !answers[1] && answers[2] && answers[3] && answers[4] && !answers[5]
            && !answers[6]);
    QCOMPARE(hashes[0], hashes[1]);
}

void tst_Allocations::pciReadResult()
{
    const PciAddress address(0x1d, 0xc0, 0x1f, 0x7);
    // Qt registers the meta type, once per process, the first time a variant needs it.
    QCOMPARE(KxReadResultPciAddress(address).value(), address);
    const std::uint64_t before = allocationCount();
    PciAddress read;
    {
        KxReadResultPciAddress result(address);
        read = result.value();
    }
    QCOMPARE(allocationCount() - before, std::uint64_t(0));
    QCOMPARE(read, address);
}

QTEST_APPLESS_MAIN(tst_Allocations)
#include "tst_allocations.moc"
