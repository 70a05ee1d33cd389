// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#include <KxCommon/kxreadresult.h>

#include "debugtext.h"
#include "statusmismatch.h"
#include "testprinters.h"
#include "tracked.h"
#include "vtableslot.h"

#include <QtTest/QtTest>

#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

using namespace KxCommon;

// Checks the read result classes: a base that carries a QVariant, a type tag and an error status,
// and seven typed classes that read and write that QVariant as one C++ type. Sample gives each
// typed class its test value, typedClass() turns it into an entry of typedClasses, and the data
// slots make one row per entry, so the same checks run on every class. A row also carries the
// entry's index, which leads a test back to the functions for that class. Other tests cover
// conversion of foreign values, copying, destruction, debug output and the order of virtual
// functions.
Q_DECLARE_METATYPE(KxReadResult::ResultType)
Q_DECLARE_METATYPE(std::shared_ptr<KxReadResult>)

// The numbers producers and consumers share, and their 32-bit underlying type.
static_assert(std::is_same_v<std::underlying_type_t<KxReadResult::ResultType>, qint32>);
// Renumbering an enumerator stops the build here. The numbering has gaps, and later tests use 5
// and 9 as numbers that name no type.
static_assert(KxReadResult::TypeNone == 0 && KxReadResult::TypeByteArray == 1
              && KxReadResult::TypePciAddress == 7 && KxReadResult::TypeString == 8
              && KxReadResult::TypeUInt8 == 10 && KxReadResult::TypeUInt16 == 11
              && KxReadResult::TypeUInt32 == 12 && KxReadResult::TypeUInt64 == 13);

namespace {

// The sample value of each typed class, written once: its name, its value type, the type it
// stores its value as, and the value it is built with or set to in the tests below.
template<typename Result>
struct Sample;
template<>
struct Sample<KxReadResult8>
{
    static constexpr const char *name = "KxReadResult8";
    static constexpr KxReadResult::ResultType code = KxReadResult::TypeUInt8;
    using Stored = int;
    // 200 is above 127, so a detour through a signed 8-bit type would turn it negative.
    static quint8 value() { return 200; }
};
template<>
struct Sample<KxReadResult16>
{
    static constexpr const char *name = "KxReadResult16";
    static constexpr KxReadResult::ResultType code = KxReadResult::TypeUInt16;
    using Stored = int;
    static quint16 value() { return 65535; }
};
template<>
struct Sample<KxReadResult32>
{
    static constexpr const char *name = "KxReadResult32";
    static constexpr KxReadResult::ResultType code = KxReadResult::TypeUInt32;
    using Stored = uint;
    // The largest 32-bit value does not fit an int, which is why Stored is uint here and int for
    // the two narrower classes.
    static quint32 value() { return 4294967295u; }
};
template<>
struct Sample<KxReadResult64>
{
    static constexpr const char *name = "KxReadResult64";
    static constexpr KxReadResult::ResultType code = KxReadResult::TypeUInt64;
    using Stored = qulonglong;
    static quint64 value() { return 18446744073709551615ull; }
};
template<>
struct Sample<KxReadResultByteArray>
{
    static constexpr const char *name = "KxReadResultByteArray";
    static constexpr KxReadResult::ResultType code = KxReadResult::TypeByteArray;
    using Stored = QByteArray;
    // The length is given because the first byte is zero, and without it the array would be empty.
    // 0xff is not valid UTF-8, so a detour through text would also change the value.
    static QByteArray value() { return QByteArray("\x00\xff", 2); }
};
template<>
struct Sample<KxReadResultString>
{
    static constexpr const char *name = "KxReadResultString";
    static constexpr KxReadResult::ResultType code = KxReadResult::TypeString;
    using Stored = QString;
    static QString value() { return QStringLiteral("text"); }
};
template<>
struct Sample<KxReadResultPciAddress>
{
    static constexpr const char *name = "KxReadResultPciAddress";
    static constexpr KxReadResult::ResultType code = KxReadResult::TypePciAddress;
    using Stored = PciAddress;
    // Four different numbers, so that two swapped fields make the address unequal.
    static PciAddress value() { return PciAddress(1, 2, 3, 4); }
};

// These values must match what fail() sets, or every test that uses both will fail.
#define VERIFY_FAILED(status) \
    COMPARE_STATUS(status, true, QStringLiteral("device did not answer"), \
                   KxStatusResult::TimeoutError)
#define VERIFY_DEFAULT_STATUS(status) \
    COMPARE_STATUS(status, false, QString(), KxStatusResult::NoError)

// Moves all three status fields off their defaults, so a copy that drops any one of them is
// noticed.
void fail(KxStatusResult &status)
{
    status.setError(true);
    status.setErrorType(KxStatusResult::TimeoutError);
    status.setErrorMessage(QStringLiteral("device did not answer"));
}

// Copies, assignments and moves (which copy) of one typed class: every field of the source, the
// status off its defaults and the value off the default value, reaches every target, and the
// source keeps its contents.
template<typename Result>
void checkTypedCopies()
{
    Result source(Sample<Result>::value());
    fail(source);
    Result constructed(source);
    Result assigned;
    assigned = source;
    // The source is moved from here and again below, then still read in the loop. This holds only
    // while a move copies; a move that emptied its source would fail the checks.
    Result moved(std::move(source));
    Result moveAssigned;
    moveAssigned = std::move(source);
    for (const Result *r : {&source, &constructed, &assigned, &moved, &moveAssigned}) {
        VERIFY_FAILED(*r);
        QCOMPARE(r->value(), Sample<Result>::value());
        QCOMPARE(r->valueType(), Sample<Result>::code);
    }
}

// Every typed class, behind the base interface, built by default and from its sample value.
struct TypedClass
{
    const char *name;
    KxReadResult::ResultType code;
    QMetaType storedType;
    // A function rather than a ready object, so each row gets a result of its own and a test can
    // change it without touching another row.
    std::shared_ptr<KxReadResult> (*makeDefault)();
    std::shared_ptr<KxReadResult> (*makeSample)();
    // The argument must really be of the entry's class, because the function casts the base
    // reference down without a check.
    void (*setSample)(KxReadResult &result);
    void (*checkCopies)();
    QVariant sampleStored;
    // The value-initialized Stored: 0 for the numbers, an empty array or text, or a default
    // PciAddress.
    QVariant defaultStored;
};

// Builds the entry for one class. The lambdas capture nothing, so they convert to the plain
// function pointers TypedClass holds, and the initializers have to follow the order of its
// members. The cast to Stored matters for the narrow numbers: fromValue() on a quint8 would make a
// QVariant of that type instead of the expected int.
template<typename Result>
TypedClass typedClass()
{
    using S = Sample<Result>;
    return {S::name,
            S::code,
            QMetaType::fromType<typename S::Stored>(),
            [] { return std::shared_ptr<KxReadResult>(std::make_shared<Result>()); },
            [] { return std::shared_ptr<KxReadResult>(std::make_shared<Result>(S::value())); },
            [](KxReadResult &result) { static_cast<Result &>(result).setValue(S::value()); },
            checkTypedCopies<Result>,
            QVariant::fromValue(static_cast<typename S::Stored>(S::value())),
            QVariant::fromValue(typename S::Stored())};
}

// A position in this array is the "typed" number in the test rows. Both functions that hand out
// these numbers count through the array from 0, so reordering it is harmless as long as they go on
// doing so.
const TypedClass typedClasses[] = {
        typedClass<KxReadResult8>(),          typedClass<KxReadResult16>(),
        typedClass<KxReadResult32>(),         typedClass<KxReadResult64>(),
        typedClass<KxReadResultByteArray>(),  typedClass<KxReadResultString>(),
        typedClass<KxReadResultPciAddress>(),
};

// One row per typed class: a result built by make, the class's code, the QVariant it is
// expected to hold, and the class's place in typedClasses.
void addTypedRows(std::shared_ptr<KxReadResult> (*TypedClass::*make)(),
                  QVariant TypedClass::*stored)
{
    // The types of these columns need the meta type declarations at the top, and each row has to
    // supply its values in this column order.
    QTest::addColumn<std::shared_ptr<KxReadResult>>("result");
    QTest::addColumn<KxReadResult::ResultType>("code");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("typed");
    int typed = 0;
    for (const TypedClass &c : typedClasses)
        QTest::addRow("%s", c.name) << (c.*make)() << c.code << c.*stored << typed++;
}

} // namespace

// Qt Test runs the slots in order of declaration. Where a slot has a partner ending in _data, the
// partner fills a table first and the slot then runs once per row, fetching columns by name.
class tst_KxReadResult : public QObject
{
    Q_OBJECT

private slots:
    void baseDefaults();
    void baseConstructorStoresUnconverted();
    void setVariantValueKeepsTagAndStatus();
    void baseCopiesAreIndependent();
    void baseAssignmentAcrossTags();
    void baseSelfAssignmentAndMove();

    void typedDefaults_data();
    void typedDefaults();
    void typedStoredKind_data();
    void typedStoredKind();
    void numberRoundTrip_data();
    void numberRoundTrip();
    void foreignValues_data();
    void foreignValues();
    void bytesAndText();
    void pciAddressFromOtherResults();
    void unsigned32FromCallersOwnType();
    void setValueKeepsStatus_data();
    void setValueKeepsStatus();
    void typedCopiesAndMoves_data();
    void typedCopiesAndMoves();
    void destructionThroughBasePointers();
    void debugOutput_data();
    void debugOutput();
    void virtualTableOrder();
};

// A base result starts with an invalid QVariant, unlike the typed classes, whose default is a
// valid zero or empty value.
void tst_KxReadResult::baseDefaults()
{
    const KxReadResult result;
    VERIFY_DEFAULT_STATUS(result);
    QVERIFY(!result.variantValue().isValid());
    QCOMPARE(result.valueType(), KxReadResult::TypeNone);
}

void tst_KxReadResult::baseConstructorStoresUnconverted()
{
    // The tag says unsigned 32-bit but the value is an int, and neither is adjusted to the other.
    const KxReadResult result(QVariant(42), KxReadResult::TypeUInt32);
    VERIFY_DEFAULT_STATUS(result);
    // The type is checked on its own because QVariant compares numbers by value: an int 42 equals
    // an unsigned 42.
    QCOMPARE(result.variantValue().metaType(), QMetaType::fromType<int>());
    QCOMPARE(result.variantValue().toInt(), 42);
    QCOMPARE(result.valueType(), KxReadResult::TypeUInt32);

    // Numbers outside the enumerators are stored unchanged, below, between and above them.
    for (const int number : {5, 14, 1000, -1}) {
        const KxReadResult unknownTag(QVariant(1), KxReadResult::ResultType(number));
        QCOMPARE(int(unknownTag.valueType()), number);
    }
}

void tst_KxReadResult::setVariantValueKeepsTagAndStatus()
{
    KxReadResult result(QVariant(1u), KxReadResult::TypeUInt32);
    fail(result);
    // A text under a number tag is accepted as it is. The call touches the value alone: it neither
    // retags the result nor reports an error.
    result.setVariantValue(QStringLiteral("not a number"));
    QCOMPARE(result.valueType(), KxReadResult::TypeUInt32);
    QCOMPARE(result.variantValue(), QVariant(QStringLiteral("not a number")));
    VERIFY_FAILED(result);
}

void tst_KxReadResult::baseCopiesAreIndependent()
{
    KxReadResult source(QVariant(7), KxReadResult::TypeUInt8);
    fail(source);
    KxReadResult constructed(source);
    KxReadResult assigned;
    assigned = source;

    // Source and constructed are changed only after the copies exist, so data still shared between
    // them would show up in the checks below.
    source.setVariantValue(QVariant(8));
    source.setError(false);
    constructed.setErrorMessage(QStringLiteral("changed"));
    for (const KxReadResult *copy : {&constructed, &assigned}) {
        QCOMPARE(copy->variantValue(), QVariant(7));
        QCOMPARE(copy->valueType(), KxReadResult::TypeUInt8);
        QCOMPARE(copy->isError(), true);
    }
    // Only assigned is compared in full, since the message of constructed was changed above.
    VERIFY_FAILED(assigned);
    QCOMPARE(source.variantValue(), QVariant(8));
    // Clearing the error flag of the source left its message in place.
    QCOMPARE(source.errorMessage(), QStringLiteral("device did not answer"));
}

void tst_KxReadResult::baseAssignmentAcrossTags()
{
    KxReadResultString source(QStringLiteral("serial"));
    fail(source);
    KxReadResultByteArray target(QByteArray("raw"));
    KxReadResult &base = target;
    // Going through the base reference selects the base class's assignment, which copies value,
    // tag and status from a result of another class.
    base = source;

    QCOMPARE(target.valueType(), KxReadResult::TypeString);
    QCOMPARE(target.variantValue(), QVariant(QStringLiteral("serial")));
    // The object is still a byte array result, so value() converts the text it now holds to bytes,
    // while valueType() answers with the tag that was copied in.
    QCOMPARE(target.value(), QByteArray("serial"));
    VERIFY_FAILED(target);
    QVERIFY(dynamic_cast<KxReadResultByteArray *>(&base));
    QVERIFY(!dynamic_cast<KxReadResultString *>(&base));
}

void tst_KxReadResult::baseSelfAssignmentAndMove()
{
    KxReadResult result(QVariant(QByteArray("abc")), KxReadResult::TypeByteArray);
    fail(result);
    KxReadResult &alias = result;
    // Both names mean the same object. An assignment that cleared its target before reading the
    // source would lose everything here.
    result = alias;
    KxReadResult moved(std::move(result));
    KxReadResult moveAssigned;
    moveAssigned = std::move(result);
    for (const KxReadResult *r : {&result, &moved, &moveAssigned}) {
        VERIFY_FAILED(*r);
        QCOMPARE(r->variantValue(), QVariant(QByteArray("abc")));
        QCOMPARE(r->valueType(), KxReadResult::TypeByteArray);
    }
}

void tst_KxReadResult::typedDefaults_data()
{
    addTypedRows(&TypedClass::makeDefault, &TypedClass::defaultStored);
}

void tst_KxReadResult::typedDefaults()
{
    QFETCH(std::shared_ptr<KxReadResult>, result);
    QFETCH(KxReadResult::ResultType, code);
    QFETCH(QVariant, stored);
    VERIFY_DEFAULT_STATUS(*result);
    QCOMPARE(result->valueType(), code);
    const QVariant value = result->variantValue();
    // A valid value is what sets a typed default apart from the base default.
    QVERIFY(value.isValid());
    QCOMPARE(value.metaType(), stored.metaType());
    QCOMPARE(value, stored);
}

// These rows are built through the constructor that takes a value; setValue() gets the same
// expectations in setValueKeepsStatus().
void tst_KxReadResult::typedStoredKind_data()
{
    addTypedRows(&TypedClass::makeSample, &TypedClass::sampleStored);
}

void tst_KxReadResult::typedStoredKind()
{
    QFETCH(std::shared_ptr<KxReadResult>, result);
    QFETCH(KxReadResult::ResultType, code);
    QFETCH(QVariant, stored);
    VERIFY_DEFAULT_STATUS(*result);
    QCOMPARE(result->valueType(), code);
    QCOMPARE(result->variantValue().metaType(), stored.metaType());
    QCOMPARE(result->variantValue(), stored);
}

void tst_KxReadResult::numberRoundTrip_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<qulonglong>("value");
    QTest::addColumn<QVariant>("stored");
    const int widths[] = {8, 16, 32, 64};
    for (int bits : widths) {
        // Shifting a 64-bit number by 64 is undefined, so the widest case takes its maximum from
        // numeric_limits. For 8 bits the formula gives 256 - 1 = 255.
        const qulonglong max
                = bits == 64 ? std::numeric_limits<qulonglong>::max() : (qulonglong(1) << bits) - 1;
        // Besides the two ends, each width is tested with only its top bit set, such as 128 for 8
        // bits, where a signed type of that width would turn negative.
        for (qulonglong value : {qulonglong(0), qulonglong(1), qulonglong(1) << (bits - 1), max}) {
            // The expected storage types are those of the samples: int up to 16 bits, then uint,
            // then qulonglong.
            const QVariant stored = bits <= 16 ? QVariant(int(value))
                    : bits == 32               ? QVariant(uint(value))
                                               : QVariant(value);
            QTest::addRow("%d-bit %llu", bits, value) << bits << value << stored;
        }
    }
    QTest::addRow("8-bit 200") << 8 << qulonglong(200) << QVariant(200);
}

// Runs check with a default-constructed number result of the given width.
template<typename Check>
static void withNumberResult(int bits, Check check)
{
    // Turns a width known only at run time into a class known at compile time; check is a generic
    // lambda, compiled once for each of the four classes.
    switch (bits) {
    case 8:
        check(KxReadResult8());
        break;
    case 16:
        check(KxReadResult16());
        break;
    case 32:
        check(KxReadResult32());
        break;
    case 64:
        check(KxReadResult64());
        break;
    default:
        // An unlisted width must fail, or its row would pass without checking anything.
        QFAIL("no number result of that width");
    }
}

void tst_KxReadResult::numberRoundTrip()
{
    QFETCH(int, bits);
    QFETCH(qulonglong, value);
    QFETCH(QVariant, stored);
    withNumberResult(bits, [&](auto set) {
        using Result = decltype(set);
        using Value = decltype(set.value());
        // Braces are needed: with parentheses this line would declare a function taking a
        // parameter named value. The cast loses nothing, as each row's value fits its width.
        const Result constructed{Value(value)};
        set.setValue(Value(value));
        QCOMPARE(qulonglong(constructed.value()), value);
        QCOMPARE(qulonglong(set.value()), value);
        QCOMPARE(constructed.variantValue().metaType(), stored.metaType());
        QCOMPARE(constructed.variantValue(), stored);
        QCOMPARE(set.variantValue(), stored);
    });
}

void tst_KxReadResult::foreignValues_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<qulonglong>("expected");
    // Only the low bits remain after narrowing: 300 - 256 = 44, and in the same way 70000 becomes
    // 4464 for 16 bits.
    QTest::addRow("8-bit int 300") << 8 << QVariant(300) << qulonglong(44);
    QTest::addRow("8-bit text 17") << 8 << QVariant(QStringLiteral("17")) << qulonglong(17);
    // A text that is no number reads as 0.
    QTest::addRow("8-bit no number") << 8 << QVariant(QStringLiteral("abc")) << qulonglong(0);
    QTest::addRow("16-bit int 70000") << 16 << QVariant(70000) << qulonglong(70000 - 65536);
    QTest::addRow("16-bit null") << 16 << QVariant() << qulonglong(0);
    QTest::addRow("32-bit no number")
            << 32 << QVariant(QStringLiteral("no number")) << qulonglong(0);
    QTest::addRow("32-bit bool") << 32 << QVariant(true) << qulonglong(1);
    QTest::addRow("32-bit pci address") << 32 << QVariant(PciAddress(1, 2, 3, 4)) << qulonglong(0);
    // As an unsigned 64-bit number, -1 wraps to 2^64 - 1.
    QTest::addRow("64-bit int -1") << 64 << QVariant(-1) << std::numeric_limits<qulonglong>::max();
    QTest::addRow("64-bit no number") << 64 << QVariant(QStringLiteral("x")) << qulonglong(0);
    // Texts where the conversion each width must use and the obvious other one part ways.
    QTest::addRow("8-bit text -1") << 8 << QVariant(QStringLiteral("-1")) << qulonglong(0);
    QTest::addRow("8-bit text +17") << 8 << QVariant(QStringLiteral("+17")) << qulonglong(17);
    // The text is read as unsigned, which fails and gives 0. Reading it as a signed int and
    // narrowing would give 65535.
    QTest::addRow("16-bit text -1") << 16 << QVariant(QStringLiteral("-1")) << qulonglong(0);
    QTest::addRow("16-bit text 70000")
            << 16 << QVariant(QStringLiteral("70000")) << qulonglong(70000 - 65536);
    QTest::addRow("32-bit text -1") << 32 << QVariant(QStringLiteral("-1")) << qulonglong(0);
    // 4294967297 - 4294967296 = 1, so a text too large for 32 bits loses its upper bits instead of
    // failing.
    QTest::addRow("32-bit text 2^32+1, truncated as QVariant::toUInt() does")
            << 32 << QVariant(QStringLiteral("4294967297")) << qulonglong(1);
    // At this width the text is read as signed, the opposite of the narrower ones, so "-1"
    // succeeds and wraps.
    QTest::addRow("64-bit text -1")
            << 64 << QVariant(QStringLiteral("-1")) << std::numeric_limits<qulonglong>::max();
    // The counterpart of the row above: the number exceeds the signed 64-bit range, so the
    // conversion fails and gives 0.
    QTest::addRow("64-bit text 2^64-1")
            << 64 << QVariant(QStringLiteral("18446744073709551615")) << qulonglong(0);
}

void tst_KxReadResult::foreignValues()
{
    QFETCH(int, bits);
    QFETCH(QVariant, stored);
    QFETCH(qulonglong, expected);
    withNumberResult(bits, [&](auto result) {
        const KxReadResult::ResultType code = result.valueType();
        result.setVariantValue(stored);
        QCOMPARE(qulonglong(result.value()), expected);
        QCOMPARE(result.valueType(), code);
        // Even a failed conversion leaves the status at its defaults, so a 0 from value() does not
        // tell whether the stored value was a number.
        VERIFY_DEFAULT_STATUS(result);
    });
}

void tst_KxReadResult::bytesAndText()
{
    KxReadResultByteArray bytes;
    QVERIFY(bytes.value().isNull());
    bytes.setVariantValue(QStringLiteral("text"));
    QCOMPARE(bytes.value(), QByteArray("text"));
    // An address has no conversion to bytes, and value() then gives an empty array.
    bytes.setVariantValue(QVariant(PciAddress()));
    QVERIFY(bytes.value().isEmpty());

    // The length keeps the zero byte in the middle. None of this is valid UTF-8 as a whole, so it
    // comes back unchanged only if no text conversion takes place.
    const QByteArray invalidUtf8("\xff\x00\x80", 3);
    bytes.setVariantValue(invalidUtf8);
    QCOMPARE(bytes.value(), invalidUtf8);

    KxReadResultString text;
    QVERIFY(text.value().isNull());
    // Half of a surrogate pair has no UTF-8 form, so a detour through bytes would replace it.
    const QString loneSurrogate(QChar(0xd800));
    text.setVariantValue(loneSurrogate);
    QCOMPARE(text.value(), loneSurrogate);
    text.setVariantValue(QVariant(12u));
    QCOMPARE(text.value(), QStringLiteral("12"));
    text.setVariantValue(QVariant(PciAddress()));
    QVERIFY(text.value().isEmpty());
    QCOMPARE(text.valueType(), KxReadResult::TypeString);
}

void tst_KxReadResult::pciAddressFromOtherResults()
{
    const PciAddress address(1, 2, 3, 4);
    const KxReadResultPciAddress result(address);
    QCOMPARE(result.value(), address);
    const KxReadResultPciAddress copy(result);
    QCOMPARE(copy.value(), address);

    KxReadResultPciAddress carried;
    // The address survives being taken out as a QVariant and put into another result.
    carried.setVariantValue(result.variantValue());
    QCOMPARE(carried.value(), address);

    // Nothing but a stored PciAddress is read as one: even a text that looks like an address gives
    // the default address.
    for (const QVariant &foreign :
         {QVariant(42), QVariant(), QVariant(QStringLiteral("1:2:3.4"))}) {
        // Starting from a real address shows that the default read below comes from the foreign
        // value and is not simply what the object began with.
        KxReadResultPciAddress other(address);
        other.setVariantValue(foreign);
        QCOMPARE(other.value(), PciAddress());
        QCOMPARE(other.valueType(), KxReadResult::TypePciAddress);
    }
}

void tst_KxReadResult::setValueKeepsStatus_data()
{
    // The pairing is deliberately crossed: each result starts at its default and has to hold the
    // sample once the test has set it.
    addTypedRows(&TypedClass::makeDefault, &TypedClass::sampleStored);
}

void tst_KxReadResult::setValueKeepsStatus()
{
    QFETCH(std::shared_ptr<KxReadResult>, result);
    QFETCH(KxReadResult::ResultType, code);
    QFETCH(QVariant, stored);
    QFETCH(int, typed);
    // The failure is recorded before the value is set, so a setter that reset the status would be
    // caught.
    fail(*result);
    // The index comes from the same row as the result, which guarantees the class that setSample()
    // casts to.
    typedClasses[typed].setSample(*result);
    VERIFY_FAILED(*result);
    QCOMPARE(result->valueType(), code);
    QCOMPARE(result->variantValue().metaType(), stored.metaType());
    QCOMPARE(result->variantValue(), stored);
}

// The rows carry only an index, because checkCopies() builds its own objects.
void tst_KxReadResult::typedCopiesAndMoves_data()
{
    QTest::addColumn<int>("typed");
    int typed = 0;
    for (const TypedClass &c : typedClasses)
        QTest::addRow("%s", c.name) << typed++;
}

void tst_KxReadResult::typedCopiesAndMoves()
{
    QFETCH(int, typed);
    typedClasses[typed].checkCopies();
}

void tst_KxReadResult::destructionThroughBasePointers()
{
    // Declared outside the block because the destructors write to it as the block ends.
    int destroyed = 0;
    {
        // This pointer type is two levels above the class it owns, so deleting through it reaches
        // Tracked only if the destructor is virtual from KxStatusResult down.
        std::unique_ptr<KxStatusResult> status
                = std::make_unique<Tracked<KxReadResult16>>(&destroyed);
        static_cast<KxReadResult16 &>(*status).setValue(7);
        std::unique_ptr<KxReadResult> read
                = std::make_unique<Tracked<KxReadResultString>>(&destroyed);
        read->setVariantValue(QStringLiteral("released with its result"));
        std::unique_ptr<KxReadResult> base = std::make_unique<Tracked<KxReadResult>>(&destroyed);
    }
    // One for each owner: through KxStatusResult, through KxReadResult to a typed class, and
    // through KxReadResult to the base itself.
    QCOMPARE(destroyed, 3);
}

// A type of the caller's own that converts to unsigned int and to no wider number.
struct RegisterValue
{
    unsigned int raw;
};

void tst_KxReadResult::unsigned32FromCallersOwnType()
{
    // Flipping the low byte leaves a trace that the converter ran: 0x12345600 becomes 0x123456ff.
    const auto flipLowByte = [](const RegisterValue &value) { return value.raw ^ 0xffu; };
    // Registration lasts for the whole process and a second one for the same pair of types returns
    // false, so this test can register it only once per run.
    const bool registered = QMetaType::registerConverter<RegisterValue, unsigned int>(flipLowByte);
    QVERIFY(registered);
    KxReadResult32 result;
    result.setVariantValue(QVariant::fromValue(RegisterValue{0x12345600u}));
    // The converter leads to unsigned int alone. If value() asked the QVariant for a wider number,
    // it would find no conversion and give 0.
    QCOMPARE(result.value(), 0x123456ffu);
}

void tst_KxReadResult::debugOutput_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");

    const struct
    {
        KxReadResult::ResultType type;
        const char *written;
    } resultTypes[] = {
            {KxReadResult::TypeNone, "KxCommon::KxReadResult::TypeNone"},
            {KxReadResult::TypeByteArray, "KxCommon::KxReadResult::TypeByteArray"},
            {KxReadResult::TypePciAddress, "KxCommon::KxReadResult::TypePciAddress"},
            {KxReadResult::TypeString, "KxCommon::KxReadResult::TypeString"},
            {KxReadResult::TypeUInt8, "KxCommon::KxReadResult::TypeUInt8"},
            {KxReadResult::TypeUInt16, "KxCommon::KxReadResult::TypeUInt16"},
            {KxReadResult::TypeUInt32, "KxCommon::KxReadResult::TypeUInt32"},
            {KxReadResult::TypeUInt64, "KxCommon::KxReadResult::TypeUInt64"},
    };
    // The row name is the part after the prefix. sizeof counts the terminating zero, hence the -
    // 1: 25 - 1 = 24 characters are skipped, leaving "TypeNone" and so on.
    for (const auto &row : resultTypes)
        addDebugRow(row.written + sizeof("KxCommon::KxReadResult::") - 1, row.type, row.written);
    // A number without an enumerator is written as the enum's name with the number in parentheses.
    addDebugRow("number that names no value type", static_cast<KxReadResult::ResultType>(9),
                "KxCommon::KxReadResult::ResultType(9)");

    // The last parenthesis closes the one opened after KxReadResult, so the starts passed to
    // withStatus() close only their QVariant.
    const char *okStatus = "error: false, type: NoError, message: \"\")";
    // Returns a temporary array. The pointer from constData() is valid only until the end of the
    // statement that calls this, so it may be passed on there but not kept.
    const auto withStatus = [](const char *start, const char *status) {
        return QByteArray(start) + ", " + status;
    };
    // 0xab is 171, shown as an int because that is how the narrow classes store it.
    addDebugRow("8-bit result", KxReadResult8(0xab),
                withStatus("KxCommon::KxReadResult(TypeUInt8, QVariant(int, 171)", okStatus)
                        .constData());
    addDebugRow("16-bit result", KxReadResult16(0x8086),
                withStatus("KxCommon::KxReadResult(TypeUInt16, QVariant(int, 32902)", okStatus)
                        .constData());
    addDebugRow(
            "32-bit result", KxReadResult32(0xdeadbeefU),
            withStatus("KxCommon::KxReadResult(TypeUInt32, QVariant(uint, 3735928559)", okStatus)
                    .constData());
    addDebugRow(
            "64-bit result", KxReadResult64(0x123456789abcdefULL),
            withStatus("KxCommon::KxReadResult(TypeUInt64, QVariant(qulonglong, 81985529216486895)",
                       okStatus)
                    .constData());
    addDebugRow("byte array result", KxReadResultByteArray(QByteArrayLiteral("ab")),
                withStatus("KxCommon::KxReadResult(TypeByteArray, QVariant(QByteArray, \"ab\")",
                           okStatus)
                        .constData());
    addDebugRow(
            "string result", KxReadResultString(QStringLiteral("text")),
            withStatus("KxCommon::KxReadResult(TypeString, QVariant(QString, \"text\")", okStatus)
                    .constData());
    // For an address the QVariant shows its type name and no value.
    addDebugRow("address result: the address has no text form",
                KxReadResultPciAddress(PciAddress(1, 2, 3, 4)),
                withStatus("KxCommon::KxReadResult(TypePciAddress, QVariant(KxCommon::PciAddress)",
                           okStatus)
                        .constData());
    // Combines an unknown tag, an invalid QVariant and a status off its defaults. Inside a result
    // the tag is written without the class prefix that it has on its own.
    KxReadResult failed(QVariant(), static_cast<KxReadResult::ResultType>(99));
    failed.setError(true);
    failed.setErrorType(KxStatusResult::IoError);
    failed.setErrorMessage(QStringLiteral("bus error"));
    addDebugRow(
            "failed read of an unknown type", failed,
            "KxCommon::KxReadResult(ResultType(99), QVariant(Invalid), error: true, type: IoError, "
            "message: \"bus error\")");
}

void tst_KxReadResult::debugOutput()
{
    QFETCH(QString, written);
    QFETCH(QString, expected);
    QCOMPARE(written, expected);
}

void tst_KxReadResult::virtualTableOrder()
{
    KXCOMMON_SKIP_UNLESS_VTABLE_LAYOUT_KNOWN();
    QCOMPARE(vtableSlot(&KxReadResult::setVariantValue), 2);
    QCOMPARE(vtableSlot(&KxReadResult::variantValue), 3);
    QCOMPARE(vtableSlot(&KxReadResult::valueType), 4);
    QCOMPARE(vtableSlot(&KxReadResult8::value), -1);
    QCOMPARE(vtableSlot(&KxReadResult8::setValue), -1);
    static_assert(sizeof(KxReadResult8) == sizeof(KxReadResult));
    static_assert(sizeof(KxReadResultPciAddress) == sizeof(KxReadResult));
}

// These tests need no application object. The include that follows brings in the meta-object code
// for the test class, which is required because the class is declared in a .cpp file.
QTEST_APPLESS_MAIN(tst_KxReadResult)
#include "tst_kxreadresult.moc"
