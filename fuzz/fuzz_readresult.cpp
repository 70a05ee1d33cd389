// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// A QVariant of a kind the fuzzer picks, fed to every typed read result.
//
// Input: the first byte picks the kind (int, uint, qlonglong, qulonglong, double, bool, QString,
// QByteArray, PciAddress, null); the rest is the value's bytes.
#include <KxCommon/kxreadresult.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace KxCommon;

namespace {

void check(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "mismatch: %s\n", what);
    std::abort();
}

// QVariant equality, except that a NaN equals itself: a copy must carry it along all the same.
bool sameValue(const QVariant &a, const QVariant &b)
{
    const QMetaType doubleType = QMetaType::fromType<double>();
    if (a.metaType() == doubleType && b.metaType() == doubleType)
        return a == b || (std::isnan(a.toDouble()) && std::isnan(b.toDouble()));
    return a == b;
}

template<typename T>
T read(const std::uint8_t *data, std::size_t size)
{
    T value{};
    std::memcpy(&value, data, size < sizeof(T) ? size : sizeof(T));
    return value;
}

QVariant variantFrom(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return QVariant();
    const std::uint8_t kind = data[0] % 10;
    ++data;
    --size;
    switch (kind) {
    case 0:
        return QVariant(read<int>(data, size));
    case 1:
        return QVariant(read<unsigned int>(data, size));
    case 2:
        return QVariant(read<qlonglong>(data, size));
    case 3:
        return QVariant(read<qulonglong>(data, size));
    case 4:
        return QVariant(read<double>(data, size));
    case 5:
        return QVariant(size > 0 && (data[0] & 1));
    case 6:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    case 7:
        return QVariant(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    case 8: {
        const std::uint8_t b[5]
                = {size > 0 ? data[0] : std::uint8_t(0), size > 1 ? data[1] : std::uint8_t(0),
                   size > 2 ? data[2] : std::uint8_t(0), size > 3 ? data[3] : std::uint8_t(0),
                   size > 4 ? data[4] : std::uint8_t(0)};
        return PciAddress(quint16(b[0] | b[1] << 8), b[2], b[3], b[4]);
    }
    default:
        return QVariant();
    }
}

// value() of each class against the conversion its documentation promises, then copies,
// moves and assignments through the base, which must carry status, value and tag along.
template<typename Result, typename Expected>
void exercise(const QVariant &variant, Expected expected)
{
    Result result;
    result.setError(true);
    result.setErrorMessage(QStringLiteral("kept"));
    const KxReadResult::ResultType code = result.valueType();
    result.setVariantValue(variant);
    check(result.value() == expected(variant), "value() against its conversion rule");
    check(result.valueType() == code, "setVariantValue changed the value type");

    Result copy(result);
    Result moved(std::move(copy));
    check(copy.value() == result.value() && moved.value() == result.value(), "copies");
    Result assigned;
    assigned = std::move(moved);
    check(assigned.value() == result.value() && assigned.isError(), "assignment");

    KxReadResult32 other(12345u);
    KxReadResult &base = other;
    base = result;
    check(other.valueType() == code && sameValue(other.variantValue(), result.variantValue())
                  && other.errorMessage() == QStringLiteral("kept"),
          "assignment through the base");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QVariant variant = variantFrom(data, size);
    exercise<KxReadResult8>(variant, [](const QVariant &v) { return quint8(v.toUInt()); });
    exercise<KxReadResult16>(variant, [](const QVariant &v) { return quint16(v.toUInt()); });
    exercise<KxReadResult32>(variant, [](const QVariant &v) { return v.toUInt(); });
    exercise<KxReadResult64>(variant, [](const QVariant &v) { return qulonglong(v.toLongLong()); });
    exercise<KxReadResultByteArray>(variant, [](const QVariant &v) { return v.toByteArray(); });
    exercise<KxReadResultString>(variant, [](const QVariant &v) { return v.toString(); });
    exercise<KxReadResultPciAddress>(variant,
                                     [](const QVariant &v) { return v.value<PciAddress>(); });
    return 0;
}
