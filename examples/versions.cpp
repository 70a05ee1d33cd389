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

#include <QtCore/qcommandlineparser.h>
#include <QtCore/qcoreapplication.h>
#include <QtCore/qtextstream.h>

#include <algorithm>
#include <vector>

using namespace KxCommon;

namespace {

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

void report(const QString &message)
{
    err() << QCoreApplication::applicationName() << ": " << message << Qt::endl;
}

// One text to check, and where it came from: "argument 2" or "line 7".
struct Input
{
    QString text;
    QString origin;
};

std::vector<Input> readInputs(const QStringList &arguments)
{
    std::vector<Input> inputs;
    if (!arguments.isEmpty()) {
        for (qsizetype i = 0; i < arguments.size(); ++i)
            inputs.push_back({arguments.at(i), QStringLiteral("argument %1").arg(i + 1)});
        return inputs;
    }
    QTextStream in(stdin);
    QString line;
    for (int number = 1; in.readLineInto(&line); ++number)
        inputs.push_back({line, QStringLiteral("line %1").arg(number)});
    return inputs;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kxcommon-versions"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KXCOMMONLIB_VERSION_STRING)
                                            + QStringLiteral(" (KxCommonLib revision ")
                                            + KxVersion::GitRevision() + u')');

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "Reads version texts, one a line, from the arguments or else from standard input,\n"
            "reports each text that is not a version with its line, and prints the others\n"
            "sorted, each as major.minor.build.revision.\n"
            "\n"
            "A version has two to four pieces separated by '.': three numbers, then a revision\n"
            "of any text. A text without a revision has the revision \"0\". Revisions compare\n"
            "as text, ignoring letter case, so:\n"
            "  7.0.13 (that is 7.0.13.0) sorts before 7.0.13.RC1, unlike a SemVer pre-release;\n"
            "  7.0.13.10 sorts before 7.0.13.9;\n"
            "  7.0.13.RC1 equals 7.0.13.rc1.\n"
            "\n"
            "Exit status: 0, or 1 when a text is not a version or a version is lower than\n"
            "the one --require names."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption require(
            QStringLiteral("require"),
            QStringLiteral("Fail when any version is lower than <version>."),
            QStringLiteral("version"));
    parser.addOption(require);
    parser.addPositionalArgument(QStringLiteral("versions"),
                                 QStringLiteral("The version texts; without them, standard input."),
                                 QStringLiteral("[versions...]"));
    parser.process(app);

    bool failed = false;
    KxVersion required;
    if (parser.isSet(require)) {
        if (!KxVersion::isValidVersionString(parser.value(require))) {
            report(QStringLiteral("--require: \"%1\" is not a version").arg(parser.value(require)));
            return 1;
        }
        required = KxVersion(parser.value(require));
    }

    std::vector<KxVersion> versions;
    for (const Input &input : readInputs(parser.positionalArguments())) {
        if (!KxVersion::isValidVersionString(input.text)) {
            report(QStringLiteral("%1: \"%2\" is not a version").arg(input.origin, input.text));
            failed = true;
            continue;
        }
        versions.emplace_back(input.text);
    }

    // Stable, so that versions that compare equal (RC1 and rc1) keep the order they came in.
    std::stable_sort(versions.begin(), versions.end());
    for (const KxVersion &version : versions)
        out() << version.toString() << '\n';
    out().flush();

    if (parser.isSet(require)) {
        for (const KxVersion &version : versions) {
            if (version < required) {
                report(QStringLiteral("%1 is lower than the required %2")
                               .arg(version.toString(), required.toString()));
                failed = true;
            }
        }
    }
    return failed ? 1 : 0;
}
