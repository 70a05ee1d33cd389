// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#include <KxCommon/kxcommonlib_version.h>
#include <KxCommon/kxversion.h>

#include "testprinters.h"
#include "versionreference.h"

#include <QtTest/QtTest>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#ifdef Q_OS_WIN
#include <QtCore/qprocess.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

using KxCommon::KxVersion;

namespace {

// Checks KxVersion from parsing and formatting to comparison, hashing, streaming and storage in
// settings, and sets the parser, the order and the formatting against the separate rules in
// VersionReference. makeVersion() goes through the setters, so a test can get components that no
// text would parse to, and leaves the sem-ver text at its null default. The text tests share the
// rows of versionTexts(), and stored forms are compared through fields(). Random tests use a fixed
// seed, so a failure comes back on the next run. One settings test starts this program again and
// passes the file's path in an environment variable.
KxVersion makeVersion(unsigned int majorRevision, unsigned int minorRevision, unsigned int build,
                      const QString &revision)
{
    KxVersion version;
    version.setMajorRevision(majorRevision);
    version.setMinorRevision(minorRevision);
    version.setBuild(build);
    version.setRevision(revision);
    return version;
}

VersionReference::Version components(KxVersion &version)
{
    return {version.majorRevision(), version.minorRevision(), version.build(), version.revision()};
}

// Texts that probe every rule the parser has to honour the way QString::toUInt does.
void addTrickyTexts()
{
    QTest::addColumn<QString>("text");
    // Ends of ranges matter here. 2^64 and 2^32 would read as 0 in a number that wraps unnoticed,
    // turning a text to refuse into 1.0, while 00000000000000000001 has twenty digits and is still
    // 1, so counting digits is no test of size.
    const char16_t *const texts[] = {u"",
                                     u".",
                                     u"..",
                                     u"1",
                                     u"1.2",
                                     u"1.2.3",
                                     u"1.2.3.4",
                                     u"1.2.3.4.5",
                                     u"1..2",
                                     u".1.2",
                                     u"1.2.",
                                     u"1.2.3.",
                                     u".1..2.",
                                     u"1.2.3.RC1",
                                     u"9:.1" /* ':' follows '9' */,
                                     u"99:.1",
                                     u"1,2,3",
                                     u"1.18446744073709551616" /* 2^64 */,
                                     u"1.99999999999999999999",
                                     u"1.4294967296" /* 2^32 */,
                                     u"00000000000000000001.2",
                                     u"0/.1" /* '/' precedes '0' */,
                                     u"1.2:",
                                     u":1.2",
                                     u"1.:.2",
                                     u"1./2",
                                     u"1.2.3.-",
                                     u"1.2.x",
                                     u"x.1",
                                     u"01.002",
                                     u"007.0",
                                     u"+1.2",
                                     u" 1.2",
                                     u"1 .2",
                                     u"1. 2",
                                     u"-0.1",
                                     u"-1.2",
                                     u"1.+2.3",
                                     u"1.2.+3.4",
                                     u"4294967295.4294967295.4294967295.z",
                                     u"4294967296.1",
                                     u"00000000001.2",
                                     u"12345678901.2",
                                     u"99999999999.1",
                                     u"0000000000.0",
                                     u"\uFF11.\uFF12",
                                     u"1.\u0663",
                                     u"\u0661\u0662.3",
                                     u"1.2.3.\U0001F600",
                                     u"1.2.3.a\U00010400",
                                     u"1.2.3.\u0130",
                                     u"1.2.3.\u1E9E",
                                     u"1.2\u00A0.3",
                                     u"1.2\t.3",
                                     u"1.2.3.4.",
                                     u"1.2.3..4",
                                     u"...1...2...3...4...",
                                     u"1.2.3.4.5.6",
                                     u"a.b.c.d",
                                     u"1.2.3. ",
                                     u"0x1.2",
                                     u"1e3.2",
                                     u"1.2.3.%1",
                                     u"\u0031\u0301.2"};
    for (const char16_t *text : texts) {
        const QString string = QString::fromUtf16(text);
        QTest::addRow("'%s'", string.toUtf8().constData()) << string;
    }
}

// A text built from pieces that come close to the rules' edges, from a fixed seed.
QString generatedText(std::mt19937 &random)
{
    // The dot is listed four times among the 28 entries, so it comes up in one pick of seven, and
    // another entry in one of 28.
    static const char16_t *const atoms[] = {
            u"0",           u"1",           u"7",      u"42", u"007",  u"4294967295", u"4294967296",
            u"00000000001", u"99999999999", u"+",      u"-",  u" ",    u"\t",         u"\uFF11",
            u"\u0663",      u"x",           u"RC",     u"rc", u"Beta", u"\u0130",     u"\u1E9E",
            u"\U0001F600",  u"%1",          u"\u212A", u".",  u".",    u".",          u"."};
    constexpr int atomCount = int(sizeof(atoms) / sizeof(atoms[0]));
    std::uniform_int_distribution<int> length(0, 10);
    std::uniform_int_distribution<int> pick(0, atomCount - 1);
    QString text;
    // The length is drawn once, from 0 to 10, and 0 gives an empty text. A change to the atoms or
    // to the draws gives other texts for the same seed.
    for (int i = length(random); i > 0; --i)
        text += QString::fromUtf16(atoms[pick(random)]);
    return text;
}

// An empty mismatch means that parser and reference agree. QVERIFY2 returns from this function
// only, so a loop that calls it has to ask QTest::currentTestFailed() to stop.
void compareWithReference(const QString &text)
{
    const QString mismatch = VersionReference::mismatchAgainstReference(text);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Derives the six answers from two reference functions: a > b is less(rb, ra), and a <= b is its
// negation, which holds because of two versions either exactly one is less or both are equal. The
// parameters are not const, so the first block picks the overloads for non-const operands and the
// second, through const references, the others.
void compareOrderWithReference(KxVersion &a, KxVersion &b)
{
    const VersionReference::Version ra = components(a);
    const VersionReference::Version rb = components(b);
    QCOMPARE(a == b, VersionReference::equal(ra, rb));
    QCOMPARE(a != b, !VersionReference::equal(ra, rb));
    QCOMPARE(a < b, VersionReference::less(ra, rb));
    QCOMPARE(a > b, VersionReference::less(rb, ra));
    QCOMPARE(a <= b, !VersionReference::less(rb, ra));
    QCOMPARE(a >= b, !VersionReference::less(ra, rb));

    // The const overloads answer as the exported operators, and equal versions hash alike.
    const KxVersion &constA = a;
    const KxVersion &constB = b;
    QCOMPARE(constA == constB, a == b);
    QCOMPARE(constA != constB, a != b);
    QCOMPARE(constA < constB, a < b);
    QCOMPARE(constA > constB, a > b);
    QCOMPARE(constA <= constB, a <= b);
    QCOMPARE(constA >= constB, a >= b);
    // Equal versions may differ in the case of the revision, such as RC1 and rc1, so a hash over
    // the revision as written would break hash tables. Nothing is asked of unequal versions, whose
    // hashes may meet.
    if (a == b) {
        QCOMPARE(qHash(constA, 604), qHash(constB, 604));
        QCOMPARE(std::hash<KxVersion>()(constA), std::hash<KxVersion>()(constB));
    }
}

// Every field of a version as the tests compare them: the null-ness of the texts included.
struct VersionFields
{
    unsigned int majorRevision, minorRevision, build;
    QString revision, semVerString;
    bool revisionIsNull, semVerStringIsNull;
    // QString's == holds null and empty texts equal, so the two flags carry the difference;
    // without them a null revision read back as an empty one would pass.
    bool operator==(const VersionFields &other) const
    {
        return majorRevision == other.majorRevision && minorRevision == other.minorRevision
                && build == other.build && revision == other.revision
                && semVerString == other.semVerString && revisionIsNull == other.revisionIsNull
                && semVerStringIsNull == other.semVerStringIsNull;
    }
};

// Takes the version by value, so that temporaries and const versions can be passed although the
// accessors are called on a modifiable object. The null flags are thus read from a copy and rely
// on the copy keeping them.
VersionFields fields(KxVersion version)
{
    const QString revision = version.revision();
    const QString semVerString = version.getSemVerString();
    return {version.majorRevision(),
            version.minorRevision(),
            version.build(),
            revision,
            semVerString,
            revision.isNull(),
            semVerString.isNull()};
}

// QCOMPARE finds this function through the type of its argument and frees the returned text with
// delete[], so the text has to be allocated as QTest::toString() does it. A null text prints as
// null and an empty one as "", which would otherwise look the same in a failure.
char *toString(const VersionFields &v)
{
    const auto text = [](const QString &value, bool isNull) {
        return isNull ? QStringLiteral("null") : QLatin1Char('"') + value + QLatin1Char('"');
    };
    // The last two texts go into one arg() call: with two calls, a revision holding %1 would take
    // in the sem-ver text.
    return QTest::toString(QStringLiteral("%1.%2.%3 revision %4 sem-ver %5")
                                   .arg(v.majorRevision)
                                   .arg(v.minorRevision)
                                   .arg(v.build)
                                   .arg(text(v.revision, v.revisionIsNull),
                                        text(v.semVerString, v.semVerStringIsNull)));
}

// A version none of whose fields has its default value.
KxVersion storedVersion()
{
    // 4000000000 lies above the largest signed 32-bit number, 2147483647, and 70000 above the
    // largest 16-bit one, 65535, so a field stored too narrow or read as signed shows. The
    // accented letters do the same for a text stored as ASCII.
    KxVersion version = makeVersion(70000, 2, 4000000000u, QStringLiteral("Beta-7"));
    version.setSemVerString(QStringLiteral("release 7.2 (\u00e9t\u00e9)"));
    return version;
}

// storedVersion() as format 1 writes it.
QByteArray storedVersionBytes()
{
    // A size counts bytes, not characters: the six UTF-16 code units of "Beta-7" make 12, or 0c.
    // Numbers have their high byte first. A change to storedVersion() needs the same change here,
    // since the tests hold the two to be one value.
    return QByteArray::fromHex("01" // format
                               "00011170" // 70000
                               "00000002" // 2
                               "ee6b2800" // 4000000000
                               "0000000c" // "Beta-7"
                               "0042006500740061002d0037"
                               "00000022" // the sem-ver text, 17 code units
                               "00720065006c006500610073006500200037002e0032"
                               "0020002800e9007400e90029");
}

// Set by the parent for the child alone; when it is empty, settingsReadInAnotherProcess() skips
// itself.
const char settingsFileVariable[] = "KXCOMMON_TEST_SETTINGS_FILE";

} // namespace

// A test finds its rows by its own name with _data added, so each test that shares versionTexts()
// declares a forwarding slot. versionTexts() itself is no slot, which keeps Qt Test from running
// it as a test.
class tst_KxVersion : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void isValidVersionString_data() { versionTexts(); }
    void isValidVersionString();
    void setVersionKeepsFields_data();
    void setVersionKeepsFields();
    void constructFromText_data() { versionTexts(); }
    void constructFromText();
    void toString_data();
    void toString();
    void toStringRoundTrip();
    void semVerStringIsIndependent();
    void settersInEitherOrder();
    void copies();
    void gitRevision();
    void constVersionReadsAsNonConst_data() { versionTexts(); }
    void constVersionReadsAsNonConst();
    void debugOutput_data() { versionTexts(); }
    void debugOutput();
    void dataStreamRoundTrip_data();
    void dataStreamRoundTrip();
    void dataStreamReadsFormatOne_data();
    void dataStreamReadsFormatOne();
    void dataStreamReportsDamage_data();
    void dataStreamReportsDamage();
    void settingsKeepVersionAcrossProcesses();
    void settingsReadInAnotherProcess();
    void compileTimeVersion();
    void compare_data();
    void compare();
    void compareIgnoresSemVerString();
    void sortIsStrictWeakOrder();
    void hashUsesSeedAndEveryNumber();
    void equalityDoesNotFoldCase_data();
    void equalityDoesNotFoldCase();
    void textEndsWhereItsSizeSays();
    void parserMatchesReference_data();
    void parserMatchesReference();
    void generatedTextsMatchReference();
    void comparisonMatchesReference();

private:
    // The texts that the tests reading a text share: what isValidVersionString() says of each
    // and the version each gives.
    void versionTexts();
};

void tst_KxVersion::defaults()
{
    KxVersion version;
    QCOMPARE(version.majorRevision(), 0u);
    QCOMPARE(version.minorRevision(), 0u);
    QCOMPARE(version.build(), 0u);
    QCOMPARE(version.revision(), QStringLiteral("0"));
    QVERIFY(version.getSemVerString().isNull());
    QCOMPARE(version.toString(), QStringLiteral("0.0.0.0"));
}

void tst_KxVersion::versionTexts()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("parsed");
    const QString none = QStringLiteral("0.0.0.0");
    QTest::addRow("empty") << QString() << false << none;
    QTest::addRow("one piece") << QStringLiteral("1") << false << none;
    QTest::addRow("two pieces") << QStringLiteral("1.2") << true << QStringLiteral("1.2.0.0");
    QTest::addRow("two pieces of one digit")
            << QStringLiteral("7.9") << true << QStringLiteral("7.9.0.0");
    QTest::addRow("four pieces") << QStringLiteral("1.2.3.4") << true << QStringLiteral("1.2.3.4");
    QTest::addRow("four pieces, revision with its case")
            << QStringLiteral("11.22.33.RC4") << true << QStringLiteral("11.22.33.RC4");
    QTest::addRow("five pieces") << QStringLiteral("1.2.3.4.5") << false << none;
    QTest::addRow("lone dot") << QStringLiteral(".") << false << none;
    QTest::addRow("two dots") << QStringLiteral("..") << false << none;
    // Empty pieces are dropped before the pieces are counted, and two to four have to be left.
    // 1..2, .1.2 and 1.2. all leave 1 and 2, while a lone dot leaves none.
    QTest::addRow("dots in a row") << QStringLiteral("1..2") << true << QStringLiteral("1.2.0.0");
    QTest::addRow("leading dot") << QStringLiteral(".1.2") << true << QStringLiteral("1.2.0.0");
    QTest::addRow("trailing dot") << QStringLiteral("1.2.") << true << QStringLiteral("1.2.0.0");
    QTest::addRow("text revision")
            << QStringLiteral("1.2.3.RC1") << true << QStringLiteral("1.2.3.RC1");
    QTest::addRow("dash revision")
            << QStringLiteral("1.2.3.-") << true << QStringLiteral("1.2.3.-");
    // The first three pieces have to be numbers; only the fourth may be other text. One bad piece
    // refuses the whole version, even after two good ones.
    QTest::addRow("text build") << QStringLiteral("1.2.x") << false << none;
    QTest::addRow("text major") << QStringLiteral("x.1") << false << none;
    QTest::addRow("text major and minor") << QStringLiteral("x.y") << false << none;
    QTest::addRow("letters") << QStringLiteral("abc") << false << none;
    QTest::addRow("words") << QStringLiteral("not a version") << false << none;
    QTest::addRow("major above 32 bits") << QStringLiteral("4294967296.1") << false << none;
    QTest::addRow("build above 32 bits") << QStringLiteral("1.2.4294967296") << false << none;
    QTest::addRow("largest numbers") << QStringLiteral("4294967295.4294967295.4294967295") << true
                                     << QStringLiteral("4294967295.4294967295.4294967295.0");
    QTest::addRow("leading zeros") << QStringLiteral("01.002") << true << QStringLiteral("1.2.0.0");
}

void tst_KxVersion::isValidVersionString()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(KxVersion::isValidVersionString(text), valid);
}

void tst_KxVersion::setVersionKeepsFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addRow("two pieces keep build and revision")
            << QStringLiteral("1.2") << QStringLiteral("1.2.7.x");
    QTest::addRow("three pieces keep revision")
            << QStringLiteral("1.2.3") << QStringLiteral("1.2.3.x");
    QTest::addRow("four pieces") << QStringLiteral("1.2.3.RC1") << QStringLiteral("1.2.3.RC1");
    QTest::addRow("invalid changes nothing") << QStringLiteral("9") << QStringLiteral("5.6.7.x");
    // 1 and 2 are good pieces, but x is not a build number, so nothing may be stored until every
    // piece has been read; storing along the way would give 1.2.7.x.
    QTest::addRow("invalid build changes nothing")
            << QStringLiteral("1.2.x") << QStringLiteral("5.6.7.x");
    QTest::addRow("empty pieces vanish") << QStringLiteral(".1..2.") << QStringLiteral("1.2.7.x");
    QTest::addRow("leading zeros") << QStringLiteral("01.002") << QStringLiteral("1.2.7.x");
}

void tst_KxVersion::setVersionKeepsFields()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    KxVersion version = makeVersion(5, 6, 7, QStringLiteral("x"));
    version.setVersion(text);
    QCOMPARE(version.toString(), expected);
    QVERIFY(version.getSemVerString().isNull());
}

void tst_KxVersion::constructFromText()
{
    QFETCH(QString, text);
    QFETCH(QString, parsed);
    KxVersion version(text);
    QCOMPARE(version.toString(), parsed);
    QCOMPARE(version.getSemVerString(), text);
}

void tst_KxVersion::toString_data()
{
    QTest::addColumn<uint>("majorRevision");
    QTest::addColumn<uint>("minorRevision");
    QTest::addColumn<uint>("build");
    QTest::addColumn<QString>("revision");
    QTest::addColumn<QString>("expected");
    QTest::addRow("plain") << 1u << 2u << 3u << QStringLiteral("4") << QStringLiteral("1.2.3.4");
    QTest::addRow("largest") << 4294967295u << 4294967295u << 4294967295u << QStringLiteral("z")
                             << QStringLiteral("4294967295.4294967295.4294967295.z");
    QTest::addRow("place marker kept")
            << 1u << 2u << 3u << QStringLiteral("%1") << QStringLiteral("1.2.3.%1");
    QTest::addRow("empty revision") << 1u << 2u << 3u << QString() << QStringLiteral("1.2.3.");
    QTest::addRow("dotted revision")
            << 1u << 2u << 3u << QStringLiteral("a.b") << QStringLiteral("1.2.3.a.b");
    QTest::addRow("case kept") << 10u << 0u << 0u << QStringLiteral("RC1")
                               << QStringLiteral("10.0.0.RC1");
}

void tst_KxVersion::toString()
{
    QFETCH(uint, majorRevision);
    QFETCH(uint, minorRevision);
    QFETCH(uint, build);
    QFETCH(QString, revision);
    QFETCH(QString, expected);
    KxVersion version = makeVersion(majorRevision, minorRevision, build, revision);
    // A sem-ver text that differs from the components shows that toString() is made from the
    // components alone.
    version.setSemVerString(QStringLiteral("9.9"));
    QCOMPARE(version.toString(), expected);
    QCOMPARE(version.toString(), VersionReference::toString(components(version)));
}

void tst_KxVersion::toStringRoundTrip()
{
    // Two kinds of revision do not survive the way through text. An empty one gives 1.2.3., which
    // has three pieces and so leaves the default 0; a.b gives five pieces, which are refused. The
    // random part keeps to revisions that are neither empty nor dotted.
    KxVersion empty = makeVersion(1, 2, 3, QString());
    KxVersion fromEmpty(empty.toString());
    QCOMPARE(fromEmpty.toString(), QStringLiteral("1.2.3.0")); // three pieces: revision kept
    KxVersion dotted = makeVersion(1, 2, 3, QStringLiteral("a.b"));
    QVERIFY(!KxVersion::isValidVersionString(dotted.toString()));

    std::mt19937 random(604);
    std::uniform_int_distribution<unsigned int> number;
    const QString revisions[] = {QStringLiteral("RC1"), QStringLiteral("%1"), QStringLiteral("-"),
                                 QStringLiteral("\u0130x"), QStringLiteral("0")};
    for (int i = 0; i < 200; ++i) {
        // The order in which a compiler evaluates the three draws is open, so the same seed may
        // give other versions elsewhere. The test does not depend on it, as it compares each
        // version with its own round trip.
        KxVersion source
                = makeVersion(number(random), number(random), number(random), revisions[i % 5]);
        KxVersion parsed(source.toString());
        QCOMPARE(parsed.majorRevision(), source.majorRevision());
        QCOMPARE(parsed.minorRevision(), source.minorRevision());
        QCOMPARE(parsed.build(), source.build());
        QCOMPARE(parsed.revision(), source.revision());
    }
}

void tst_KxVersion::semVerStringIsIndependent()
{
    KxVersion version(QStringLiteral("1.2"));
    version.setVersion(QStringLiteral("3.4.5.6"));
    QCOMPARE(version.getSemVerString(), QStringLiteral("1.2"));
    version.setSemVerString(QStringLiteral("7.8.9"));
    QCOMPARE(version.toString(), QStringLiteral("3.4.5.6"));
    QCOMPARE(version.getSemVerString(), QStringLiteral("7.8.9"));
}

// A setter that also touched another field would be covered up by a later setter in one order and
// show in the other.
void tst_KxVersion::settersInEitherOrder()
{
    KxVersion forward;
    forward.setMajorRevision(1);
    forward.setMinorRevision(2);
    forward.setBuild(3);
    forward.setRevision(QStringLiteral("RC1"));
    forward.setSemVerString(QStringLiteral(""));
    KxVersion reverse;
    reverse.setSemVerString(QStringLiteral(""));
    reverse.setRevision(QStringLiteral("RC1"));
    reverse.setBuild(3);
    reverse.setMinorRevision(2);
    reverse.setMajorRevision(1);
    for (KxVersion *version : {&forward, &reverse}) {
        QCOMPARE(version->toString(), QStringLiteral("1.2.3.RC1"));
        QCOMPARE(version->getSemVerString(), QStringLiteral(""));
        QVERIFY(!version->getSemVerString().isNull());
    }
}

void tst_KxVersion::copies()
{
    KxVersion source(QStringLiteral("1.2.3.RC1"));
    source.setSemVerString(QStringLiteral("semver"));
    KxVersion constructed(source);
    KxVersion assigned(QStringLiteral("9.8.7.other"));
    assigned = source;
    KxVersion moved(std::move(source));
    // source is in the list although it was moved from: a move of a version has to leave its
    // source whole, as a copy does.
    for (KxVersion *copy : {&constructed, &assigned, &moved, &source}) {
        QCOMPARE(copy->toString(), QStringLiteral("1.2.3.RC1"));
        QCOMPARE(copy->getSemVerString(), QStringLiteral("semver"));
    }
    constructed.setRevision(QStringLiteral("changed"));
    source.setSemVerString(QStringLiteral("changed"));
    QCOMPARE(assigned.revision(), QStringLiteral("RC1"));
    QCOMPARE(constructed.getSemVerString(), QStringLiteral("semver"));
}

void tst_KxVersion::gitRevision()
{
    QCOMPARE(KxVersion::GitRevision(), QStringLiteral(KXCOMMONLIB_EXPECTED_GIT_REVISION));
}

void tst_KxVersion::constVersionReadsAsNonConst()
{
    QFETCH(QString, text);
    KxVersion version(text);
    // The suffix keeps the sem-ver text different from toString(), so a const overload that
    // returned the wrong one of the two shows, as with 1.2+meta against 1.2.0.0.
    version.setSemVerString(text + QStringLiteral("+meta"));
    const KxVersion &constVersion = version;
    QCOMPARE(constVersion.majorRevision(), version.majorRevision());
    QCOMPARE(constVersion.minorRevision(), version.minorRevision());
    QCOMPARE(constVersion.getSemVerString(), version.getSemVerString());
    QCOMPARE(constVersion.toString(), version.toString());
}

void tst_KxVersion::debugOutput()
{
    QFETCH(QString, text);
    QFETCH(QString, parsed);
    QString written;
    // The sem-ver text takes no part; the stream's own spacing and quoting come back after the
    // version.
    QDebug(&written) << KxVersion(text) << QStringLiteral("next");
    QCOMPARE(written, QStringLiteral("KxCommon::KxVersion(%1) \"next\" ").arg(parsed));
}

// The macros' relations are the compiler's to check; that the header carries the version the
// build was configured with is not.
static_assert(KXCOMMONLIB_VERSION
              == (KXCOMMONLIB_VERSION_MAJOR << 16 | KXCOMMONLIB_VERSION_MINOR << 8
                  | KXCOMMONLIB_VERSION_PATCH));
// Each part takes eight bits, so 255 is the largest that does not reach into the next: 7.1.0 is
// 0x070100 and 7.0.255 is 0x0700ff, one less.
static_assert(KXCOMMONLIB_VERSION_CHECK(7, 1, 0) > KXCOMMONLIB_VERSION_CHECK(7, 0, 255));
static_assert(KXCOMMONLIB_VERSION_CHECK(8, 0, 0) > KXCOMMONLIB_VERSION_CHECK(7, 255, 255));
static_assert(KXCOMMONLIB_VERSION_CHECK(1, 2, 3) == 0x010203);

void tst_KxVersion::dataStreamRoundTrip_data()
{
    QTest::addColumn<KxVersion>("version");
    QTest::newRow("every field set") << storedVersion();
    // A text that is no version leaves the components at their defaults and lives on in the
    // sem-ver text alone, so the stream has to carry that text by itself.
    QTest::newRow("sem-ver text that is no version")
            << KxVersion(QStringLiteral("firmware of 1 May"));
    KxVersion emptyRevision = makeVersion(1, 2, 3, QStringLiteral(""));
    QTest::newRow("empty revision, null sem-ver text") << emptyRevision;
    // Only isNull() tells it from an empty one, which a reader that made it so would give.
    KxVersion nullRevision = makeVersion(4, 5, 6, QString());
    nullRevision.setSemVerString(QStringLiteral("4.5.6"));
    QTest::newRow("null revision") << nullRevision;
    QTest::newRow("default") << KxVersion();
}

void tst_KxVersion::dataStreamRoundTrip()
{
    QFETCH(KxVersion, version);
    // Qt reports some failures to save or load a type by a warning alone, and the pattern matches
    // a warning with any text.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The version is written twice, once by its own operator and once inside a QVariant, which
        // stores the type's name and finds the operators through the type's registration.
        out << version << QVariant::fromValue(version);
        QCOMPARE(out.status(), QDataStream::Ok);
    }
    QDataStream in(bytes);
    // Starts with fields that are set, so a reader that leaves one alone, such as a null text,
    // shows it.
    KxVersion direct = storedVersion();
    QVariant variant;
    in >> direct >> variant;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(fields(direct), fields(version));
    QCOMPARE(variant.metaType(), QMetaType::fromType<KxVersion>());
    QCOMPARE(fields(variant.value<KxVersion>()), fields(version));
}

void tst_KxVersion::dataStreamReadsFormatOne_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<KxVersion>("expected");
    QTest::newRow("every field set") << storedVersionBytes() << storedVersion();
    QTest::newRow("default") << QByteArray::fromHex(
            "01000000000000000000000000000000020030ffffffff")
                             << KxVersion();
}

// Checks the format from both sides: the writer has to give exactly these bytes and the reader has
// to take them. A round trip alone would pass if both changed together, and data written before
// could no longer be read.
void tst_KxVersion::dataStreamReadsFormatOne()
{
    QFETCH(QByteArray, bytes);
    QFETCH(KxVersion, expected);
    QByteArray written;
    {
        QDataStream out(&written, QIODevice::WriteOnly);
        out << expected;
    }
    QCOMPARE(written.toHex(), bytes.toHex());
    // The stream version is the reader's choice and changes how Qt writes some types of its own; a
    // version has to read the same under an old one, a later one and the current one.
    for (const QDataStream::Version streamVersion :
         {QDataStream::Qt_4_0, QDataStream::Qt_5_15, QDataStream::Qt_DefaultCompiledVersion}) {
        QDataStream in(bytes);
        in.setVersion(streamVersion);
        KxVersion read(QStringLiteral("9.9.9.old"));
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(fields(read), fields(expected));
    }
}

void tst_KxVersion::dataStreamReportsDamage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QDataStream::Status>("before");
    QTest::addColumn<QDataStream::Status>("status");

    const QByteArray whole = storedVersionBytes();
    // Cuts the 67 bytes at each length from 0 to 66, so that the end falls inside the fields as
    // well as between them; each cut has to be reported as ReadPastEnd.
    for (qsizetype size = 0; size < whole.size(); ++size)
        QTest::addRow("cut after %lld bytes", qlonglong(size))
                << whole.left(size) << QDataStream::Ok << QDataStream::ReadPastEnd;
    for (const char format : {'\0', '\2'}) {
        QByteArray otherFormat = whole;
        otherFormat[0] = format;
        QTest::addRow("format %d", format)
                << otherFormat << QDataStream::Ok << QDataStream::ReadCorruptData;
    }
    QByteArray oddText = whole;
    // Index 16 is the low byte of the size: one format byte and three numbers of four bytes take 0
    // to 12, and the size takes 13 to 16. Eleven bytes can't be split into code units of two.
    oddText[16] = 0x0b; // the revision's size in bytes, made odd
    QTest::newRow("text of odd size") << oddText << QDataStream::Ok << QDataStream::ReadCorruptData;
    // The bytes are whole, but a stream that has failed stays failed, so nothing may be taken from
    // it and the earlier status has to stand.
    QTest::newRow("stream that had failed before")
            << whole << QDataStream::ReadPastEnd << QDataStream::ReadPastEnd;
}

void tst_KxVersion::dataStreamReportsDamage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QDataStream::Status, before);
    QFETCH(QDataStream::Status, status);
    QDataStream in(bytes);
    in.setStatus(before);
    // Starts with every field set, and the last comparison wants the defaults: after a failure the
    // version may hold neither its old fields nor the ones read before the damage.
    KxVersion version = storedVersion();
    in >> version;
    QCOMPARE(in.status(), status);
    QCOMPARE(fields(version), fields(KxVersion()));
}

// QSettings keeps what it wrote in a cache of the process, so only another process shows what
// the file holds.
void tst_KxVersion::settingsKeepVersionAcrossProcesses()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    // In the folder the test runs in (its build folder under ctest), which TMPDIR may not name.
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("settings-XXXXXX")));
    QVERIFY2(dir.isValid(),
             qPrintable(QStringLiteral("cannot make a folder in %1: %2")
                                .arg(QDir::currentPath(), dir.errorString())));
    const QString path = dir.filePath(QStringLiteral("versions.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("firmware"), QVariant::fromValue(storedVersion()));
        settings.setValue(QStringLiteral("invalid"),
                          QVariant::fromValue(KxVersion(QStringLiteral("firmware of 1 May"))));
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    // A process of its own: under an emulator (the cross builds' qemu-user) it runs under that
    // too, and is spawned as the C library spawns, since QProcess's clone() is not emulated.
    // Windows starts it as it starts any process, also under wine.
    QStringList command
            = qEnvironmentVariable("KXCOMMON_TEST_EMULATOR").split(u' ', Qt::SkipEmptyParts);
    const QString log = dir.filePath(QStringLiteral("reader.txt"));
    // Emulator words, if there are any, come first, then this program, the one slot to run and a
    // report file of its own. An empty variable adds no words, so this program then stands first
    // and is what gets started.
    command << QCoreApplication::applicationFilePath()
            << QStringLiteral("settingsReadInAnotherProcess") << QStringLiteral("-o")
            << log + QStringLiteral(",txt");
    // The child inherits the environment, so the variable has to be set before the start. It is
    // removed before any check can return, because settingsReadInAnotherProcess() also runs in
    // this process and has to skip itself here.
    qputenv(settingsFileVariable, QFile::encodeName(path));
#ifdef Q_OS_WIN
    QProcess reader;
    reader.setProcessChannelMode(QProcess::ForwardedChannels);
    // takeFirst() removes the program from the list; the second argument is a reference to the
    // same list, so it holds the remaining words by the time start() runs.
    reader.start(command.takeFirst(), command);
    const bool finished = reader.waitForFinished(-1);
    qunsetenv(settingsFileVariable);
    QVERIFY2(finished, qPrintable(reader.errorString()));
    const bool exitedWithZero
            = reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0;
#else
    std::vector<QByteArray> words;
    for (const QString &word : command)
        words.push_back(QFile::encodeName(word));
    // argv points into the byte arrays in words, so words has to be complete before the first
    // pointer is taken and has to live until the spawn has returned.
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t reader = 0;
    // posix_spawn() takes argv[0] as a path and does not search PATH, so an emulator has to be
    // named by its path. It returns the error number rather than setting errno, which is why the
    // result is compared with 0.
    const int spawned = ::posix_spawn(&reader, argv[0], nullptr, nullptr, argv.data(), environ);
    qunsetenv(settingsFileVariable);
    QCOMPARE(spawned, 0);
    int status = 0;
    QCOMPARE(::waitpid(reader, &status, 0), reader);
    // A process ended by a signal has no exit code, so WEXITSTATUS may be asked only after
    // WIFEXITED.
    const bool exitedWithZero = WIFEXITED(status) && WEXITSTATUS(status) == 0;
#endif
    QFile output(log);
    QVERIFY(output.open(QIODevice::ReadOnly));
    const QByteArray said = output.readAll();
    QVERIFY2(exitedWithZero, said.constData());
    // An exit code of 0 is not enough: a slot that skipped itself ends with 0 too, so the report
    // has to name it as passed.
    QVERIFY2(said.contains("PASS   : tst_KxVersion::settingsReadInAnotherProcess()"),
             said.constData());
}

void tst_KxVersion::settingsReadInAnotherProcess()
{
    const QString path = qEnvironmentVariable(settingsFileVariable);
    if (path.isEmpty())
        QSKIP("run by settingsKeepVersionAcrossProcesses, in a process of its own");
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    // QSettings keeps a value of this type together with the type's name. A new process has to
    // make that name known before the stored text can be turned back into a version.
    qRegisterMetaType<KxVersion>();
    const QSettings settings(path, QSettings::IniFormat);
    const QVariant firmware = settings.value(QStringLiteral("firmware"));
    QCOMPARE(firmware.metaType(), QMetaType::fromType<KxVersion>());
    QCOMPARE(fields(firmware.value<KxVersion>()), fields(storedVersion()));
    QCOMPARE(fields(settings.value(QStringLiteral("invalid")).value<KxVersion>()),
             fields(KxVersion(QStringLiteral("firmware of 1 May"))));
}

void tst_KxVersion::compileTimeVersion()
{
    QCOMPARE(QStringLiteral(KXCOMMONLIB_VERSION_STRING),
             QStringLiteral(KXCOMMONLIB_EXPECTED_VERSION));
    QCOMPARE(QStringLiteral(KXCOMMONLIB_VERSION_STRING),
             QStringLiteral("%1.%2.%3")
                     .arg(KXCOMMONLIB_VERSION_MAJOR)
                     .arg(KXCOMMONLIB_VERSION_MINOR)
                     .arg(KXCOMMONLIB_VERSION_PATCH));
}

void tst_KxVersion::compare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("greater");
    QTest::addRow("same") << QStringLiteral("1.2.3.4") << QStringLiteral("1.2.3.4") << true << false
                          << false;
    QTest::addRow("build") << QStringLiteral("1.2.3.4") << QStringLiteral("1.2.4.4") << false
                           << true << false;
    QTest::addRow("major outranks minor")
            << QStringLiteral("1.5.0.0") << QStringLiteral("2.0.0.0") << false << true << false;
    QTest::addRow("major outranks revision")
            << QStringLiteral("2.0.0.a") << QStringLiteral("1.0.0.b") << false << false << true;
    QTest::addRow("minor outranks build")
            << QStringLiteral("1.1.9.0") << QStringLiteral("1.2.0.0") << false << true << false;
    // The revision is compared as text even if it is a number: 1 sorts before 9, so 10 is less
    // than 9.
    QTest::addRow("revision is text")
            << QStringLiteral("1.2.3.10") << QStringLiteral("1.2.3.9") << false << true << false;
    QTest::addRow("revision case ignored")
            << QStringLiteral("1.2.3.RC1") << QStringLiteral("1.2.3.rc1") << true << false << false;
    // As written, B sorts before a. Lowered, beta comes after alpha, so the order has to lower
    // both texts before it compares.
    QTest::addRow("revision lowered first")
            << QStringLiteral("1.2.3.Beta") << QStringLiteral("1.2.3.alpha") << false << false
            << true;
    QTest::addRow("prefix revision")
            << QStringLiteral("1.2.3.rc") << QStringLiteral("1.2.3.RC1") << false << true << false;
    QTest::addRow("numbers unsigned")
            << QStringLiteral("4294967295.0") << QStringLiteral("0.0") << false << false << true;
}

void tst_KxVersion::compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    QFETCH(bool, less);
    QFETCH(bool, greater);
    KxVersion left(a);
    KxVersion right(b);
    QCOMPARE(left == right, equal);
    QCOMPARE(left != right, !equal);
    QCOMPARE(left < right, less);
    QCOMPARE(left > right, greater);
    QCOMPARE(left <= right, equal || less);
    QCOMPARE(left >= right, equal || greater);
    // The last six checks swap the operands and compare a version with itself, which catches an
    // operator that looks at one side only or answers true for less on a tie.
    QCOMPARE(right == left, equal);
    QCOMPARE(right < left, greater);
    QCOMPARE(right > left, less);
    QCOMPARE(left == left, true);
    QCOMPARE(left < left, false);
    QCOMPARE(left <= left, true);
}

void tst_KxVersion::compareIgnoresSemVerString()
{
    KxVersion a(QStringLiteral("1.2.3.4"));
    KxVersion b = makeVersion(1, 2, 3, QStringLiteral("4"));
    b.setSemVerString(QStringLiteral("something else"));
    QCOMPARE(a, b);
    KxVersion nullRevision = makeVersion(1, 2, 3, QString());
    KxVersion emptyRevision = makeVersion(1, 2, 3, QStringLiteral(""));
    QCOMPARE(nullRevision, emptyRevision);
    // Null and empty revisions are equal, so neither may be less; otherwise == and < would
    // contradict each other in a sorted container.
    QVERIFY(!(nullRevision < emptyRevision) && !(nullRevision > emptyRevision));
}

void tst_KxVersion::hashUsesSeedAndEveryNumber()
{
    const KxVersion version(QStringLiteral("1.2.3.rc1"));
    QVERIFY(qHash(version, 1) != qHash(version, 2));
    QCOMPARE(std::hash<KxVersion>()(version), qHash(version));
    QVERIFY(qHash(KxVersion(QStringLiteral("1.2.3"))) != qHash(KxVersion(QStringLiteral("1.2.4"))));
    QVERIFY(qHash(KxVersion(QStringLiteral("1.2.3"))) != qHash(KxVersion(QStringLiteral("1.3.3"))));
    QVERIFY(qHash(KxVersion(QStringLiteral("1.2.3"))) != qHash(KxVersion(QStringLiteral("2.2.3"))));
}

void tst_KxVersion::equalityDoesNotFoldCase_data()
{
    QTest::addColumn<QString>("revision");
    QTest::addColumn<QString>("other");
    // Both of each pair are lower case already: lowering keeps them apart, case folding would not.
    QTest::addRow("final sigma and sigma") << QStringLiteral("\u03c2") << QStringLiteral("\u03c3");
    QTest::addRow("long s and s") << QStringLiteral("\u017f") << QStringLiteral("s");
}

void tst_KxVersion::equalityDoesNotFoldCase()
{
    QFETCH(QString, revision);
    QFETCH(QString, other);
    KxVersion a(QStringLiteral("1.2.3.") + revision);
    KxVersion b(QStringLiteral("1.2.3.") + other);
    QVERIFY(!(a == b));
    QVERIFY(a != b);
    QVERIFY((a < b) != (b < a));
    QVERIFY(qHash(a) != qHash(b));
}

void tst_KxVersion::textEndsWhereItsSizeSays()
{
    // The memory goes on past the text: one more code unit would make the minor piece invalid.
    static const char16_t memory[] = u"1.00000000001x";
    // fromRawData() copies nothing, so the parser sees the x right behind the text. The 13 units
    // are 1, the dot and eleven digits; a parser that read on to a terminator would meet
    // 00000000001x and refuse it. The array is static because strings may still point into it.
    const QString text = QString::fromRawData(reinterpret_cast<const QChar *>(memory), 13);
    QCOMPARE(text, QStringLiteral("1.00000000001"));
    QVERIFY(KxVersion::isValidVersionString(text));
    QCOMPARE(KxVersion(text).toString(), QStringLiteral("1.1.0.0"));
    KxVersion version;
    version.setVersion(text);
    QCOMPARE(version.toString(), QStringLiteral("1.1.0.0"));
}

void tst_KxVersion::sortIsStrictWeakOrder()
{
    // Small ranges, so that many versions tie on some components and differ on others.
    std::mt19937 random(604);
    std::uniform_int_distribution<unsigned int> number(0, 3);
    // Some of these are equal once lowered, such as rc1 and RC1, or k and the sign U+212A, so the
    // sort meets equal versions that are written differently.
    const QString revisions[]
            = {QStringLiteral("0"),      QStringLiteral("rc1"), QStringLiteral("RC1"),
               QStringLiteral("10"),     QStringLiteral("9"),   QString(),
               QStringLiteral("\u212A"), QStringLiteral("k"),   QStringLiteral("\u0130")};
    std::uniform_int_distribution<int> pickRevision(0, int(std::size(revisions)) - 1);
    std::vector<KxVersion> versions;
    for (int i = 0; i < 300; ++i)
        versions.push_back(makeVersion(number(random), number(random), number(random),
                                       revisions[pickRevision(random)]));

    std::sort(versions.begin(), versions.end(), [](KxVersion &a, KxVersion &b) { return a < b; });
    for (size_t i = 0; i + 1 < versions.size(); ++i)
        QVERIFY(versions[i] <= versions[i + 1]);
    for (KxVersion &a : versions) {
        for (KxVersion &b : versions) {
            // Of less, equal and greater exactly one has to hold for each of the 300 * 300 ordered
            // pairs, a version with itself included. Another sum means that the operators
            // disagree.
            const int holds = int(a < b) + int(a == b) + int(a > b);
            if (holds != 1)
                QFAIL(qPrintable(a.toString() + QStringLiteral(" vs ") + b.toString()));
        }
    }
}

void tst_KxVersion::parserMatchesReference_data()
{
    addTrickyTexts();
}

void tst_KxVersion::parserMatchesReference()
{
    QFETCH(QString, text);
    compareWithReference(text);
}

void tst_KxVersion::generatedTextsMatchReference()
{
    std::mt19937 random(604);
    for (int i = 0; i < 5000; ++i) {
        const QString text = generatedText(random);
        compareWithReference(text);
        // A failed check inside compareWithReference() does not leave this loop, so the loop asks
        // for it, names the text and stops at the first failure.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("text: '") + text + u'\''));
    }
}

void tst_KxVersion::comparisonMatchesReference()
{
    // Revisions where ASCII lowering and QString::toLower() could part ways.
    const QString revisions[] = {
            QString(),
            QStringLiteral(""),
            QStringLiteral("a"),
            QStringLiteral("A"),
            QStringLiteral("z"),
            QStringLiteral("Z"),
            QStringLiteral("rc1"),
            QStringLiteral("RC1"),
            QStringLiteral("rc"),
            QStringLiteral("Rc10"),
            QStringLiteral("[") /* between 'Z' and 'a' */,
            QStringLiteral("_"),
            QStringLiteral("@"),
            QStringLiteral("k"),
            QStringLiteral("\u212A") /* KELVIN SIGN */,
            QStringLiteral("i"),
            QStringLiteral("\u0130") /* dotted I */,
            QStringLiteral("i\u0307"),
            QStringLiteral("\u1E9E") /* capital sharp s */,
            QStringLiteral("\u00DF"),
            QStringLiteral("ss"),
            QStringLiteral("\u00C9"),
            QStringLiteral("\u00E9"),
            QStringLiteral("a\U0001F600"),
            QStringLiteral("a\U00010400") /* Deseret capital */,
            QStringLiteral("a\U00010428"),
            QStringLiteral("\u007F"),
            QStringLiteral("\u0080"),
            // Not terminated where they end: the next code unit must take no part.
            QString::fromRawData(reinterpret_cast<const QChar *>(u"RC1Z"), 3),
            QString::fromRawData(reinterpret_cast<const QChar *>(u"a\u0130"), 1),
    };
    // Takes each ordered pair of the 30 revisions, 900 in all, with equal numbers, so the revision
    // alone decides. The bracket shows why lowering comes first: it sorts after Z but before z.
    // U+0130 lowers to two code units, i and U+0307, so the comparison has to cope with a text
    // that grows.
    for (const QString &left : revisions) {
        for (const QString &right : revisions) {
            KxVersion a = makeVersion(1, 2, 3, left);
            KxVersion b = makeVersion(1, 2, 3, right);
            compareOrderWithReference(a, b);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(left + QStringLiteral(" vs ") + right));
        }
    }
}

// Makes a QCoreApplication but no GUI; applicationFilePath(), with which the settings test finds
// this program, needs one.
QTEST_GUILESS_MAIN(tst_KxVersion)
#include "tst_kxversion.moc"
