// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// What docs/callers.md tells a caller of C++20 ranges, member pointers, QVariant conversions and
// JSON, with the guide's own lines: each result is printed and checked, and a statement that no
// longer holds is named and ends in exit 1.
#include <KxCommon/KxReadResult64>
#include <KxCommon/KxReadResultByteArray>
#include <KxCommon/KxVersion>
#include <KxCommon/PciAddress>

#include <QtCore/qjsonarray.h>
#include <QtCore/qjsondocument.h>
#include <QtCore/qjsonvalue.h>
#include <QtCore/qmetatype.h>
#include <QtCore/qstringlist.h>
#include <QtCore/qvariant.h>

#include <algorithm>
#include <concepts>
#include <cstdio>
#include <functional>
#include <iterator>
#include <vector>

using KxCommon::KxReadResult64;
using KxCommon::KxReadResultByteArray;
using KxCommon::KxVersion;
using KxCommon::PciAddress;

namespace {

// Raised by check() and read once at the end of main(), where it decides the exit code.
int failures = 0;

// A failed statement is printed and counted but does not stop the run, so one run names all those
// that fail.
void check(bool holds, const char *statement)
{
    std::printf("%s: %s\n", holds ? "holds" : "FAILED", statement);
    if (!holds)
        ++failures;
}

void show(const char *what, const QString &value)
{
    std::printf("  %s: %s\n", what, qUtf8Printable(value));
}

// Writes the bytes as they are, without decoding, up to the first zero byte.
void show(const char *what, const QByteArray &value)
{
    std::printf("  %s: %s\n", what, value.constData());
}

// Segment, bus and device are zero-padded hexadecimal, the function is a plain number: segment 0,
// bus 0, device 0x1f, function 3 gives "0000:00:1f.3".
QString addressText(const PciAddress &address)
{
    return QStringLiteral("%1:%2:%3.%4")
            .arg(uint(address.segment()), 4, 16, QLatin1Char('0'))
            .arg(uint(address.bus()), 2, 16, QLatin1Char('0'))
            .arg(uint(address.device()), 2, 16, QLatin1Char('0'))
            .arg(uint(address.function()));
}

QString addressesText(const std::vector<PciAddress> &addresses)
{
    QStringList texts;
    std::ranges::transform(addresses, std::back_inserter(texts), addressText);
    return texts.join(u' ');
}

// Both accessors of each name exist, non-const (exported) and const (inline): a cast picks one.
constexpr auto constMajorRevision
        = static_cast<unsigned int (KxVersion::*)() const>(&KxVersion::majorRevision);
constexpr auto constToString = static_cast<QString (KxVersion::*)() const>(&KxVersion::toString);

// Keeps the order of the input, so comparing the result with a list of texts checks the order of
// the versions too. The elements are const here, which is why the pointer to the const toString()
// is needed.
QStringList versionTexts(const std::vector<KxVersion> &versions)
{
    QStringList texts;
    std::ranges::transform(versions, std::back_inserter(texts), std::mem_fn(constToString));
    return texts;
}

// Wraps the value in an array because a QJsonDocument holds an array or an object at its top
// level, not a bare value. The expected texts below therefore carry brackets: the number 5 comes
// out as [5].
QByteArray compactJson(const QJsonValue &value)
{
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
}

// Each release of clang-format lays requires expressions out its own way.
// clang-format off
template<typename Range>
concept SortableByItsOwnOrder = requires(Range &range)
{
    // Nothing is sorted here: a requires expression only asks whether the call would compile. An
    // unsuitable range makes the concept false instead of breaking the build, so the
    // static_asserts below can state that a call is rejected.
    std::ranges::sort(range);
};
template<typename Range>
concept SortableByOperatorLess = requires(Range &range)
{
    // std::less<> calls operator< on the elements and asks for no other ordering operator.
    std::ranges::sort(range, std::less<>{});
};
template<typename Range>
concept ProjectableByMajorRevisionName = requires(Range &range)
{
    // The empty braces keep the default comparator, which then compares the projected numbers, not
    // the elements.
    std::ranges::sort(range, {}, &std::ranges::range_value_t<Range>::majorRevision);
};
template<typename Range>
concept ProjectableByBuildName = requires(Range &range)
{
    std::ranges::sort(range, {}, &std::ranges::range_value_t<Range>::build);
};
// clang-format on

// ranges::less, the default comparator, needs <, >, <= and >=; an address has only < and ==.
static_assert(!std::totally_ordered<PciAddress>);
// Together with the assertion above, this shows that equality is present and that it is the
// ordering operators that fall short.
static_assert(std::equality_comparable<PciAddress>);
static_assert(!SortableByItsOwnOrder<std::vector<PciAddress>>);
static_assert(SortableByOperatorLess<std::vector<PciAddress>>);
static_assert(std::totally_ordered<KxVersion> && SortableByItsOwnOrder<std::vector<KxVersion>>);
// A name with two overloads deduces no projection type; build() has one and does.
static_assert(!ProjectableByMajorRevisionName<std::vector<KxVersion>>);
static_assert(ProjectableByBuildName<std::vector<KxVersion>>);

void addressesInRanges()
{
    std::printf("a) PciAddress in std::ranges\n");
    // The rows make each field decide at least once: segment 1 with zeros elsewhere must come
    // after bus 0x3a, bus 0x3a with device 0 after device 0x1f, and the two 0x1f rows differ in
    // the function alone. In the key of operator<, the first two are 0x1000000 and 0x3a0000.
    std::vector<PciAddress> addresses = {{0x0001, 0x00, 0x00, 0},
                                         {0x0000, 0x3a, 0x00, 0},
                                         {0x0000, 0x00, 0x1f, 3},
                                         {0x0000, 0x00, 0x1f, 0},
                                         {0x0000, 0x00, 0x02, 0}};
    const std::vector<PciAddress> bySegmentBusDeviceFunction = {{0x0000, 0x00, 0x02, 0},
                                                                {0x0000, 0x00, 0x1f, 0},
                                                                {0x0000, 0x00, 0x1f, 3},
                                                                {0x0000, 0x3a, 0x00, 0},
                                                                {0x0001, 0x00, 0x00, 0}};
    std::ranges::sort(addresses, std::less<>{});
    show("ranges::sort(addresses, std::less<>{})", addressesText(addresses));
    check(addresses == bySegmentBusDeviceFunction,
          "ranges::sort with std::less<> orders addresses by segment, bus, device, function");
    // max() returns a copy of the element, and the range must not be empty. It looks at all
    // elements, so it does not rely on the sort above.
    const PciAddress highest = std::ranges::max(addresses, std::less<>{});
    show("ranges::max(addresses, std::less<>{})", addressText(highest));
    check(highest == PciAddress(0x0001, 0x00, 0x00, 0),
          "ranges::max with std::less<> gives the highest segment first");
    std::printf("static_assert: std::totally_ordered<PciAddress> is false, so "
                "ranges::sort(addresses) without a comparator does not compile\n");
}

void versionsByMemberPointers()
{
    std::printf("b) KxVersion projections and member pointers\n");
    const auto version = [](const char16_t *text) { return KxVersion(QString::fromUtf16(text)); };
    const std::vector<KxVersion> unsorted
            = {version(u"3.0"), version(u"10.1"), version(u"1.10.0.RC1"), version(u"2.5.1")};
    const QStringList byMajorNumber = {QStringLiteral("1.10.0.RC1"), QStringLiteral("2.5.1.0"),
                                       QStringLiteral("3.0.0.0"), QStringLiteral("10.1.0.0")};

    std::vector<KxVersion> versions = unsorted;
    std::ranges::sort(versions, {}, [](const KxVersion &v) { return v.majorRevision(); });
    show("ranges::sort(versions, {}, lambda)", versionTexts(versions).join(u' '));
    check(versionTexts(versions) == byMajorNumber,
          "a lambda projection sorts by majorRevision() as a number (10 after 3)");

    // Starts again from the unsorted list; otherwise the second sort would get a sorted one and
    // pass without doing anything.
    versions = unsorted;
    std::ranges::sort(versions, {},
                      static_cast<unsigned int (KxVersion::*)() const>(&KxVersion::majorRevision));
    show("ranges::sort(versions, {}, static_cast<unsigned int (KxVersion::*)() const>(...))",
         versionTexts(versions).join(u' '));
    check(versionTexts(versions) == byMajorNumber,
          "the static_cast member pointer sorts as the lambda does");

    // The projection is used for comparing only: max() returns the whole version with the highest
    // major number, not the number. The list is const, so the pointer must name the const
    // accessor.
    const KxVersion newest = std::ranges::max(unsorted, {}, constMajorRevision);
    show("ranges::max(const versions, {}, const member pointer)", newest.toString());
    check(newest.toString() == QStringLiteral("10.1.0.0"),
          "the const member pointer projects a const range");

    show("std::mem_fn(static_cast<QString (KxVersion::*)() const>(&KxVersion::toString))",
         versionTexts(unsorted).join(u' '));
    // The expected texts stand in the order of the unsorted list, since no sort touched it.
    check(versionTexts(unsorted)
                  == QStringList({QStringLiteral("3.0.0.0"), QStringLiteral("10.1.0.0"),
                                  QStringLiteral("1.10.0.RC1"), QStringLiteral("2.5.1.0")}),
          "std::mem_fn of the const toString() gives each version's text");
}

// The order of steps matters: converters are registered for the whole process, so the checks of
// the unregistered state must come before the registration. A second call in the same process
// would fail them.
void versionsInVariantsAndJson()
{
    std::printf("c) KxVersion in QVariant and JSON\n");
    const QString firmwareText = QStringLiteral("1.2.3.RC1");
    // Built once, before registration, and used in both halves. The later checks thus show that a
    // converter also serves variants that already exist, because it is looked up when a conversion
    // is asked for.
    const QVariant held = QVariant::fromValue(KxVersion(firmwareText));
    const QVariantMap device = {{QStringLiteral("firmware"), held}};
    // Serialises the map anew at each call, so the same map gives null before registration and the
    // text after it.
    const auto deviceJson = [&device] {
        return QJsonDocument::fromVariant(device).toJson(QJsonDocument::Compact);
    };

    show("before registration, toString()", held.toString());
    show("before registration, QJsonValue::fromVariant()",
         QString::fromUtf8(compactJson(QJsonValue::fromVariant(held))));
    show("before registration, QVariantMap in JSON", deviceJson());
    check(held.toString().isEmpty() && !held.canConvert<QString>(),
          "unregistered, QVariant::fromValue(version).toString() is empty");
    check(QJsonValue::fromVariant(held).isNull(),
          "unregistered, QJsonValue::fromVariant(QVariant::fromValue(version)) is null");
    check(deviceJson() == QByteArrayLiteral("{\"firmware\":null}"),
          "unregistered, {\"firmware\": version} is {\"firmware\":null}");
    check(!QVariant(firmwareText).canConvert<KxVersion>()
                  && QVariant(firmwareText).value<KxVersion>().toString()
                          == QStringLiteral("0.0.0.0"),
          "unregistered, a QString's value<KxVersion>() is 0.0.0.0");

    // The member-pointer overload of registerConverter() takes a const member function, so
    // &KxVersion::toString resolves to the const overload without a cast. The constructor from
    // QString is explicit: the way back takes a function.
    QMetaType::registerConverter<KxVersion, QString>(&KxVersion::toString);
    // Each direction is registered on its own; the converter to QString does not provide this one.
    QMetaType::registerConverter<QString, KxVersion>(
            [](const QString &text) { return KxVersion(text); });
    check(QMetaType::hasRegisteredConverterFunction<KxVersion, QString>()
                  && QMetaType::hasRegisteredConverterFunction<QString, KxVersion>(),
          "both converters register");

    show("after registration, toString()", held.toString());
    show("after registration, QJsonValue::fromVariant()",
         QString::fromUtf8(compactJson(QJsonValue::fromVariant(held))));
    show("after registration, QVariantMap in JSON", deviceJson());
    check(held.toString() == firmwareText, "registered, toString() gives the version's text");
    check(QJsonValue::fromVariant(held) == QJsonValue(firmwareText),
          "registered, QJsonValue::fromVariant() gives the text as a JSON string");
    check(deviceJson() == QByteArrayLiteral("{\"firmware\":\"1.2.3.RC1\"}"),
          "registered, {\"firmware\": version} is {\"firmware\":\"1.2.3.RC1\"}");
    const KxVersion fromValue = QVariant(firmwareText).value<KxVersion>();
    show("QVariant(text).value<KxVersion>()", fromValue.toString());
    check(fromValue.toString() == firmwareText,
          "registered, QVariant(text).value<KxVersion>() gives the version, revision's case kept");
    // Unlike value(), which leaves its variant alone, convert() changes the variant in place. The
    // check therefore covers the returned flag, the new type and the content.
    QVariant converted(firmwareText);
    const bool convertSucceeded = converted.convert(QMetaType::fromType<KxVersion>());
    check(convertSucceeded && converted.metaType() == QMetaType::fromType<KxVersion>()
                  && converted.value<KxVersion>().toString() == firmwareText,
          "registered, convert() turns the QString variant into the version");
}

void readResultsInJson()
{
    std::printf("c) read results in JSON\n");
    // 2^53+1 is the smallest positive integer a double cannot hold. It lies halfway between 2^53
    // and 2^53+2, and the tie goes to the even significand, 2^53.
    const KxReadResult64 aboveDoublePrecision((1ULL << 53) + 1);
    const QJsonValue precise = QJsonValue::fromVariant(aboveDoublePrecision.variantValue());
    show("2^53+1: QJsonValue::toDouble()", QString::number(precise.toDouble(), 'f', 0));
    show("2^53+1: QJsonValue::toInteger()", QString::number(precise.toInteger()));
    show("2^53+1: JSON text", compactJson(precise));
    // QJsonValue has one type for numbers, so isDouble() is true even while the value is kept as
    // an integer.
    check(precise.isDouble(), "2^53+1 becomes a JSON number, QJsonValue::Double");
    check(precise.toDouble() == 9007199254740992.0, "2^53+1: toDouble() rounds it to 2^53");
    check(precise.toInteger() == 9007199254740993LL
                  && compactJson(precise) == QByteArrayLiteral("[9007199254740993]"),
          "2^53+1: below 2^63 Qt keeps the integer, so toInteger() and the JSON text are exact");

    // All 64 bits set, 18446744073709551615. It does not fit a signed 64-bit integer, so the exact
    // path of the previous value is closed to it.
    const KxReadResult64 aboveInt64(~0ULL);
    const QJsonValue rounded = QJsonValue::fromVariant(aboveInt64.variantValue());
    show("2^64-1: QJsonValue::toDouble()", QString::number(rounded.toDouble(), 'f', 0));
    show("2^64-1: JSON text", compactJson(rounded));
    // The text has the shortest digits that read back as the same double, then zeros, so it ends
    // in 552000 where 2^64 itself ends in 551616.
    check(rounded.toDouble() == 18446744073709551616.0
                  && compactJson(rounded) == QByteArrayLiteral("[18446744073709552000]"),
          "2^64-1, above 2^63-1, is held as a double and written rounded to 2^64");

    // 0xff is never UTF-8, 0xe9 starts a sequence that "a" breaks, c3 a9 is e acute.
    const KxReadResultByteArray bytes(QByteArray::fromHex("ffe961c3a9"));
    const QJsonValue text = QJsonValue::fromVariant(bytes.variantValue());
    show("bytes ff e9 61 c3 a9: JSON text", compactJson(text));
    // The hex form shows the exact bytes even where the terminal cannot display the characters.
    // Each U+FFFD is written as ef bf bd, so the five input bytes become nine between the quotes.
    show("bytes ff e9 61 c3 a9: JSON text in hex", compactJson(text).toHex(' '));
    check(text.toString() == QStringLiteral("\uFFFD\uFFFDa\u00E9"),
          "a byte array is read as UTF-8: 0xff and the lone 0xe9 each become U+FFFD");
    check(compactJson(text) == QStringLiteral("[\"\uFFFD\uFFFDa\u00E9\"]").toUtf8(),
          "the JSON text holds U+FFFD twice: the bytes 0xff and 0xe9 are lost");
}

} // namespace

// Runs all groups even after a failure. They share only the failure count, and the converters
// registered in the third are not used by the others.
int main()
{
    addressesInRanges();
    versionsByMemberPointers();
    versionsInVariantsAndJson();
    readResultsInJson();
    if (failures != 0) {
        std::printf("%d statements no longer hold\n", failures);
        return 1;
    }
    std::printf("every statement holds\n");
    return 0;
}
