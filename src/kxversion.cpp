#include <KxCommon/kxversion.h>

#include "kxcommonlib_revision.h"

#include <QtCore/qstringview.h>

#include <algorithm>
#include <climits>

namespace KxCommon {

namespace {

// The non-empty pieces of a version text, with the first three read as numbers.
struct VersionPieces
{
    unsigned int numbers[3] = {0, 0, 0};
    QStringView revision;
    int count = 0;
};

// Reads a piece exactly as QStringView::toUInt(&ok, 10) does; plain ASCII digits, the usual
// case, are read here without the locale machinery.
bool readNumber(QStringView piece, unsigned int *value)
{
    constexpr qsizetype maxDigits = 10; // UINT_MAX has ten digits
    if (piece.size() <= maxDigits) {
        quint64 number = 0;
        bool digitsOnly = true;
        for (const QChar c : piece) {
            const char16_t unit = c.unicode();
            if (unit < u'0' || unit > u'9') {
                digitsOnly = false;
                break;
            }
            number = number * 10 + (unit - u'0');
        }
        if (digitsOnly && !piece.isEmpty()) {
            if (number > UINT_MAX)
                return false;
            *value = static_cast<unsigned int>(number);
            return true;
        }
    }
    bool ok = false;
    *value = piece.toUInt(&ok, 10);
    return ok;
}

// Cuts the text at every "." in one pass, dropping empty pieces, and answers whether it is
// version text: two to four pieces, the first three of them numbers.
bool splitVersion(QStringView text, VersionPieces *pieces)
{
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'.', start);
        if (end < 0)
            end = text.size();
        if (end > start) {
            if (pieces->count == 4)
                return false;
            const QStringView piece = text.sliced(start, end - start);
            if (pieces->count < 3) {
                if (!readNumber(piece, &pieces->numbers[pieces->count]))
                    return false;
            } else {
                pieces->revision = piece;
            }
            ++pieces->count;
        }
        start = end + 1;
    }
    return pieces->count >= 2;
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
    : m_majorRevision(0), m_minorRevision(0), m_build(0), m_revision(QStringLiteral("0"))
{
}

KxVersion::KxVersion(QString version)
    : KxVersion()
{
    setVersion(version);
    m_semVerString = std::move(version);
}

KxVersion::KxVersion(const KxVersion &other)
    : m_majorRevision(other.m_majorRevision),
      m_minorRevision(other.m_minorRevision),
      m_build(other.m_build),
      m_revision(other.m_revision),
      m_semVerString(other.m_semVerString)
{
}

KxVersion::~KxVersion() = default;

KxVersion &KxVersion::operator=(const KxVersion &other)
{
    m_majorRevision = other.m_majorRevision;
    m_minorRevision = other.m_minorRevision;
    m_build = other.m_build;
    m_revision = other.m_revision;
    m_semVerString = other.m_semVerString;
    return *this;
}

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
    VersionPieces pieces;
    if (!splitVersion(version, &pieces))
        return;
    m_majorRevision = pieces.numbers[0];
    m_minorRevision = pieces.numbers[1];
    if (pieces.count >= 3)
        m_build = pieces.numbers[2];
    if (pieces.count == 4)
        m_revision = pieces.revision.toString();
}

bool KxVersion::isValidVersionString(QString version)
{
    VersionPieces pieces;
    return splitVersion(version, &pieces);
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
