// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// kxcommon-pcilist: lists the PCI functions of a sysfs device folder the way `lspci -n` does.
//
// Each function's configuration header is read the way a component of the suite reads a device:
// into typed read results, whose status says what went wrong and where. A function that cannot
// be read is reported on stderr and left out; the listing goes on, and the exit status is 1.
#include <KxCommon/kxcommonlib_version.h>
#include <KxCommon/CompletionResultBase>
#include <KxCommon/KxReadResult16>
#include <KxCommon/KxReadResult32>
#include <KxCommon/KxReadResult8>
#include <KxCommon/KxReadResultByteArray>
#include <KxCommon/KxStatusResult>
#include <KxCommon/KxVersion>
#include <KxCommon/PciAddress>

#include "commandline.h"

#include <QtCore/qcommandlineparser.h>
#include <QtCore/qcoreapplication.h>
#include <QtCore/qdebug.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace KxCommon;

namespace {

// Every function's configuration space starts with this standard header: lspci lists no function
// whose config file is shorter. The listing uses two of its 32-bit words: the vendor and device
// ids, and the revision with the class code.
constexpr qsizetype ConfigHeaderSize = 64;
constexpr qsizetype ListedSize = 12;
constexpr qsizetype WordSize = 4;
constexpr int VendorIdOffset = 0;
constexpr int DeviceIdOffset = 2;
constexpr int RevisionOffset = 8;
constexpr int ClassCodeOffset = 9;
constexpr char DefaultSysfs[] = "/sys/bus/pci/devices";

// Reports a message on stderr. Its file and folder names are the machine's and reach the
// terminal that shows them: each is put in as shownPath() escapes it.
using commandline::report;
using commandline::shownPath;

// An enumerator as QDebug names it, e.g. KxCommon::KxStatusResult::NotFoundError.
template<typename Enum>
QString nameOf(Enum value)
{
    QString text;
    QDebug(&text).nospace().noquote() << value;
    return text;
}

// The number that 1 to 8 hex digits give, or nothing.
std::optional<quint32> hexNumber(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    quint32 number = 0;
    for (const QChar digit : digits) {
        const char16_t unit = digit.unicode();
        quint32 value = 0;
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

// What a sysfs folder name such as "0000:00:1f.3" gives: the address, or why there is none.
struct ParsedName
{
    std::optional<PciAddress> address;
    QString problem;
};

// The folder name is domain:bus:device.function in hex. The kernel writes the domain with at
// least four digits, and with more where it numbers domains from 10000 (as behind a volume
// management controller); the library has no text form for addresses, so a reader parses its own.
ParsedName parseFunctionName(const QString &name)
{
    const QStringView text(name);
    const qsizetype domainDigits = text.size() - 8;
    if (domainDigits < 4 || text.at(domainDigits) != u':' || text.at(domainDigits + 3) != u':'
        || text.at(domainDigits + 6) != u'.') {
        return {std::nullopt, QStringLiteral("not a PCI function name (DDDD:BB:DD.F)")};
    }
    const auto domain = hexNumber(text.first(domainDigits));
    const auto bus = hexNumber(text.mid(domainDigits + 1, 2));
    const auto device = hexNumber(text.mid(domainDigits + 4, 2));
    const auto function = hexNumber(text.mid(domainDigits + 7, 1));
    if (!domain || !bus || !device || !function || *device > 0x1f || *function > 7)
        return {std::nullopt, QStringLiteral("not a PCI function name (DDDD:BB:DD.F)")};
    if (*domain > 0xffff) {
        return {std::nullopt,
                QStringLiteral("domain %1 does not fit the 16-bit segment of a PciAddress")
                        .arg(text.first(domainDigits))};
    }
    return {PciAddress(static_cast<unsigned short>(*domain), static_cast<unsigned char>(*bus),
                       static_cast<unsigned char>(*device), static_cast<unsigned char>(*function)),
            QString()};
}

// The kind of failure a system call's errno names.
KxStatusResult::ErrorType errorTypeOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return KxStatusResult::NotFoundError;
    case EACCES:
    case EPERM:
        return KxStatusResult::AccessDeniedError;
    default:
        return KxStatusResult::IoError;
    }
}

using commandline::errorText;

// Closes a file descriptor when it goes out of scope.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) { }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

// The configuration header of one function, read once from its `config` file. Every field read
// from it is a typed read result that carries the status of that read.
class ConfigHeader
{
public:
    explicit ConfigHeader(const QByteArray &path) : m_bytes(read(path)) { }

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

    static KxReadResultByteArray failed(int error, const QString &what, const QByteArray &path)
    {
        return failed(
                errorTypeOf(error),
                QStringLiteral("cannot %1 %2: %3").arg(what, shownPath(path), errorText(error)));
    }

    // The bytes the listing uses, read with the system calls themselves: whatever fails says why,
    // in its own errno. On the real sysfs each 32-bit word read is a configuration access of the
    // device, slow and serialised in the kernel, so only the two words listed are read (a buffered
    // read would pull in the whole space); bytes 4 to 7 stay 0. The file's size tells whether it
    // holds the whole header.
    static KxReadResultByteArray read(const QByteArray &path)
    {
        // Not blocking: a FIFO put where the file belongs would otherwise wait for a writer.
        const FileDescriptor file(::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (file.get() < 0)
            return failed(errno, QStringLiteral("open"), path);
        struct stat info;
        if (::fstat(file.get(), &info) != 0)
            return failed(errno, QStringLiteral("examine"), path);
        if (!S_ISREG(info.st_mode)) {
            return failed(KxStatusResult::UnsupportedError,
                          QStringLiteral("%1 is not a regular file").arg(shownPath(path)));
        }
        QByteArray bytes(ListedSize, '\0');
        // What the file holds, as far as its size and the reads tell.
        qint64 held = info.st_size;
        for (const qsizetype word : {qsizetype(VendorIdOffset), qsizetype(RevisionOffset)}) {
            qsizetype size = 0;
            while (size < WordSize) {
                const ssize_t count = ::pread(file.get(), bytes.data() + word + size,
                                              static_cast<size_t>(WordSize - size), word + size);
                if (count < 0 && errno == EINTR)
                    continue;
                if (count < 0)
                    return failed(errno, QStringLiteral("read"), path);
                if (count == 0)
                    break;
                size += count;
            }
            if (size < WordSize) {
                held = std::min<qint64>(held, word + size);
                break;
            }
        }
        if (held < ConfigHeaderSize) {
            return failed(KxStatusResult::IoError,
                          QStringLiteral("%1 holds %2 of the %3 bytes of a configuration header")
                                  .arg(shownPath(path))
                                  .arg(held)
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
            // Assigning through the base class copies the status (flag, kind and message) and
            // leaves the result's own value and value type as they are.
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
    report(what + QStringLiteral(": ") + nameOf(status.errorType()) + QStringLiteral(": ")
           + status.errorMessage());
}

// The first failed read of a function, or nullptr.
const KxReadResult *firstFailure(const Function &function)
{
    const std::initializer_list<const KxReadResult *> reads
            = {&function.vendorId, &function.deviceId, &function.revision, &function.classCode};
    const auto failed = std::find_if(reads.begin(), reads.end(),
                                     [](const KxReadResult *read) { return read->isError(); });
    return failed == reads.end() ? nullptr : *failed;
}

// The outcome of a listing: CompletionResultBase(canceled, succeeded, message). The message
// says how the listing went whether or not it succeeded, though the member that returns it is
// named errorMessage().
CompletionResultBase failedListing(const QString &message)
{
    return CompletionResultBase(/*wasCanceled=*/false, /*hasSucceeded=*/false, message);
}

// The entries of a folder, in no particular order, as the bytes the system names them by, or the
// errno of the call that failed. Names that begin with a dot are left out, as lspci leaves them
// out.
std::optional<QByteArrayList> folderEntries(const QByteArray &folder, int *error)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir) {
        *error = errno;
        return std::nullopt;
    }
    QByteArrayList names;
    // readdir() tells its end from a failure only by errno, which the loop's own calls may set.
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        if (entry->d_name[0] != '.')
            names.append(QByteArray(entry->d_name));
    }
    *error = errno;
    ::closedir(dir);
    if (*error != 0)
        return std::nullopt;
    return names;
}

// Lists the functions of folder (the bytes of its path, as given) into listing, one lspci line
// each, and reports on stderr each entry that cannot be listed.
CompletionResultBase listFunctions(const QByteArray &folder, bool alwaysWithDomain, bool verbose,
                                   QByteArray *listing)
{
    if (folder.isEmpty())
        return failedListing(QStringLiteral("no device folder given (--sysfs DIR)"));
    int error = 0;
    const std::optional<QByteArrayList> names = folderEntries(folder, &error);
    if (!names) {
        return failedListing(QStringLiteral("cannot list the folder %1: %2")
                                     .arg(shownPath(folder), errorText(error)));
    }

    ProgressArgs progress(0, static_cast<int>(names->size()), 0,
                          QStringLiteral("reading configuration headers"));
    std::vector<Function> functions;
    int failures = 0;
    for (const QByteArray &name : *names) {
        progress.step();
        if (verbose) {
            report(QStringLiteral("%1 %2 of %3: %4")
                           .arg(progress.message())
                           .arg(progress.current())
                           .arg(progress.max())
                           .arg(shownPath(name)));
        }
        // A name that is not ASCII is no function's name; Latin-1 keeps it apart from every one.
        const ParsedName parsed = parseFunctionName(QString::fromLatin1(name));
        if (!parsed.address) {
            report(shownPath(name) + QStringLiteral(": ") + parsed.problem);
            ++failures;
            continue;
        }
        const ConfigHeader header(folder + '/' + name + "/config");
        Function function{*parsed.address, header.read16(VendorIdOffset),
                          header.read16(DeviceIdOffset), header.read8(RevisionOffset),
                          header.read24(ClassCodeOffset)};
        if (const KxReadResult *failure = firstFailure(function)) {
            report(shownPath(name), *failure);
            ++failures;
            continue;
        }
        functions.push_back(function);
    }

    // Sorted by address, which only PciAddress knows: the entries came in the folder's order.
    std::sort(functions.begin(), functions.end(),
              [](const Function &a, const Function &b) { return a.address < b.address; });
    const bool withDomain = alwaysWithDomain
            || std::any_of(functions.begin(), functions.end(),
                           [](const Function &f) { return f.address.segment() != 0; });
    for (const Function &function : functions)
        *listing += lspciLine(function, withDomain).toLatin1() + '\n';

    const QString summary = QStringLiteral("listed %1 of %2 entries of %3")
                                    .arg(functions.size())
                                    .arg(names->size())
                                    .arg(shownPath(folder));
    if (failures != 0)
        return failedListing(summary + QStringLiteral("; %1 could not be read").arg(failures));
    return CompletionResultBase(/*wasCanceled=*/false, /*hasSucceeded=*/true, summary);
}

// The folder that --sysfs names, as the bytes of its argument: a path need not be UTF-8, and the
// parser's text would have changed such bytes. The parser has accepted the arguments already;
// the last --sysfs counts, as it does for the parser, and none after "--" is an option.
QByteArray sysfsFolder(int argc, char *argv[], const char *fallback)
{
    QByteArray folder(fallback);
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        if (argument == "--")
            break;
        if (argument == "--sysfs" && i + 1 < argc)
            folder = argv[++i];
        else if (argument.startsWith("--sysfs="))
            folder = argument.sliced(8).toByteArray();
    }
    return folder;
}

} // namespace

int main(int argc, char *argv[])
{
    commandline::holdClosedStandardStreams();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kxcommon-pcilist"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KXCOMMONLIB_VERSION_STRING)
                                            + QStringLiteral(" (KxCommonLib revision ")
                                            + KxVersion::GitRevision() + u')');

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "Lists the PCI functions of a sysfs device folder as `lspci -n` does.\n"
            "\n"
            "An entry that cannot be listed is reported on stderr, and the others are still\n"
            "listed. Reports show control characters of names escaped (\\033).\n"
            "\n"
            "Exit status: 0; 1 when an entry or the folder could not be listed; 2 on a usage\n"
            "error or when the listing cannot be written."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption sysfs(QStringLiteral("sysfs"),
                                   QStringLiteral("The device folder to read, one folder per "
                                                  "function named DDDD:BB:DD.F."),
                                   QStringLiteral("dir"), QLatin1String(DefaultSysfs));
    const QCommandLineOption domains(QStringList{QStringLiteral("D"), QStringLiteral("domains")},
                                     QStringLiteral("Show the domain of every function."));
    const QCommandLineOption verbose(QStringList{QStringLiteral("verbose")},
                                     QStringLiteral("Report each entry read and the outcome."));
    parser.addOptions({sysfs, domains, verbose});
    if (!parser.parse(QCoreApplication::arguments()))
        return commandline::usageError(commandline::escaped(parser.errorText()));
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();
    // The program takes no arguments: a folder given as one is not the one it would list.
    if (!parser.positionalArguments().isEmpty()) {
        return commandline::usageError(
                QStringLiteral("unexpected argument %1: the folder to list is given "
                               "with --sysfs DIR")
                        .arg(commandline::shown(parser.positionalArguments().first())));
    }

    QByteArray listing;
    const CompletionResultBase completion
            = listFunctions(sysfsFolder(argc, argv, DefaultSysfs), parser.isSet(domains),
                            parser.isSet(verbose), &listing);
    QString problem;
    if (!commandline::writeStandardOutput(listing, &problem)) {
        report(problem);
        return commandline::TroubleStatus;
    }
    // errorMessage() holds the summary of a listing that succeeded, too: --verbose shows it.
    if (!completion.succeeded() || parser.isSet(verbose))
        report(completion.errorMessage());
    return completion.succeeded() ? 0 : 1;
}
