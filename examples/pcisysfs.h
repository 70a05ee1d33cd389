// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// How the PCI examples read a sysfs device folder: each function's name parsed into a PciAddress,
// its configuration header read into typed read results whose status says what went wrong and
// where, and its line as `lspci -n` writes it. Linux only.
#ifndef KXCOMMON_EXAMPLES_PCISYSFS_H
#define KXCOMMON_EXAMPLES_PCISYSFS_H

#include <KxCommon/KxReadResult16>
#include <KxCommon/KxReadResult32>
#include <KxCommon/KxReadResult8>
#include <KxCommon/KxReadResultByteArray>
#include <KxCommon/KxStatusResult>
#include <KxCommon/PciAddress>

#include "commandline.h"

#include <QtCore/qbytearraylist.h>

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pcisysfs {

using namespace KxCommon;
using commandline::errorText;
using commandline::shownPath;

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
// The number that 1 to 8 hex digits give, or nothing.
inline std::optional<quint32> hexNumber(QStringView digits)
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
inline ParsedName parseFunctionName(const QString &name)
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
inline KxStatusResult::ErrorType errorTypeOf(int error)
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

inline QString functionName(const PciAddress &address, bool withDomain)
{
    const QString slot = QString::asprintf("%02x:%02x.%x", address.bus(), address.device(),
                                           address.function());
    return withDomain ? QString::asprintf("%04x:", address.segment()) + slot : slot;
}

// One line of `lspci -n`: slot, base class and subclass, vendor and device ids, revision.
inline QString lspciLine(const Function &function, bool withDomain)
{
    QString line = functionName(function.address, withDomain)
            + QString::asprintf(" %04x: %04x:%04x", function.classCode.value() >> 8,
                                function.vendorId.value(), function.deviceId.value());
    if (function.revision.value() != 0)
        line += QString::asprintf(" (rev %02x)", function.revision.value());
    return line;
}

// The first failed read of a function, or nullptr.
inline const KxReadResult *firstFailure(const Function &function)
{
    const std::initializer_list<const KxReadResult *> reads
            = {&function.vendorId, &function.deviceId, &function.revision, &function.classCode};
    const auto failed = std::find_if(reads.begin(), reads.end(),
                                     [](const KxReadResult *read) { return read->isError(); });
    return failed == reads.end() ? nullptr : *failed;
}

// The entries of a folder, in no particular order, as the bytes the system names them by, or the
// errno of the call that failed. Names that begin with a dot are left out, as lspci leaves them
// out.
inline std::optional<QByteArrayList> folderEntries(const QByteArray &folder, int *error)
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

// The folder that --sysfs names, as the bytes of its argument: a path need not be UTF-8, and the
// parser's text would have changed such bytes. The parser has accepted the arguments already;
// the last --sysfs counts, as it does for the parser, and none after "--" is an option.
inline QByteArray sysfsFolder(int argc, char *argv[], const char *fallback)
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

} // namespace pcisysfs

#endif // KXCOMMON_EXAMPLES_PCISYSFS_H
