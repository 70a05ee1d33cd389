// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// kxcommon-versions: checks and sorts version texts the way the components of the suite compare
// the versions they exchange, and tells whether all of them meet a required version.
//
// Every text is validated with KxVersion::isValidVersionString() before it is parsed: the
// constructor takes any text and leaves a version that it cannot read at 0.0.0.0, which would
// sort first and pass unnoticed.
#include <KxCommon/kxcommonlib_version.h>
#include <KxCommon/KxVersion>

#include "commandline.h"

#include <QtCore/qcommandlineparser.h>
#include <QtCore/qcoreapplication.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

using namespace KxCommon;

namespace {

using commandline::report;

// A version as the sort holds it, in 16 bytes, where a KxVersion takes 64 and its texts more: a
// million of them take less memory than sort -V takes for their lines. Its three numbers, and
// its revision as the number of a text held apart, where it is not "0".
struct Entry
{
    quint32 majorRevision;
    quint32 minorRevision;
    quint32 build;
    quint32 revision; // 0: "0"; else 1 + its index in Versions::revisions
};

// The versions read so far, and whether any text was refused.
struct Versions
{
    std::vector<Entry> entries;
    std::vector<QString> revisions;
    bool anyRefused = false;

    // The entry as the KxVersion it was read from, but for its sem-ver text.
    KxVersion version(const Entry &entry) const
    {
        KxVersion v;
        v.setMajorRevision(entry.majorRevision);
        v.setMinorRevision(entry.minorRevision);
        v.setBuild(entry.build);
        if (entry.revision != 0)
            v.setRevision(revisions[entry.revision - 1]);
        return v;
    }

    // KxVersion's order: its operators compare the three numbers first, then the revisions,
    // which decide only where the numbers are equal, through the operators themselves.
    bool lower(const Entry &a, const Entry &b) const
    {
        if (a.majorRevision != b.majorRevision)
            return a.majorRevision < b.majorRevision;
        if (a.minorRevision != b.minorRevision)
            return a.minorRevision < b.minorRevision;
        if (a.build != b.build)
            return a.build < b.build;
        return a.revision != b.revision && version(a) < version(b);
    }

    // Where a text came from, named only when a report needs it: "argument 2" or "line 7".
    struct Origin
    {
        const char *kind = "";
        qsizetype number = 0;
        // A line of the input may be huge, and is cut in a report; an argument is shown whole.
        commandline::Length length = commandline::Length::Whole;
        QString name() const
        {
            return QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(number);
        }
    };

    void refuse(const Origin &origin, const QString &why)
    {
        report(origin.name() + QStringLiteral(": ") + why);
        anyRefused = true;
    }

    void take(const QString &text, const Origin &origin)
    {
        if (KxVersion::isValidVersionString(text)) {
            const KxVersion v(text);
            const QString revision = v.revision();
            quint32 index = 0;
            if (revision != u"0") {
                revisions.push_back(revision);
                index = quint32(revisions.size());
            }
            entries.push_back({v.majorRevision(), v.minorRevision(), v.build(), index});
        } else {
            refuse(origin,
                   QStringLiteral("%1 is not a version")
                           .arg(commandline::shown(text, origin.length)));
        }
    }

    // The lines of standard input, one version text each, each ended by LF or CR LF, so that a
    // file written on Windows reads the same everywhere. Blank lines (empty, or only spaces and
    // tabs) are skipped; a line that is not UTF-8 text, or that holds a NUL byte, is refused as
    // such, never taken as the text a decoder would turn it into.
    void takeLines(const QByteArray &bytes)
    {
        entries.reserve(entries.size() + size_t(bytes.count('\n')) + 1);
        const char *position = bytes.constData();
        const char *const end = position + bytes.size();
        for (qsizetype number = 1; position != end; ++number) {
            const auto *newline = static_cast<const char *>(
                    std::memchr(position, '\n', size_t(end - position)));
            QByteArrayView line(position, newline ? newline : end);
            position = newline ? newline + 1 : end;
            if (newline && line.endsWith('\r'))
                line.chop(1);
            const Origin origin{"line", number, commandline::Length::Cut};
            bool ascii = true, blank = true, nul = false;
            for (const char byte : line) {
                ascii = ascii && static_cast<unsigned char>(byte) < 0x80;
                blank = blank && (byte == ' ' || byte == '\t');
                nul = nul || byte == '\0';
            }
            if (blank)
                continue;
            if (nul) {
                refuse(origin,
                       QStringLiteral("%1 holds a NUL byte: not text")
                               .arg(commandline::shown(line, origin.length)));
                continue;
            }
            if (ascii) {
                take(QString::fromLatin1(line), origin);
            } else if (const std::optional<QString> text = commandline::decodedUtf8(line)) {
                take(*text, origin);
            } else {
                refuse(origin,
                       QStringLiteral("%1 is not UTF-8 text")
                               .arg(commandline::shown(line, origin.length)));
            }
        }
    }
};

// Standard input as UTF-8 bytes, as editors on Windows save text too: a UTF-8 byte-order mark at
// the start is dropped, so that a blank first line stays blank; text that starts with a UTF-16
// byte-order mark (FF FE, as PowerShell 5's `>` writes, or FE FF) is read as the UTF-16 it is.
// UTF-16 that does not decode (an odd byte, a lone surrogate) is refused whole: its lines cannot
// be told apart.
std::optional<QByteArray> inputAsUtf8(const QByteArray &bytes, QString *problem)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bytes.sliced(3);
    const bool little = bytes.startsWith("\xFF\xFE");
    if (!little && !bytes.startsWith("\xFE\xFF"))
        return bytes;
    QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(bytes).sliced(2));
    if (decoder.hasError() || bytes.size() % 2 != 0) {
        *problem = QStringLiteral(
                           "standard input begins as UTF-16 text (%1) but does not decode as it")
                           .arg(little ? QStringLiteral("byte-order mark FF FE")
                                       : QStringLiteral("byte-order mark FE FF"));
        return std::nullopt;
    }
    return text.toUtf8();
}

// Writes the versions to standard output, one a line as toString() gives it, in the encoding of
// the input, a block at a time.
bool writeLines(const Versions &input, const std::vector<Entry> &sorted, QString *problem)
{
    QByteArray bytes;
    QStringEncoder encoder(QStringEncoder::Utf8);
    for (const Entry &entry : sorted) {
        const QString text = input.version(entry).toString();
        const qsizetype size = bytes.size();
        bytes.resize(size + encoder.requiredSpace(text.size()) + 1);
        char *const end = encoder.appendToBuffer(bytes.data() + size, text);
        *end = '\n';
        bytes.truncate(end + 1 - bytes.constData());
        if (bytes.size() >= 65536) {
            if (!commandline::writeStandardOutput(bytes, problem))
                return false;
            bytes.truncate(0);
        }
    }
    return commandline::writeStandardOutput(bytes, problem);
}

// A usage error, with a hint where an argument that begins with '-' was meant as a version.
int usageError(const QString &message, const QStringList &arguments)
{
    const auto looksLikeVersion = [](const QString &argument) {
        return argument.size() > 1 && argument.at(0) == u'-' && argument.at(1).isDigit();
    };
    const auto endOfOptions = std::find(arguments.begin(), arguments.end(), QStringLiteral("--"));
    const auto meant = arguments.isEmpty()
            ? endOfOptions
            : std::find_if(arguments.begin() + 1, endOfOptions, looksLikeVersion);
    if (meant == endOfOptions)
        return commandline::usageError(message);
    return commandline::usageError(
            message,
            QStringLiteral("a version text that begins with '-' goes after '--', which ends the "
                           "options: %1 -- %2")
                    .arg(QCoreApplication::applicationName(), *meant));
}

} // namespace

int main(int argc, char *argv[])
{
    commandline::holdClosedStandardStreams();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kxcommon-versions"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KXCOMMONLIB_VERSION_STRING)
                                            + QStringLiteral(" (KxCommonLib revision ")
                                            + KxVersion::GitRevision() + u')');

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "Reads version texts from the arguments, or one a line from standard input, reports\n"
            "each text that is not a version with its argument or line, and prints the others\n"
            "sorted, each as major.minor.build.revision.\n"
            "\n"
            "A version has two to four pieces separated by '.': three numbers, then a revision\n"
            "of any text. A text without a revision has the revision \"0\". Revisions compare\n"
            "as text, ignoring letter case, so:\n"
            "  7.0.13 (that is 7.0.13.0) sorts before 7.0.13.RC1, unlike a SemVer pre-release;\n"
            "  7.0.13.10 sorts before 7.0.13.9, and 7.0.13.rc10 before 7.0.13.rc2;\n"
            "  7.0.13.RC1 equals 7.0.13.rc1.\n"
            "\n"
            "Input: the argument '-' stands for standard input, which is read without any\n"
            "argument, too. A line ends with LF or CR LF. Blank lines (empty, or only spaces\n"
            "and tabs) are skipped. Input must be UTF-8 text: a line that is not, or that\n"
            "holds a NUL byte, is reported. A UTF-8 byte-order mark at the start is skipped;\n"
            "input that starts with a UTF-16 byte-order mark (FF FE or FE FF) is read as\n"
            "UTF-16, and refused whole where it does not decode as UTF-16.\n"
            "'--' ends the options, so that a text that begins with '-' can follow it.\n"
            "Reports show control characters escaped (\\033) and cut long texts.\n"
            "\n"
            "Exit status: 0; 1 when a text is not a version or a version is lower than the\n"
            "one --require names; 2 on a usage error, when standard input cannot be read or\n"
            "when the sorted versions cannot be written."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption require(
            QStringLiteral("require"),
            QStringLiteral("Fail when any version is lower than <version>."),
            QStringLiteral("version"));
    parser.addOption(require);
    parser.addPositionalArgument(
            QStringLiteral("versions"),
            QStringLiteral("The version texts; '-' or none: one a line from standard input."),
            QStringLiteral("[versions...]"));

    // Arguments arrive as bytes on Linux: one that is not UTF-8 would be read as a changed text.
    // Windows gives them as UTF-16 text, which QCoreApplication::arguments() reads.
#ifdef _WIN32
    Q_UNUSED(argv);
#else
    for (int i = 1; i < argc; ++i) {
        if (!commandline::decodedUtf8(QByteArrayView(argv[i]))) {
            return usageError(QStringLiteral("argument %1, %2, is not UTF-8 text")
                                      .arg(i)
                                      .arg(commandline::shown(QByteArrayView(argv[i]))),
                              {});
        }
    }
#endif
    const QStringList arguments = QCoreApplication::arguments();
    if (!parser.parse(arguments))
        return usageError(parser.errorText(), arguments);
    if (parser.isSet(help))
        return commandline::printInformation(parser.helpText());
    if (parser.isSet(version)) {
        return commandline::printInformation(QCoreApplication::applicationName() + u' '
                                             + QCoreApplication::applicationVersion() + u'\n');
    }

    KxVersion required;
    if (parser.isSet(require)) {
        if (!KxVersion::isValidVersionString(parser.value(require))) {
            report(QStringLiteral("--require: %1 is not a version")
                           .arg(commandline::shown(parser.value(require))));
            return 1;
        }
        required = KxVersion(parser.value(require));
    }

    Versions input;
    QStringList texts = parser.positionalArguments();
    if (texts.isEmpty())
        texts.append(QStringLiteral("-"));
    bool readStandardInput = false;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts.at(i) != u'-') {
            input.take(texts.at(i), {"argument", i + 1});
            continue;
        }
        if (readStandardInput)
            continue; // standard input has been read whole where '-' came first
        readStandardInput = true;
        QString problem;
        std::optional<QByteArray> bytes = commandline::readStandardInput(&problem);
        if (bytes)
            bytes = inputAsUtf8(*bytes, &problem);
        if (!bytes) {
            report(problem);
            return commandline::TroubleStatus;
        }
        input.takeLines(*bytes);
        bytes.reset(); // what it held is in the entries now
    }

    // Stable, so that versions that compare equal (RC1 and rc1) keep the order they came in.
    std::vector<Entry> &sorted = input.entries;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&input](const Entry &a, const Entry &b) { return input.lower(a, b); });
    QString problem;
    if (!writeLines(input, sorted, &problem)) {
        report(problem);
        return commandline::TroubleStatus;
    }

    bool failed = input.anyRefused;
    if (parser.isSet(require)) {
        for (const Entry &entry : sorted) {
            const KxVersion v = input.version(entry);
            if (v < required) {
                report(QStringLiteral("%1 is lower than the required %2")
                               .arg(v.toString(), required.toString()));
                failed = true;
            }
        }
    }
    return failed ? 1 : 0;
}
