// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#ifndef KXCOMMON_TESTS_VERSIONREFERENCE_H
#define KXCOMMON_TESTS_VERSIONREFERENCE_H

#include <KxCommon/kxversion.h>

#include <QtCore/qstring.h>
#include <QtCore/qstringlist.h>

// The version rules written the straightforward way, with QString::split, QString::toUInt and
// QString::toLower, for the tests and fuzzers to hold the library's one-pass parser against.
namespace VersionReference {

// Reads, formats and compares version texts by simple means and sets the results against
// KxVersion. A text is split at its dots, judged by isValid(), and written into a Version by
// setVersion() only if it was judged valid. mismatchAgainstReference() drives both implementations
// with the same text, once into a version that already holds other values and once into a new one,
// and returns a description of the first difference it meets. The functions share no state beyond
// the Version passed to them.
struct Version
{
    unsigned int majorRevision = 0;
    unsigned int minorRevision = 0;
    unsigned int build = 0;
    QString revision = QStringLiteral("0");
};

inline QStringList pieces(const QString &text)
{
    // Empty pieces vanish before they are counted: ".1..2.3.rc." yields 1, 2, 3 and rc.
    return text.split(QStringLiteral("."), Qt::SkipEmptyParts, Qt::CaseSensitive);
}

inline bool isValid(const QString &text)
{
    const QStringList parts = pieces(text);
    if (parts.size() < 2 || parts.size() > 4)
        return false;
    // The fourth piece may be any text, so the loop stops at three. toUInt() rejects 4294967296 as
    // too large, but accepts a leading "+" and surrounding white space.
    for (qsizetype i = 0; i < qMin<qsizetype>(3, parts.size()); ++i) {
        bool ok = false;
        parts.at(i).toUInt(&ok, 10);
        if (!ok)
            return false;
    }
    return true;
}

inline void setVersion(Version &version, const QString &text)
{
    if (!isValid(text))
        return;
    const QStringList parts = pieces(text);
    version.majorRevision = parts.at(0).toUInt();
    version.minorRevision = parts.at(1).toUInt();
    // An absent piece leaves its old value: "1.2" read into 5.6.7.x gives 1.2.7.x.
    if (parts.size() >= 3)
        version.build = parts.at(2).toUInt();
    if (parts.size() == 4)
        version.revision = parts.at(3);
}

inline QString toString(const Version &version)
{
    // The revision goes in last, so a "%1" inside it is not taken for a marker by a later arg().
    return QStringLiteral("%1.%2.%3.%4")
            .arg(version.majorRevision, 0, 10, QLatin1Char(' '))
            .arg(version.minorRevision, 0, 10, QLatin1Char(' '))
            .arg(version.build, 0, 10, QLatin1Char(' '))
            .arg(version.revision, 0, QLatin1Char(' '));
}

inline bool equal(const Version &a, const Version &b)
{
    return a.majorRevision == b.majorRevision && a.minorRevision == b.minorRevision
            && a.build == b.build && a.revision.toLower() == b.revision.toLower();
}

// Lexicographic: major revision, minor revision, build, then the lower-cased revision as text.
inline bool less(const Version &a, const Version &b)
{
    if (a.majorRevision != b.majorRevision)
        return a.majorRevision < b.majorRevision;
    if (a.minorRevision != b.minorRevision)
        return a.minorRevision < b.minorRevision;
    if (a.build != b.build)
        return a.build < b.build;
    // The revision is compared as text even when it is a number: "10" sorts before "9".
    return a.revision.toLower() < b.revision.toLower();
}

inline Version componentsOf(const KxCommon::KxVersion &version)
{
    return Version{version.majorRevision(), version.minorRevision(), version.build(),
                   version.revision()};
}

// Unlike equal(), this tells "RC1" from "rc1", because parsing has to keep the spelling.
inline bool sameComponents(const Version &a, const Version &b)
{
    return a.majorRevision == b.majorRevision && a.minorRevision == b.minorRevision
            && a.build == b.build && a.revision == b.revision;
}

// Returns how KxVersion's reading of \a text differs from the reference's: validation, parsing
// into a version that held other values, constructing, formatting and reading the text back.
// Returns an empty string where the two agree.
inline QString mismatchAgainstReference(const QString &text)
{
    using KxCommon::KxVersion;
    // The four-argument arg() replaces all markers in one pass, so markers inside the tested text
    // stay as they are.
    const auto mismatch
            = [&text](const char *what, const QString &actual, const QString &expected) {
                  return QStringLiteral("%1 of '%2': %3, the reference %4")
                          .arg(QString::fromUtf8(what), text, actual, expected);
              };
    const auto yesNo = [](bool value) {
        return value ? QStringLiteral("valid") : QStringLiteral("invalid");
    };
    if (KxVersion::isValidVersionString(text) != isValid(text))
        return mismatch("validation", yesNo(KxVersion::isValidVersionString(text)),
                        yesNo(isValid(text)));

    // Values off the defaults reveal a field that was reset, or one that changed although the text
    // was invalid.
    KxVersion parsed;
    parsed.setMajorRevision(5);
    parsed.setMinorRevision(6);
    parsed.setBuild(7);
    parsed.setRevision(QStringLiteral("x"));
    parsed.setSemVerString(QStringLiteral("kept"));
    Version expected{5, 6, 7, QStringLiteral("x")};
    parsed.setVersion(text);
    setVersion(expected, text);
    if (!sameComponents(componentsOf(parsed), expected))
        return mismatch("setVersion", toString(componentsOf(parsed)), toString(expected));
    if (parsed.toString() != toString(expected))
        return mismatch("toString after setVersion", parsed.toString(), toString(expected));
    if (parsed.getSemVerString() != QStringLiteral("kept"))
        return mismatch("the sem-ver text after setVersion", parsed.getSemVerString(),
                        QStringLiteral("kept"));

    // Both sides now start from their defaults, so an invalid text has to give 0.0.0.0.
    const KxVersion constructed(text);
    Version fresh;
    setVersion(fresh, text);
    if (!sameComponents(componentsOf(constructed), fresh))
        return mismatch("the constructor", toString(componentsOf(constructed)), toString(fresh));
    if (constructed.toString() != toString(fresh))
        return mismatch("toString", constructed.toString(), toString(fresh));
    // The constructor keeps the whole text here, valid or not, whereas setVersion() above had to
    // leave "kept" alone.
    if (constructed.getSemVerString() != text)
        return mismatch("the sem-ver text", constructed.getSemVerString(), text);

    // A revision that is empty or holds "." does not read back; every other text does.
    const QString revision = constructed.revision();
    if (!revision.isEmpty() && !revision.contains(u'.')) {
        const KxVersion reparsed(constructed.toString());
        if (!sameComponents(componentsOf(reparsed), fresh))
            return mismatch("reading toString back", toString(componentsOf(reparsed)),
                            toString(fresh));
    }
    return QString();
}

} // namespace VersionReference

#endif
