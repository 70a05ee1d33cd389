// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// kxcommon-pciview: shows the PCI functions of a sysfs device folder in a Qt Quick window, read
// as kxcommon-pcilist reads them, with a progress bar while it reads. The QML side (pciview.qml)
// meets the library's types through the QML module KxCommon: the addresses, the read results and
// the progress and completion records, with their fields.
#include <KxCommon/kxcommonlib_version.h>
#include <KxCommon/CompletionResultBase>
#include <KxCommon/ProgressArgs>

#include "commandline.h"
#include "pcisysfs.h"

#include <QtCore/qcommandlineparser.h>
#include <QtCore/qtimer.h>
#include <QtCore/qvariant.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qimage.h>
#include <QtQml/qqmlapplicationengine.h>
#include <QtQml/qqmlcontext.h>
#include <QtQuick/qquickwindow.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace KxCommon;
using namespace pcisysfs;

namespace {

// Serves both as the default that the --sysfs option declares and as the fallback handed to
// sysfsFolder(), so the help text and the folder read cannot drift apart.
constexpr char DefaultSysfs[] = "/sys/bus/pci/devices";

// Reads a folder one entry at a time, each in a turn of the event loop of its own, so that the
// window shows the progress; then sorts what it read by address.
class PciScan : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString folder READ folder CONSTANT)
    Q_PROPERTY(ProgressArgs progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QVariantList functions READ functions NOTIFY finished)
    Q_PROPERTY(bool withDomain READ withDomain NOTIFY finished)
    Q_PROPERTY(CompletionResultBase completion READ completion NOTIFY finished)
    Q_PROPERTY(bool done READ done NOTIFY finished)

public:
    explicit PciScan(QByteArray folder) : m_folder(std::move(folder)) { }

    QString folder() const { return commandline::shownPath(m_folder); }
    const ProgressArgs &progress() const { return m_progress; }
    QVariantList functions() const { return m_functions; }
    bool withDomain() const { return m_withDomain; }
    const CompletionResultBase &completion() const { return m_completion; }
    bool done() const { return m_done; }

    // Lists the folder at once but reads no entry yet: the total is published first, then
    // readNext() is queued. A folder that cannot be listed goes straight to finish(), so
    // finished() can be emitted before this call returns.
    void start()
    {
        int error = 0;
        if (std::optional<QByteArrayList> names = folderEntries(m_folder, &error)) {
            m_names = *std::move(names);
        } else {
            // Both texts go into one arg() call, which replaces the markers in a single pass; with
            // chained calls, a folder name holding "%2" would be filled in by the second one.
            finish(QStringLiteral("cannot list the folder %1: %2").arg(folder(), errorText(error)));
            return;
        }
        m_progress = ProgressArgs(0, static_cast<int>(m_names.size()), 0,
                                  QStringLiteral("reading configuration headers"));
        emit progressChanged();
        QTimer::singleShot(0, this, &PciScan::readNext);
    }

signals:
    void progressChanged();
    void finished();

private:
    // Handles one entry, then queues itself again with a zero timer, so at most one call is
    // pending and the event loop can repaint in between. With three entries it runs four times:
    // the fourth finds current() at 3 and finishes. An empty folder finishes on its first turn.
    void readNext()
    {
        if (m_progress.current() >= m_names.size()) {
            finish(QString());
            return;
        }
        // The name is fetched before step() moves the count on. The reference stays valid because
        // m_names is not changed once start() has filled it.
        const QByteArray &name = m_names.at(m_progress.current());
        m_progress.step();
        emit progressChanged();
        const ParsedName parsed = parseFunctionName(QString::fromLatin1(name));
        if (parsed.address) {
            // The path is joined from the raw bytes of the folder and the entry, not from the
            // texts made for display.
            const ConfigHeader header(m_folder + '/' + name + "/config");
            Function function{*parsed.address, header.read16(VendorIdOffset),
                              header.read16(DeviceIdOffset), header.read8(RevisionOffset),
                              header.read24(ClassCodeOffset)};
            // One unreadable field drops the whole function from the list; its first failure goes
            // into the summary instead.
            if (const KxReadResult *failure = firstFailure(function))
                m_problems.append(shownPath(name) + QStringLiteral(": ") + failure->errorMessage());
            else
                m_read.push_back(function);
        } else {
            m_problems.append(shownPath(name) + QStringLiteral(": ") + parsed.problem);
        }
        QTimer::singleShot(0, this, &PciScan::readNext);
    }

    // Ends the scan on both paths; an empty failure text means the folder was read to its end. It
    // must run only once per scan, because it appends to m_functions.
    void finish(const QString &failure)
    {
        std::sort(m_read.begin(), m_read.end(),
                  [](const Function &a, const Function &b) { return a.address < b.address; });
        // A single function outside segment 0 sets this for the whole list, so that every row can
        // be shown in the same form. An empty list leaves it false.
        m_withDomain = std::any_of(m_read.begin(), m_read.end(),
                                   [](const Function &f) { return f.address.segment() != 0; });
        // The typed results go in whole, not as plain numbers, so QML can reach their fields. The
        // keys are strings that the compiler does not check against their users.
        for (const Function &function : m_read) {
            m_functions.append(QVariantMap{
                    {QStringLiteral("address"), QVariant::fromValue(function.address)},
                    {QStringLiteral("vendorId"), QVariant::fromValue(function.vendorId)},
                    {QStringLiteral("deviceId"), QVariant::fromValue(function.deviceId)},
                    {QStringLiteral("revision"), QVariant::fromValue(function.revision)},
                    {QStringLiteral("classCode"), QVariant::fromValue(function.classCode)}});
        }
        // With five entries of which one failed, this gives "listed 4 of 5 entries", and the
        // problem is appended below.
        QString summary = failure.isEmpty()
                ? QStringLiteral("listed %1 of %2 entries").arg(m_read.size()).arg(m_names.size())
                : failure;
        if (!m_problems.isEmpty())
            summary += QStringLiteral("; could not read %1")
                               .arg(m_problems.join(QStringLiteral(", ")));
        // A partial listing counts as not succeeded, although the functions that were read are
        // still shown; main() turns that into status 1.
        m_completion = CompletionResultBase(
                /*wasCanceled=*/false,
                /*hasSucceeded=*/failure.isEmpty() && m_problems.isEmpty(), summary);
        // Four properties share finished() as their notifier, so all of their values must be in
        // place before it is emitted.
        m_done = true;
        emit finished();
    }

    QByteArray m_folder;
    QByteArrayList m_names;
    ProgressArgs m_progress;
    std::vector<Function> m_read;
    // One "name: reason" text for each entry that was skipped, in reading order.
    QStringList m_problems;
    QVariantList m_functions;
    bool m_withDomain = false;
    CompletionResultBase m_completion;
    bool m_done = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("kxcommon-pciview"));
    QGuiApplication::setApplicationVersion(QStringLiteral(KXCOMMONLIB_VERSION_STRING));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "Shows the PCI functions of a sysfs device folder, as `lspci -n` lists them."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption sysfs(QStringLiteral("sysfs"),
                                   QStringLiteral("The device folder to read."),
                                   QStringLiteral("dir"), QLatin1String(DefaultSysfs));
    const QCommandLineOption listing(
            QStringLiteral("listing"),
            QStringLiteral("Print the lines the window shows, then quit."));
    const QCommandLineOption screenshot(
            QStringLiteral("screenshot"),
            QStringLiteral("Save a picture of the window once it has read the "
                           "folder, then quit."),
            QStringLiteral("png"));
    parser.addOptions({sysfs, listing, screenshot});
    // Handles --help, --version and unknown options itself by ending the process, so nothing below
    // runs for them.
    parser.process(app);

    // Declared before the engine and so destroyed after it: the QML bindings hold a bare pointer
    // to this object.
    PciScan scan(sysfsFolder(argc, argv, DefaultSysfs));
    QQmlApplicationEngine engine;
#ifdef KXCOMMON_QML_IMPORT_DIR
    engine.addImportPath(QStringLiteral(KXCOMMON_QML_IMPORT_DIR));
#endif
    // Set before load(), since the bindings look up "scan" while the QML file is being
    // instantiated.
    engine.rootContext()->setContextProperty(QStringLiteral("scan"), &scan);
    engine.load(QUrl(QStringLiteral("qrc:/pciview.qml")));
    // load() returns no error; an empty root list is how a QML file that failed to load shows.
    if (engine.rootObjects().isEmpty())
        return commandline::TroubleStatus;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());

    int status = 0;
    // Connected before start(), which may emit finished() during the call. The captured locals
    // outlive the event loop, as they belong to main().
    QObject::connect(&scan, &PciScan::finished, &app, [&] {
        status = scan.completion().succeeded() ? 0 : 1;
        if (parser.isSet(listing)) {
            QVariant lines;
            QMetaObject::invokeMethod(window, "shownLines", Q_RETURN_ARG(QVariant, lines));
            const QByteArray text = lines.toStringList().join(u'\n').toUtf8();
            QString problem;
            // join() puts newlines only between lines, so the last one is added here; an empty
            // list prints nothing rather than a blank line.
            if (!commandline::writeStandardOutput(text.isEmpty() ? text : text + '\n', &problem)) {
                commandline::report(problem);
                // A failed write replaces the status of the scan, even where the scan succeeded.
                status = commandline::TroubleStatus;
            }
        }
        if (parser.isSet(screenshot)) {
            const QString file = parser.value(screenshot);
            // A null image also makes save() return false, so a failed grab ends in the same
            // report as a file that cannot be written.
            if (!window->grabWindow().save(file, "PNG")) {
                commandline::report(
                        QStringLiteral("cannot write %1").arg(commandline::shown(file)));
                status = commandline::TroubleStatus;
            }
        }
        if (parser.isSet(listing) || parser.isSet(screenshot))
            QCoreApplication::exit(status);
    });
    scan.start();
    const int exitStatus = QGuiApplication::exec();
    // Without either option the loop ends when the window is closed and exec() returns 0, so the
    // result of the scan is taken from status.
    return parser.isSet(listing) || parser.isSet(screenshot) ? exitStatus : status;
}

#include "pciview.moc"
