// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// kxcommon-pcilist: lists the PCI functions of a sysfs device folder the way `lspci -n` does.
//
// Each function's configuration header is read the way a component of the suite reads a device:
// into typed read results, whose status says what went wrong and where. A function that cannot
// be read is reported on stderr and left out; the listing goes on, and the exit status is 1.
#include <KxCommon/kxcommonlib_version.h>
#include <KxCommon/kxreadresult.h>
#include <KxCommon/kxstatusresult.h>
#include <KxCommon/kxversion.h>
#include <KxCommon/pciaddress.h>

#include <QtCore/qcommandlineparser.h>
#include <QtCore/qcoreapplication.h>
#include <QtCore/qdebug.h>
#include <QtCore/qdir.h>
#include <QtCore/qendian.h>
#include <QtCore/qfile.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qtextstream.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace KxCommon;

namespace {

// Every function's configuration space starts with this standard header; lspci needs all of it.
constexpr qsizetype ConfigHeaderSize = 64;
constexpr int VendorIdOffset = 0;
constexpr int DeviceIdOffset = 2;
constexpr int RevisionOffset = 8;
constexpr int ClassCodeOffset = 9;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// An enumerator as QDebug names it, e.g. KxCommon::KxStatusResult::NotFoundError.
template<typename Enum>
QString nameOf(Enum value)
{
    QString text;
    QDebug(&text).nospace().noquote() << value;
    return text;
}

std::optional<unsigned int> hexNumber(QStringView digits)
{
    unsigned int number = 0;
    for (const QChar digit : digits) {
        const char16_t unit = digit.unicode();
        unsigned int value = 0;
        if (unit >= u'0' && unit <= u'9')
            value = unit - u'0';
        else if (unit >= u'a' && unit <= u'f')
            value = unit - u'a' + 10;
        else if (unit >= u'A' && unit <= u'F')
            value = unit - u'A' + 10;
        else
            return std::nullopt;
        number = number * 16 + value;
    }
    return number;
}

// The address a sysfs folder name such as "0000:00:1f.3" gives: segment (domain), bus, device
// and function in hex. The library has no text form for addresses, so a reader parses its own.
std::optional<PciAddress> parseFunctionName(const QString &name)
{
    if (name.size() != 12 || name.at(4) != u':' || name.at(7) != u':' || name.at(10) != u'.')
        return std::nullopt;
    const QStringView text(name);
    const auto segment = hexNumber(text.mid(0, 4));
    const auto bus = hexNumber(text.mid(5, 2));
    const auto device = hexNumber(text.mid(8, 2));
    const auto function = hexNumber(text.mid(11, 1));
    if (!segment || !bus || !device || !function || *device > 0x1f || *function > 7)
        return std::nullopt;
    return PciAddress(static_cast<unsigned short>(*segment), static_cast<unsigned char>(*bus),
                      static_cast<unsigned char>(*device), static_cast<unsigned char>(*function));
}

// The configuration header of one function, read once from its `config` file. Every field read
// from it is a typed read result that carries the status of that read.
class ConfigHeader
{
public:
    explicit ConfigHeader(const QString &path) : m_bytes(read(path)) { }

    KxReadResult8 read8(int offset) const { return field<KxReadResult8>(offset, 1); }
    KxReadResult16 read16(int offset) const { return field<KxReadResult16>(offset, 2); }
    KxReadResult32 read24(int offset) const { return field<KxReadResult32>(offset, 3); }

private:
    static KxReadResultByteArray failed(KxStatusResult::ErrorType type, const QString &message)
    {
        KxReadResultByteArray result;
        result.setError(true);
        result.setErrorType(type);
        result.setErrorMessage(message);
        return result;
    }

    static KxReadResultByteArray read(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            const QFileInfo info(path);
            const auto type = !info.exists() ? KxStatusResult::NotFoundError
                    : !info.isReadable()     ? KxStatusResult::AccessDeniedError
                                             : KxStatusResult::IoError;
            return failed(type, QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
        }
        const QByteArray bytes = file.read(ConfigHeaderSize);
        if (bytes.size() < ConfigHeaderSize) {
            return failed(KxStatusResult::IoError,
                          QStringLiteral("%1 holds %2 of the %3 bytes of a configuration header")
                                  .arg(path)
                                  .arg(bytes.size())
                                  .arg(ConfigHeaderSize));
        }
        return KxReadResultByteArray(bytes);
    }

    // The little-endian number of `size` bytes at `offset`, or the header's failed status.
    template<typename Result>
    Result field(int offset, int size) const
    {
        Result result;
        if (m_bytes.isError()) {
            static_cast<KxStatusResult &>(result) = m_bytes;
            return result;
        }
        const QByteArray bytes = m_bytes.value();
        unsigned int number = 0;
        for (int i = size - 1; i >= 0; --i)
            number = number << 8 | static_cast<unsigned char>(bytes.at(offset + i));
        result.setValue(static_cast<decltype(result.value())>(number));
        return result;
    }

    KxReadResultByteArray m_bytes;
};

struct Function
{
    PciAddress address;
    KxReadResult16 vendorId;
    KxReadResult16 deviceId;
    KxReadResult8 revision;
    KxReadResult32 classCode;
};

QString functionName(const PciAddress &address, bool withDomain)
{
    const QString slot = QString::asprintf("%02x:%02x.%x", address.bus(), address.device(),
                                           address.function());
    return withDomain ? QString::asprintf("%04x:", address.segment()) + slot : slot;
}

// One line of `lspci -n`: slot, base class and subclass, vendor and device ids, revision.
QString lspciLine(const Function &function, bool withDomain)
{
    QString line = functionName(function.address, withDomain)
            + QString::asprintf(" %04x: %04x:%04x", function.classCode.value() >> 8,
                                function.vendorId.value(), function.deviceId.value());
    if (function.revision.value() != 0)
        line += QString::asprintf(" (rev %02x)", function.revision.value());
    return line;
}

void report(const QString &what, const KxStatusResult &status)
{
    err() << QCoreApplication::applicationName() << ": " << what << ": "
          << nameOf(status.errorType()) << ": " << status.errorMessage() << Qt::endl;
}

// The first failed read of a function, or nullptr.
const KxReadResult *firstFailure(const Function &function)
{
    for (const KxReadResult *read : {static_cast<const KxReadResult *>(&function.vendorId),
                                     static_cast<const KxReadResult *>(&function.deviceId),
                                     static_cast<const KxReadResult *>(&function.revision),
                                     static_cast<const KxReadResult *>(&function.classCode)}) {
        if (read->isError())
            return read;
    }
    return nullptr;
}

CompletionResultBase listFunctions(const QString &folder, bool alwaysWithDomain, bool verbose)
{
    const QDir devices(folder);
    if (!devices.exists()) {
        return CompletionResultBase(false, false, QStringLiteral("%1: no such folder").arg(folder));
    }
    // Unsorted: the order is the address order, which only PciAddress knows.
    const QStringList names = devices.entryList(
            QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);

    ProgressArgs progress(0, static_cast<int>(names.size()), 0,
                          QStringLiteral("reading configuration headers"));
    std::vector<Function> functions;
    int failures = 0;
    for (const QString &name : names) {
        progress.step();
        if (verbose) {
            err() << QCoreApplication::applicationName() << ": " << progress.message() << ' '
                  << progress.current() << " of " << progress.max() << ": " << name << Qt::endl;
        }
        const std::optional<PciAddress> address = parseFunctionName(name);
        if (!address) {
            err() << QCoreApplication::applicationName() << ": " << name
                  << ": not a PCI function name (DDDD:BB:DD.F)" << Qt::endl;
            ++failures;
            continue;
        }
        const ConfigHeader header(devices.filePath(name + QStringLiteral("/config")));
        Function function{*address, header.read16(VendorIdOffset), header.read16(DeviceIdOffset),
                          header.read8(RevisionOffset), header.read24(ClassCodeOffset)};
        if (const KxReadResult *failure = firstFailure(function)) {
            report(name, *failure);
            ++failures;
            continue;
        }
        functions.push_back(function);
    }

    std::sort(functions.begin(), functions.end(),
              [](const Function &a, const Function &b) { return a.address < b.address; });
    const bool withDomain = alwaysWithDomain
            || std::any_of(functions.begin(), functions.end(),
                           [](const Function &f) { return f.address.segment() != 0; });
    for (const Function &function : functions)
        out() << lspciLine(function, withDomain) << '\n';
    out().flush();

    const QString summary = QStringLiteral("listed %1 of %2 entries of %3")
                                    .arg(functions.size())
                                    .arg(names.size())
                                    .arg(folder);
    if (failures != 0) {
        return CompletionResultBase(
                false, false, summary + QStringLiteral("; %1 could not be read").arg(failures));
    }
    return CompletionResultBase(false, true, summary);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kxcommon-pcilist"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KXCOMMONLIB_VERSION_STRING)
                                            + QStringLiteral(" (KxCommonLib revision ")
                                            + KxVersion::GitRevision() + u')');

    QCommandLineParser parser;
    parser.setApplicationDescription(
            QStringLiteral("Lists the PCI functions of a sysfs device folder as `lspci -n` does."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption sysfs(QStringLiteral("sysfs"),
                                   QStringLiteral("The device folder to read, one folder per "
                                                  "function named DDDD:BB:DD.F."),
                                   QStringLiteral("dir"), QStringLiteral("/sys/bus/pci/devices"));
    const QCommandLineOption domains(QStringList{QStringLiteral("D"), QStringLiteral("domains")},
                                     QStringLiteral("Show the domain of every function."));
    const QCommandLineOption verbose(QStringList{QStringLiteral("verbose")},
                                     QStringLiteral("Report each entry read and the outcome."));
    parser.addOptions({sysfs, domains, verbose});
    parser.process(app);

    const CompletionResultBase completion
            = listFunctions(parser.value(sysfs), parser.isSet(domains), parser.isSet(verbose));
    if (!completion.succeeded() || parser.isSet(verbose))
        err() << QCoreApplication::applicationName() << ": " << completion.errorMessage()
              << Qt::endl;
    return completion.succeeded() ? 0 : 1;
}
