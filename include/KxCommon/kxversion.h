// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#ifndef KXCOMMON_KXVERSION_H
#define KXCOMMON_KXVERSION_H

#include <KxCommon/kxcommonlib_export.h>

#include <QtCore/qdatastream.h>
#include <QtCore/qdebug.h>
#include <QtCore/qhashfunctions.h>
#include <QtCore/qstring.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>

/**
 * \file kxversion.h
 * \brief KxCommon::KxVersion, its comparison operators, its hash, its QDataStream operators and
 * its QDebug output.
 */

namespace KxCommon {

class KxVersion;

/// \cond
namespace version_internal {
// The one lowering that equality, order and the hash share: ASCII letters lowered, every other
// code unit left for QString::toLower().
constexpr char16_t asciiLower(char16_t unit)
{
    return (unit >= u'A' && unit <= u'Z') ? static_cast<char16_t>(unit + (u'a' - u'A')) : unit;
}
} // namespace version_internal
/// \endcond

/**
 * \brief A version number major.minor.build.revision, parsed from and formatted to text.
 *
 * The first three components are unsigned 32-bit numbers; the revision is free text, kept
 * with its letter case. Version text has two to four pieces separated by "."; empty pieces
 * are dropped before they are counted, so "1..2." reads as "1.2". The first three pieces must
 * be numbers as QString::toUInt() reads them in base 10; the fourth may be any text.
 *
 * Beside the components a version holds the sem-ver text: the text it was constructed from,
 * or whatever setSemVerString() stored. It is never parsed, formatted or compared.
 */
class KXCOMMONLIB_EXPORT KxVersion
{
public:
    /** \brief Constructs the version 0.0.0.0 with revision "0" and a null sem-ver text. */
    KxVersion();
    /**
     * \brief Constructs the version parsed from \a version, also kept as the sem-ver text.
     *
     * Text that isValidVersionString() rejects leaves the version at 0.0.0.0; the text is
     * still kept as the sem-ver text.
     */
    explicit KxVersion(QString version);
    /// \name Copying and destruction
    ///@{
    /** \brief Constructs a copy of \a other: every component and the sem-ver text. */
    KxVersion(const KxVersion &other);
    /** \brief Destroys the version. */
    ~KxVersion();
    /** \brief Takes every component and the sem-ver text of \a other; returns this version. */
    KxVersion &operator=(const KxVersion &other);
    ///@}

    /** \brief Returns the first number of the version; non-const, as the interface fixes it. */
    unsigned int majorRevision();
    /** \brief Returns the second number of the version; non-const, as the interface fixes it. */
    unsigned int minorRevision();
    /// \name Reading a const version
    /// The accessors above and toString() are non-const, as the library's binary interface fixes
    /// them. These overloads forward to them (they change nothing), so that a const version reads
    /// exactly as a non-const one; a call on a non-const version still calls the exported member.
    ///@{
    /** \brief Returns the first number of the version; see the non-const majorRevision(). */
    unsigned int majorRevision() const { return const_cast<KxVersion *>(this)->majorRevision(); }
    /** \brief Returns the second number of the version; see the non-const minorRevision(). */
    unsigned int minorRevision() const { return const_cast<KxVersion *>(this)->minorRevision(); }
    /** \brief Returns the sem-ver text; see the non-const getSemVerString(). */
    QString getSemVerString() const { return const_cast<KxVersion *>(this)->getSemVerString(); }
    /** \brief Returns the text major.minor.build.revision; see the non-const toString(). */
    QString toString() const { return const_cast<KxVersion *>(this)->toString(); }
    ///@}
    /** \brief Returns the third number of the version. */
    unsigned int build() const;
    /** \brief Returns the revision, with its letter case; "0" unless set or parsed. */
    QString revision() const;
    /** \brief Returns the text given to the constructor or to setSemVerString(); non-const. */
    QString getSemVerString();

    /** \brief Sets the first number to \a value. */
    void setMajorRevision(unsigned int value);
    /** \brief Sets the second number to \a value. */
    void setMinorRevision(unsigned int value);
    /** \brief Sets the third number to \a value. */
    void setBuild(const unsigned int &value);
    /**
     * \brief Sets the revision to \a value, unchecked.
     *
     * An empty revision, or one that contains ".", gives a toString() text that does not parse
     * back to the same version.
     */
    void setRevision(const QString &value);
    /** \brief Sets the sem-ver text to \a value; the components stay as they are. */
    void setSemVerString(QString value);
    /**
     * \brief Parses \a version into the components.
     *
     * With text that isValidVersionString() rejects, nothing changes. A text of two pieces
     * keeps the build and the revision, one of three pieces keeps the revision. The sem-ver
     * text never changes.
     */
    void setVersion(QString version);

    /**
     * \brief Returns whether \a version is version text.
     *
     * Empty pieces are dropped first; then there must be two to four pieces, and each of the
     * first three must be a number as QString::toUInt() reads it in base 10 (leading zeros,
     * surrounding white space and a "+" sign included, values above 4294967295 excluded).
     * A fourth piece may be any text.
     */
    static bool isValidVersionString(QString version);

    /**
     * \brief Returns the text major.minor.build.revision, numbers in base 10 without padding.
     *
     * The revision is copied as it stands; the sem-ver text takes no part.
     */
    QString toString();

    /** \brief Returns the source revision the library was built from. */
    static QString GitRevision();

private:
    /// \cond
    // Documented at their declarations below.
    friend bool operator==(KxVersion &a, KxVersion &b);
    friend bool operator<(KxVersion &a, KxVersion &b);
    /// \endcond

    unsigned int m_majorRevision;
    unsigned int m_minorRevision;
    unsigned int m_build;
    QString m_revision;
    QString m_semVerString;
};

// Declared after the class, whose friend declarations name two of them first: a DLL's import
// attribute may be added by a later declaration, never dropped by one.
/**
 * \brief Returns whether \a a and \a b have the same numbers and revisions equal ignoring case.
 * \relates KxVersion
 */
KXCOMMONLIB_EXPORT bool operator==(KxVersion &a, KxVersion &b);
/**
 * \brief Returns whether \a a and \a b differ; the negation of operator==().
 * \relates KxVersion
 */
KXCOMMONLIB_EXPORT bool operator!=(KxVersion &a, KxVersion &b);
/**
 * \brief Returns whether \a a orders before \a b.
 *
 * Versions order by major revision, then minor revision, then build, then revision. Revisions
 * compare as lower-cased text, code unit by code unit, never as numbers: "RC1" equals "rc1",
 * and "10" orders before "9". The sem-ver text takes no part.
 *
 * A revision is not a pre-release: "7.0.13" keeps the revision "0", which orders before
 * letters, so 7.0.13 orders before 7.0.13.RC1; and 7.0.13.10 orders before 7.0.13.9.
 * \relates KxVersion
 */
KXCOMMONLIB_EXPORT bool operator<(KxVersion &a, KxVersion &b);
/**
 * \brief Returns whether \a a orders before \a b or equals it.
 * \relates KxVersion
 */
KXCOMMONLIB_EXPORT bool operator<=(KxVersion &a, KxVersion &b);
/**
 * \brief Returns whether \a a orders after \a b; the order of operator<() reversed.
 * \relates KxVersion
 */
KXCOMMONLIB_EXPORT bool operator>(KxVersion &a, KxVersion &b);
/**
 * \brief Returns whether \a a orders after \a b or equals it.
 * \relates KxVersion
 */
KXCOMMONLIB_EXPORT bool operator>=(KxVersion &a, KxVersion &b);

/**
 * \name Comparing const and temporary versions
 *
 * The exported operators take non-const references, as the library's binary interface fixes
 * them. These overloads take const references and forward to them (the exported operators
 * change neither operand), so that const versions, temporaries, standard and Qt containers and
 * algorithms compare exactly as the exported operators do. A comparison of two non-const
 * versions still calls the exported operator.
 */
///@{
/**
 * \brief Returns whether \a a and \a b are equal; see the exported operator==().
 * \relates KxVersion
 */
inline bool operator==(const KxVersion &a, const KxVersion &b)
{
    return const_cast<KxVersion &>(a) == const_cast<KxVersion &>(b);
}
/**
 * \brief Returns whether \a a and \a b differ; see the exported operator!=().
 * \relates KxVersion
 */
inline bool operator!=(const KxVersion &a, const KxVersion &b)
{
    return const_cast<KxVersion &>(a) != const_cast<KxVersion &>(b);
}
/**
 * \brief Returns whether \a a orders before \a b; see the exported operator<().
 * \relates KxVersion
 */
inline bool operator<(const KxVersion &a, const KxVersion &b)
{
    return const_cast<KxVersion &>(a) < const_cast<KxVersion &>(b);
}
/**
 * \brief Returns whether \a a orders before \a b or equals it; see the exported operator<=().
 * \relates KxVersion
 */
inline bool operator<=(const KxVersion &a, const KxVersion &b)
{
    return const_cast<KxVersion &>(a) <= const_cast<KxVersion &>(b);
}
/**
 * \brief Returns whether \a a orders after \a b; see the exported operator>().
 * \relates KxVersion
 */
inline bool operator>(const KxVersion &a, const KxVersion &b)
{
    return const_cast<KxVersion &>(a) > const_cast<KxVersion &>(b);
}
/**
 * \brief Returns whether \a a orders after \a b or equals it; see the exported operator>=().
 * \relates KxVersion
 */
inline bool operator>=(const KxVersion &a, const KxVersion &b)
{
    return const_cast<KxVersion &>(a) >= const_cast<KxVersion &>(b);
}
///@}

/**
 * \brief Returns the hash value of \a version, with \a seed, for QHash and QSet;
 * std::hash<KxCommon::KxVersion> returns qHash(version).
 *
 * Equal versions hash alike: the revision is hashed as its lower-cased text, so "RC1" and
 * "rc1", or KELVIN SIGN and "k", give the same value. An ASCII revision is lowered on the fly
 * without allocating. The sem-ver text takes no part.
 * \relates KxVersion
 */
inline size_t qHash(const KxVersion &version, size_t seed = 0) noexcept
{
    KxVersion &v = const_cast<KxVersion &>(version);
    const QString revision = v.revision();
    // The hash of the lowered code units: ASCII is lowered here, anything else by toLower(),
    // which may change the length or leave ASCII, as operator==() does.
    const auto hashLowered = [](QStringView text, size_t hash) {
        for (const QChar unit : text)
            hash = ::qHash(version_internal::asciiLower(unit.unicode()), hash);
        return ::qHash(text.size(), hash);
    };
    const size_t numbers = qHashMulti(seed, v.majorRevision(), v.minorRevision(), v.build());
    const bool ascii = std::all_of(revision.cbegin(), revision.cend(),
                                   [](QChar unit) { return unit.unicode() < 0x80; });
    return ascii ? hashLowered(revision, numbers) : hashLowered(revision.toLower(), numbers);
}

/**
 * \name QDataStream
 *
 * A version is written as one format number and its five fields, each in QDataStream's own
 * form for its type, so that every stream version reads it alike:
 *
 * | bytes | field | type |
 * |---|---|---|
 * | 1 | format, 1 | quint8 |
 * | 4 | major revision | quint32 |
 * | 4 | minor revision | quint32 |
 * | 4 | build | quint32 |
 * | 4 + 2n | revision | QString: its size in bytes (0xffffffff for a null text), then UTF-16 |
 * | 4 + 2n | sem-ver text | QString, as the revision; a null text stays null |
 *
 * Later releases read format 1 as it is written here. With the operators, QVariant,
 * QSettings and a QDataStream of QVariants keep every field of a version, a sem-ver text that
 * was no valid version text included. A process that reads a version back by its type's name
 * (QSettings, QVariant's operator>>()) calls qRegisterMetaType<KxCommon::KxVersion>() first.
 */
///@{
/**
 * \brief Writes \a version to \a out: the three numbers, the revision and the sem-ver text.
 * \relates KxVersion
 */
inline QDataStream &operator<<(QDataStream &out, const KxVersion &version)
{
    // The numbers go out as the quint32 of the format: the type the accessors return.
    static_assert(std::is_same_v<unsigned int, quint32>);
    KxVersion &v = const_cast<KxVersion &>(version);
    out << quint8(1) << v.majorRevision() << v.minorRevision() << v.build() << v.revision()
        << v.getSemVerString();
    return out;
}
/**
 * \brief Reads \a version from \a in, as operator<<() wrote it.
 *
 * A short stream sets the stream's status to QDataStream::ReadPastEnd, a damaged one (another
 * format number, a text of odd size) to QDataStream::ReadCorruptData; a stream that had failed
 * before reads nothing. In each case \a version becomes a default-constructed version
 * (0.0.0.0, revision "0", a null sem-ver text), never a mix of old and new fields.
 * \relates KxVersion
 */
inline QDataStream &operator>>(QDataStream &in, KxVersion &version)
{
    quint8 format = 0;
    quint32 majorRevision = 0, minorRevision = 0, build = 0;
    QString revision, semVerString;
    in >> format;
    if (format != 1)
        in.setStatus(QDataStream::ReadCorruptData); // kept as it is where the read failed already
    else
        in >> majorRevision >> minorRevision >> build >> revision >> semVerString;
    if (in.status() != QDataStream::Ok) {
        version = KxVersion();
        return in;
    }
    version.setMajorRevision(majorRevision);
    version.setMinorRevision(minorRevision);
    version.setBuild(build);
    version.setRevision(revision);
    version.setSemVerString(semVerString);
    return in;
}
///@}

#ifndef QT_NO_DEBUG_STREAM
/**
 * \brief Writes \a version to \a debug as KxCommon::KxVersion(major.minor.build.revision), e.g.
 * KxCommon::KxVersion(1.2.3.RC1); the sem-ver text takes no part.
 * \relates KxVersion
 */
inline QDebug operator<<(QDebug debug, const KxVersion &version)
{
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "KxCommon::KxVersion(" << version.toString() << ')';
    return debug;
}
#endif

} // namespace KxCommon

/// \cond
// Documented with qHash(const KxVersion &, size_t).
namespace std {
template<>
struct hash<KxCommon::KxVersion>
{
    size_t operator()(const KxCommon::KxVersion &version) const noexcept
    {
        return KxCommon::qHash(version);
    }
};
} // namespace std
/// \endcond

#endif // KXCOMMON_KXVERSION_H
