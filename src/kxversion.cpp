// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#include <KxCommon/kxversion.h>

#include "kxcommonlib_revision.h"

#include <QtCore/qstringview.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace KxCommon {

namespace {

// The non-empty pieces of a version text, with the first three read as numbers.
struct VersionPieces
{
    unsigned int numbers[3] = {0, 0, 0};
    QStringView revision = {};
    int count = 0;
};

constexpr qsizetype maxFastDigits = 10; // UINT_MAX has ten digits

constexpr bool isAsciiLetter(char16_t unit)
{
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

const char16_t *skipToDot(const char16_t *position, const char16_t *end)
{
    while (position != end && *position != u'.')
        ++position;
    return position;
}

// Cuts the text at every "." in one pass, dropping empty pieces, and answers whether it is
// version text: two to four pieces, the first three of them numbers as
// QStringView::toUInt(&ok, 10) reads them. A piece of at most ten plain ASCII digits, the usual
// case, is read during the scan; anything else (signs, white space, other digits, long pieces)
// is left to toUInt(), so its rules hold to the letter; only a piece that starts with a letter,
// which toUInt() can never read, is rejected here.
bool splitVersionInFull(QStringView text, VersionPieces *pieces)
{
    const char16_t *const begin = text.utf16();
    const char16_t *const end = begin + text.size();
    const char16_t *position = begin;
    while (position != end) {
        if (*position == u'.') {
            ++position;
            continue;
        }
        const char16_t *const pieceStart = position;
        if (pieces->count == 3) {
            position = skipToDot(position, end);
            pieces->revision = QStringView(pieceStart, position);
            ++pieces->count;
            continue;
        }
        if (pieces->count == 4)
            return false;

        quint64 number = 0;
        while (position != end && static_cast<unsigned int>(*position - u'0') <= 9) {
            number = number * 10 + static_cast<unsigned int>(*position - u'0');
            ++position;
        }
        unsigned int &value = pieces->numbers[pieces->count];
        if ((position == end || *position == u'.') && position - pieceStart <= maxFastDigits) {
            if (number > UINT_MAX)
                return false;
            value = static_cast<unsigned int>(number);
        } else if (position == pieceStart && isAsciiLetter(*position)) {
            return false; // toUInt() skips white space and takes a sign, never a letter
        } else {
            position = skipToDot(position, end);
            bool ok = false;
            value = QStringView(pieceStart, position).toUInt(&ok, 10);
            if (!ok)
                return false;
        }
        ++pieces->count;
    }
    return pieces->count >= 2;
}

enum class Shape { Valid, Invalid, Unusual };

// The usual text in one tight pass: two or three pieces of one to nine ASCII digits (which
// cannot overflow) joined by single dots, optionally followed by a dot and a revision without
// dots. Whatever else it meets (white space, signs, longer pieces, empty pieces) is Unusual and
// goes to splitVersionInFull().
[[gnu::always_inline]] inline Shape splitUsualVersion(QStringView text, VersionPieces *pieces)
{
    const char16_t *position = text.utf16();
    const char16_t *const end = position + text.size();
    enum class Piece { FollowedByDot, Last, Invalid, Unusual };
    // Reads one numeric piece into value, and the dot after it. Written out three times below so
    // that the numbers stay in registers. A unit is compared by its distance from '0', also with
    // the dot, so that the unit itself need not be kept once read.
    constexpr unsigned int dot = static_cast<unsigned int>(u'.' - u'0');
    const auto readPiece = [&](unsigned int &value) {
        // The commonest piece, one digit and a dot with more text after them, is read with one
        // length check for both units.
        if (end - position >= 3) {
            value = static_cast<unsigned int>(position[0] - u'0');
            if (value <= 9 && static_cast<unsigned int>(position[1] - u'0') == dot) {
                position += 2;
                return Piece::FollowedByDot;
            }
        } else if (position == end) {
            return Piece::Unusual;
        }
        const char16_t *const pieceStart = position;
        value = static_cast<unsigned int>(*position - u'0');
        if (value > 9) // toUInt() never reads a piece that starts with a letter
            return isAsciiLetter(*position) ? Piece::Invalid : Piece::Unusual;
        if (++position == end)
            return Piece::Last;
        unsigned int digit = static_cast<unsigned int>(*position - u'0');
        if (digit <= 9) { // most pieces are one digit long, and only a longer one needs counting
            do
                value = value * 10 + digit;
            while (++position != end && (digit = static_cast<unsigned int>(*position - u'0')) <= 9);
            if (position - pieceStart > 9)
                return Piece::Unusual;
            if (position == end)
                return Piece::Last;
        }
        if (digit != dot || ++position == end)
            return Piece::Unusual;
        return Piece::FollowedByDot;
    };
    const auto unusualOrInvalid
            = [](Piece piece) { return piece == Piece::Unusual ? Shape::Unusual : Shape::Invalid; };

    unsigned int majorRevision = 0, minorRevision = 0, build = 0;
    Piece piece = readPiece(majorRevision);
    if (piece != Piece::FollowedByDot)
        return unusualOrInvalid(piece); // one piece is never version text
    piece = readPiece(minorRevision);
    pieces->numbers[0] = majorRevision;
    pieces->numbers[1] = minorRevision;
    pieces->count = 2;
    if (piece != Piece::FollowedByDot)
        return piece == Piece::Last ? Shape::Valid : unusualOrInvalid(piece);
    piece = readPiece(build);
    pieces->numbers[2] = build;
    pieces->count = 3;
    if (piece != Piece::FollowedByDot)
        return piece == Piece::Last ? Shape::Valid : unusualOrInvalid(piece);

    const char16_t *const revisionStart = position;
    while (position != end && *position != u'.')
        ++position;
    if (position != end)
        return Shape::Unusual;
    pieces->revision = QStringView(revisionStart, end);
    pieces->count = 4;
    return Shape::Valid;
}

// Hands the pieces of a version text to use() and answers whether the text is one. Inlined
// into each caller, with the usual text's pieces in a variable of their own, so that they stay in
// registers.
template<typename Use>
[[gnu::always_inline]] inline bool readVersion(QStringView text, Use use)
{
    VersionPieces usual;
    switch (splitUsualVersion(text, &usual)) {
    case Shape::Valid:
        use(usual);
        return true;
    case Shape::Invalid:
        return false;
    case Shape::Unusual:
        break;
    }
    VersionPieces pieces;
    if (!splitVersionInFull(text, &pieces))
        return false;
    use(pieces);
    return true;
}

// What a caller that needs only the answer does with a text's pieces.
void ignorePieces(const VersionPieces &)
{
}

// Stores what a valid text gives: a text of two pieces keeps the build and the revision, one of
// three pieces keeps the revision.
void assignPieces(const VersionPieces &pieces, unsigned int &majorRevision,
                  unsigned int &minorRevision, unsigned int &build, QString &revision)
{
    majorRevision = pieces.numbers[0];
    minorRevision = pieces.numbers[1];
    if (pieces.count >= 3)
        build = pieces.numbers[2];
    if (pieces.count == 4)
        revision = pieces.revision.toString();
}

// Reads the numbers of a valid text into majorRevision, minorRevision and build (each left as it
// is where the text has no such piece) and answers the revision a text of four pieces gives, or
// "0". Answered by value, so that a caller's member is built from it in place, with no temporary
// to move.
QString readNumbersAndRevision(QStringView text, unsigned int &majorRevision,
                               unsigned int &minorRevision, unsigned int &build)
{
    QStringView revision;
    readVersion(text, [&](const VersionPieces &pieces) {
        majorRevision = pieces.numbers[0];
        minorRevision = pieces.numbers[1];
        if (pieces.count >= 3)
            build = pieces.numbers[2];
        if (pieces.count == 4)
            revision = pieces.revision;
    });
    return revision.isNull() ? QStringLiteral("0") : revision.toString();
}

// Writes the decimal digits of value so that they end just before end; answers the first digit.
char16_t *writeDigitsBefore(char16_t *end, unsigned int value)
{
    do {
        *--end = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

} // namespace

KxVersion::KxVersion()
    : m_majorRevision(0),
      m_minorRevision(0),
      m_build(0),
      m_revision(QStringLiteral("0")),
      m_semVerString()
{
}

// The text is parsed before it moves into m_semVerString, and the revision is built in its member:
// moving or swapping strings just built would load their fields straight back after storing them,
// which many processors cannot forward from the pending stores and so stall on.
KxVersion::KxVersion(QString version)
    : m_majorRevision(0),
      m_minorRevision(0),
      m_build(0),
      m_revision(readNumbersAndRevision(version, m_majorRevision, m_minorRevision, m_build)),
      m_semVerString(std::move(version))
{
}

KxVersion::KxVersion(const KxVersion &other) = default;
KxVersion::~KxVersion() = default;
KxVersion &KxVersion::operator=(const KxVersion &other) = default;

unsigned int KxVersion::majorRevision()
{
    return m_majorRevision;
}

unsigned int KxVersion::minorRevision()
{
    return m_minorRevision;
}

unsigned int KxVersion::build() const
{
    return m_build;
}

QString KxVersion::revision() const
{
    return m_revision;
}

QString KxVersion::getSemVerString()
{
    return m_semVerString;
}

void KxVersion::setMajorRevision(unsigned int value)
{
    m_majorRevision = value;
}

void KxVersion::setMinorRevision(unsigned int value)
{
    m_minorRevision = value;
}

void KxVersion::setBuild(const unsigned int &value)
{
    m_build = value;
}

void KxVersion::setRevision(const QString &value)
{
    m_revision = value;
}

void KxVersion::setSemVerString(QString value)
{
    m_semVerString = std::move(value);
}

void KxVersion::setVersion(QString version)
{
    readVersion(version, [this](const VersionPieces &pieces) {
        assignPieces(pieces, m_majorRevision, m_minorRevision, m_build, m_revision);
    });
}

bool KxVersion::isValidVersionString(QString version)
{
    return readVersion(version, ignorePieces);
}

QString KxVersion::toString()
{
    // "major.minor.build." is at most three ten-digit numbers and three dots.
    char16_t prefix[3 * 11];
    char16_t *const prefixEnd = prefix + sizeof(prefix) / sizeof(prefix[0]);
    char16_t *first = prefixEnd;
    *--first = u'.';
    first = writeDigitsBefore(first, m_build);
    *--first = u'.';
    first = writeDigitsBefore(first, m_minorRevision);
    *--first = u'.';
    first = writeDigitsBefore(first, m_majorRevision);

    const qsizetype prefixSize = prefixEnd - first;
    QString text(prefixSize + m_revision.size(), Qt::Uninitialized);
    QChar *out = text.data();
    std::copy(first, prefixEnd, out);
    std::copy_n(m_revision.constData(), m_revision.size(), out + prefixSize);
    return text;
}

QString KxVersion::GitRevision()
{
    return QStringLiteral(KXCOMMONLIB_GIT_REVISION);
}

} // namespace KxCommon
