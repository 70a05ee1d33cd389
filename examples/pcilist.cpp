// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// kxcommon-pcilist: lists the PCI functions of a sysfs device folder the way `lspci -n` does.
//
// Each function's configuration header is read the way a component of the suite reads a device:
// into typed read results, whose status says what went wrong and where. A function that cannot
// be read is reported on stderr and left out; the listing goes on, and the exit status is 1.
#include <KxCommon/kxcommonlib_version.h>
#include <KxCommon/CompletionResultBase>
#include <KxCommon/KxStatusResult>
#include <KxCommon/KxVersion>
#include <KxCommon/ProgressArgs>

#include "commandline.h"
#include "pcisysfs.h"

#include <QtCore/qcommandlineparser.h>
#include <QtCore/qcoreapplication.h>
#include <QtCore/qdebug.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace KxCommon;
using namespace pcisysfs;

namespace {

constexpr char DefaultSysfs[] = "/sys/bus/pci/devices";

// Reports a message on stderr. Its file and folder names are the machine's and reach the
// terminal that shows them: each is put in as shownPath() escapes it.
using commandline::report;

// An enumerator as QDebug names it, e.g. KxCommon::KxStatusResult::NotFoundError.
template<typename Enum>
QString nameOf(Enum value)
{
    QString text;
    QDebug(&text).nospace().noquote() << value;
    return text;
}

void report(const QString &what, const KxStatusResult &status)
{
    report(what + QStringLiteral(": ") + nameOf(status.errorType()) + QStringLiteral(": ")
           + status.errorMessage());
}

// The outcome of a listing: CompletionResultBase(canceled, succeeded, message). The message
// says how the listing went whether or not it succeeded, though the member that returns it is
// named errorMessage().
CompletionResultBase failedListing(const QString &message)
{
    return CompletionResultBase(/*wasCanceled=*/false, /*hasSucceeded=*/false, message);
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
        return commandline::printInformation(parser.helpText());
    if (parser.isSet(version)) {
        return commandline::printInformation(QCoreApplication::applicationName() + u' '
                                             + QCoreApplication::applicationVersion() + u'\n');
    }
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
