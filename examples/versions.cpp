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

// The versions read so far, and whether any text was refused.
struct Versions
{
    std::vector<KxVersion> versions;
    bool anyRefused = false;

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
            versions.emplace_back(text);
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

// The versions as text, one a line, in the encoding of the input.
QByteArray lines(const std::vector<const KxVersion *> &sorted)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(sorted.size()) * 16);
    QStringEncoder encoder(QStringEncoder::Utf8);
    for (const KxVersion *version : sorted) {
        const QString text = version->toString();
        const qsizetype size = bytes.size();
        bytes.resize(size + encoder.requiredSpace(text.size()) + 1);
        char *const end = encoder.appendToBuffer(bytes.data() + size, text);
        *end = '\n';
        bytes.truncate(end + 1 - bytes.constData());
    }
    return bytes;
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
            "holds a NUL byte, is reported.\n"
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

    // Arguments arrive as bytes: one that is not UTF-8 would be read as a changed text.
    for (int i = 1; i < argc; ++i) {
        if (!commandline::decodedUtf8(QByteArrayView(argv[i]))) {
            return usageError(QStringLiteral("argument %1, %2, is not UTF-8 text")
                                      .arg(i)
                                      .arg(commandline::shown(QByteArrayView(argv[i]))),
                              {});
        }
    }
    const QStringList arguments = QCoreApplication::arguments();
    if (!parser.parse(arguments))
        return usageError(parser.errorText(), arguments);
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();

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
        const std::optional<QByteArray> bytes = commandline::readStandardInput(&problem);
        if (!bytes) {
            report(problem);
            return commandline::TroubleStatus;
        }
        input.takeLines(*bytes);
    }

    // The versions are sorted through pointers to them, so that the sort moves pointers, not
    // versions, which copy their texts. Stable, so that versions that compare equal (RC1 and
    // rc1) keep the order they came in.
    std::vector<const KxVersion *> sorted(input.versions.size());
    std::transform(input.versions.begin(), input.versions.end(), sorted.begin(),
                   [](const KxVersion &v) { return &v; });
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const KxVersion *a, const KxVersion *b) { return *a < *b; });
    QString problem;
    if (!commandline::writeStandardOutput(lines(sorted), &problem)) {
        report(problem);
        return commandline::TroubleStatus;
    }

    bool failed = input.anyRefused;
    if (parser.isSet(require)) {
        for (const KxVersion *v : sorted) {
            if (*v < required) {
                report(QStringLiteral("%1 is lower than the required %2")
                               .arg(v->toString(), required.toString()));
                failed = true;
            }
        }
    }
    return failed ? 1 : 0;
}
