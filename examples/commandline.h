// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// What the examples do at their edges, as the Unix tools beside them do: every byte of standard
// input read or the reason it could not be, standard output written whole or the reason it was
// not, and text from outside shown on a terminal with its control characters escaped.
#ifndef KXCOMMON_EXAMPLES_COMMANDLINE_H
#define KXCOMMON_EXAMPLES_COMMANDLINE_H

#include <QtCore/qbytearray.h>
#include <QtCore/qcoreapplication.h>
#include <QtCore/qstring.h>
#include <QtCore/qstringconverter.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#include <QtCore/qt_windows.h>
#else
#include <unistd.h>
#endif

namespace commandline {

// The exit status of a usage error and of input or output that failed, as sort and ls give it.
constexpr int TroubleStatus = 2;

// How much of a text from inside a file or a stream a message shows before it cuts it: more
// than the longest path Linux opens (4096 bytes), so that no real version or path is cut, and a
// line of megabytes is. A name or a text that the user gave is shown whole, as ls and cp do.
constexpr qsizetype ShownUnits = 8192;

inline QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Whether bytes are UTF-8 text: the decoder of a stateless converter reports any invalid
// sequence, a truncated one at the end included.
inline std::optional<QString> decodedUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Appends one UTF-16 unit as ls -b shows it: a control character as an escape (\033, \n), a
// backslash doubled, and a quote escaped where the text is shown in quotes.
inline void appendEscaped(QString &to, char16_t unit, bool quoted)
{
    if (unit == u'\\' || (quoted && unit == u'"')) {
        to += u'\\';
        to += QChar(unit);
    } else if (unit == u'\n') {
        to += QStringLiteral("\\n");
    } else if (unit == u'\t') {
        to += QStringLiteral("\\t");
    } else if (unit < 0x20 || unit == 0x7f) {
        to += QStringLiteral("\\%1").arg(unsigned(unit), 3, 8, QLatin1Char('0'));
    } else if (unit >= 0x80 && unit < 0xa0) {
        to += QStringLiteral("\\u%1").arg(unsigned(unit), 4, 16, QLatin1Char('0'));
    } else {
        to += QChar(unit);
    }
}

// A message's text with its control characters escaped, so that a file or folder name cannot
// drive the terminal it is shown on.
inline QString escaped(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar unit : text)
        appendEscaped(result, unit.unicode(), false);
    return result;
}

// Whether a message shows a text whole or cuts it after ShownUnits characters.
enum class Length { Whole, Cut };

// The length of the UTF-8 sequence that begins at bytes[at], or 0 where none does.
inline qsizetype utf8SequenceLength(QByteArrayView bytes, qsizetype at)
{
    const auto lead = static_cast<unsigned char>(bytes.at(at));
    const qsizetype length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    if (length == 0 || at + length > bytes.size() || !decodedUtf8(bytes.sliced(at, length)))
        return 0;
    return length;
}

// A text from outside as a message shows it: control characters escaped as ls -b escapes them,
// bytes that are not part of UTF-8 text as octal escapes (\351) between the characters that
// are; in quotes, where quoted; and where it is cut, with the length of the whole.
inline QString shownText(QByteArrayView bytes, bool quoted, Length length)
{
    QString result;
    if (quoted)
        result += QLatin1Char('"');
    const std::optional<QString> text = decodedUtf8(bytes);
    const qsizetype whole = text ? text->size() : bytes.size();
    const qsizetype limit = length == Length::Cut ? qMin(whole, ShownUnits) : whole;
    qsizetype units = 0;
    if (text) {
        for (; units < limit; ++units)
            appendEscaped(result, text->at(units).unicode(), quoted);
    }
    while (!text && units < limit) {
        const auto byte = static_cast<unsigned char>(bytes.at(units));
        if (byte < 0x80) {
            appendEscaped(result, byte, quoted);
            ++units;
        } else if (const qsizetype sequence = utf8SequenceLength(bytes, units)) {
            for (const QChar unit : QString::fromUtf8(bytes.sliced(units, sequence)))
                appendEscaped(result, unit.unicode(), quoted);
            units += sequence;
        } else {
            result += QStringLiteral("\\%1").arg(unsigned(byte), 3, 8, QLatin1Char('0'));
            ++units;
        }
    }
    if (quoted)
        result += QLatin1Char('"');
    if (units < whole) {
        result += QStringLiteral("... (%1 %2)")
                          .arg(whole)
                          .arg(text ? QStringLiteral("characters") : QStringLiteral("bytes"));
    }
    return result;
}

// A text from outside in quotes: whole, or cut where it came from inside a file or a stream.
inline QString shown(QByteArrayView bytes, Length length = Length::Whole)
{
    return shownText(bytes, true, length);
}

inline QString shown(const QString &text, Length length = Length::Whole)
{
    return shown(QByteArrayView(text.toUtf8()), length);
}

// A path as a message shows it: whole and without quotes, as the bytes the user or the system
// gave, so that a folder whose name is not UTF-8 is named as it is.
inline QString shownPath(QByteArrayView bytes)
{
    return shownText(bytes, false, Length::Whole);
}

// Writes UTF-8 text to a standard stream and tells whether all of it arrived. A file or a pipe
// gets the bytes; a Windows console gets the text itself (WriteConsoleW), which it shows as it was
// typed whatever its code page, where the bytes would show as the page's letters.
inline bool writeText(std::FILE *stream, QByteArrayView utf8)
{
#ifdef _WIN32
    const HANDLE console = ::GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (!utf8.isEmpty() && ::GetConsoleMode(console, &mode)) {
        std::fflush(stream);
        const std::wstring text = QString::fromUtf8(utf8).toStdWString();
        DWORD written = 0;
        return ::WriteConsoleW(console, text.data(), DWORD(text.size()), &written, nullptr)
                && written == DWORD(text.size());
    }
#endif
    return utf8.isEmpty()
            || (std::fwrite(utf8.data(), 1, size_t(utf8.size()), stream) == size_t(utf8.size())
                && std::fflush(stream) == 0);
}

// Writes one line to standard error: the program's name, then the message, whose texts from
// outside are escaped already.
inline void report(const QString &message)
{
    const QByteArray line
            = (QCoreApplication::applicationName() + QStringLiteral(": ") + message + u'\n')
                      .toUtf8();
    writeText(stderr, line);
}

// Ends a usage error: the message (its texts from outside escaped already), a hint where there
// is one, and where to look; answers the exit status.
inline int usageError(const QString &message, const QString &hint = QString())
{
    report(message);
    if (!hint.isEmpty())
        report(hint);
    report(QStringLiteral("see %1 --help").arg(QCoreApplication::applicationName()));
    return TroubleStatus;
}

// Keeps a closed standard input, output or error closed in effect: the descriptor is held by
// /dev/null opened the other way, so that every read or write on it fails with EBADF, as on a
// closed one. Called first in main(): otherwise the first file or event descriptor that the
// program or Qt opens takes the number, and the listing would be written into it.
// On Windows, where no descriptor is reused so, it puts the standard streams in binary mode
// instead: the C library's text mode would end the input at a Ctrl-Z (0x1a) byte and turn the
// line ends of the output and the reports into CR LF.
inline void holdClosedStandardStreams()
{
#ifdef _WIN32
    for (std::FILE *stream : {stdin, stdout, stderr})
        ::_setmode(_fileno(stream), _O_BINARY);
#else
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // The lowest free descriptor is this one: the ones below it are open or held already.
        if (::fcntl(descriptor, F_GETFD) == -1 && errno == EBADF)
            ::open("/dev/null", descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    }
#endif
}

// Every byte of standard input, or why it could not be read (a folder given as input, say).
inline std::optional<QByteArray> readStandardInput(QString *problem)
{
    QByteArray bytes;
    qsizetype size = 0;
    for (;;) {
        if (bytes.size() - size < 65536)
            bytes.resize(qMax<qsizetype>(2 * bytes.size(), 1 << 20));
#ifdef _WIN32
        const int count = ::_read(_fileno(stdin), bytes.data() + size,
                                  unsigned(qMin<qsizetype>(bytes.size() - size, 1 << 30)));
#else
        const ssize_t count = ::read(STDIN_FILENO, bytes.data() + size, bytes.size() - size);
#endif
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            *problem = QStringLiteral("cannot read standard input: %1").arg(errorText(errno));
            return std::nullopt;
        }
        size += count;
    }
    bytes.truncate(size);
    return bytes;
}

// Writes bytes to standard output and makes sure they reached it: a full disk or a closed
// standard output is an error, as it is for sort and ls, and not a listing that passed.
inline bool writeStandardOutput(QByteArrayView bytes, QString *problem)
{
    errno = 0;
    if (!writeText(stdout, bytes)) {
        *problem = QStringLiteral("write error: %1").arg(errorText(errno));
        return false;
    }
    return true;
}

// Ends --help or --version: the text on standard output, redirected or not (Qt's own showHelp()
// shows a message box on Windows where the program has no console window, as under wine);
// answers the exit status.
inline int printInformation(const QString &text)
{
    QString problem;
    if (writeStandardOutput(text.toUtf8(), &problem))
        return 0;
    report(problem);
    return TroubleStatus;
}

} // namespace commandline

#endif
