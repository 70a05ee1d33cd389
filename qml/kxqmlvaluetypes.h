// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#ifndef KXCOMMON_KXQMLVALUETYPES_H
#define KXCOMMON_KXQMLVALUETYPES_H

#include <KxCommon/kxreadresult.h>
#include <KxCommon/kxstatusresult.h>
#include <KxCommon/kxversion.h>
#include <KxCommon/pciaddress.h>

#include <QtCore/qbytearray.h>
#include <QtCore/qobject.h>
#include <QtCore/qstring.h>
#include <QtCore/qvariant.h>
#include <QtQml/qqml.h>

// The library's types as QML value types, registered as Qt Quick registers QColor: each gadget
// below extends a type of the library (QML_FOREIGN, QML_EXTENDED) and holds one object of it,
// its only member. The QML engine keeps the library's object and calls the gadget's members on
// it, so each gadget has exactly the layout of the type it extends: no base, no virtual member,
// no other field (kxqmlvaluetypes.cpp asserts it). The numbers are JavaScript's, doubles, so that
// a setter sees what QML gave and refuses what does not fit rather than store it cut.

// Values written in QML, from Qt 6.5 on: a version from its text, an address from an object of its
// four numbers.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#define KXCOMMON_QML_CONSTRUCTIBLE_VALUE QML_CONSTRUCTIBLE_VALUE
#define KXCOMMON_QML_STRUCTURED_VALUE QML_STRUCTURED_VALUE
#else
#define KXCOMMON_QML_CONSTRUCTIBLE_VALUE
#define KXCOMMON_QML_STRUCTURED_VALUE
#endif

namespace KxCommon::Qml {

// Why \a number from QML does not fit \a field, a whole number from \a lowest to \a highest, naming
// both; empty where it fits.
QString misfit(double number, double lowest, double highest, const char *field);
// Whether \a number fits \a field; where it does not, a warning says why and the field keeps its
// value: a field is never stored cut.
bool fitsField(double number, double lowest, double highest, const char *field);

/// The error types of a status, by their names: `KxStatusResult.NotFoundError`.
namespace KxStatusResultEnums {
Q_NAMESPACE
QML_NAMED_ELEMENT(KxStatusResult)
enum ErrorType : qint32 {
    NoError = KxStatusResult::NoError,
    UnknownError = KxStatusResult::UnknownError,
    InvalidArgumentError = KxStatusResult::InvalidArgumentError,
    NotFoundError = KxStatusResult::NotFoundError,
    AccessDeniedError = KxStatusResult::AccessDeniedError,
    TimeoutError = KxStatusResult::TimeoutError,
    IoError = KxStatusResult::IoError,
    UnsupportedError = KxStatusResult::UnsupportedError
};
Q_ENUM_NS(ErrorType)
} // namespace KxStatusResultEnums

/// The kinds of value a read result holds, by their names: `KxReadResult.TypeUInt16`.
namespace KxReadResultEnums {
Q_NAMESPACE
QML_NAMED_ELEMENT(KxReadResult)
enum ResultType : qint32 {
    TypeNone = KxReadResult::TypeNone,
    TypeByteArray = KxReadResult::TypeByteArray,
    TypePciAddress = KxReadResult::TypePciAddress,
    TypeString = KxReadResult::TypeString,
    TypeUInt8 = KxReadResult::TypeUInt8,
    TypeUInt16 = KxReadResult::TypeUInt16,
    TypeUInt32 = KxReadResult::TypeUInt32,
    TypeUInt64 = KxReadResult::TypeUInt64
};
Q_ENUM_NS(ResultType)
} // namespace KxReadResultEnums

/// `kxVersion`: a KxCommon::KxVersion in QML.
class KxVersionValueType
{
    Q_GADGET
    QML_FOREIGN(KxCommon::KxVersion)
    QML_VALUE_TYPE(kxVersion)
    QML_EXTENDED(KxCommon::Qml::KxVersionValueType)
    KXCOMMON_QML_CONSTRUCTIBLE_VALUE
    Q_PROPERTY(double majorRevision READ majorRevision WRITE setMajorRevision FINAL)
    Q_PROPERTY(double minorRevision READ minorRevision WRITE setMinorRevision FINAL)
    Q_PROPERTY(double build READ build WRITE setBuild FINAL)
    Q_PROPERTY(QString revision READ revision WRITE setRevision FINAL)
    Q_PROPERTY(QString semVerString READ semVerString WRITE setSemVerString FINAL)
    Q_PROPERTY(bool valid READ isValid FINAL)

public:
    KxVersionValueType() = default;
    /// A version read from \a text, as `KxVersion(text)` reads it.
    Q_INVOKABLE explicit KxVersionValueType(const QString &text);

    double majorRevision() const { return v.majorRevision(); }
    void setMajorRevision(double number);
    double minorRevision() const { return v.minorRevision(); }
    void setMinorRevision(double number);
    double build() const { return v.build(); }
    void setBuild(double number);
    QString revision() const { return v.revision(); }
    void setRevision(const QString &text) { v.setRevision(text); }
    QString semVerString() const { return v.getSemVerString(); }
    void setSemVerString(const QString &text) { v.setSemVerString(text); }
    /// Whether the sem-ver text is a version text the library accepts.
    bool isValid() const { return KxVersion::isValidVersionString(v.getSemVerString()); }

    /// `major.minor.build.revision`.
    Q_INVOKABLE QString toString() const { return v.toString(); }
    /// -1, 0 or 1 as this version is lower than, equal to or higher than \a other, by the
    /// library's operators: `versions.sort((a, b) => a.compare(b))` sorts as C++ sorts.
    Q_INVOKABLE int compare(const KxCommon::KxVersion &other) const;

private:
    KxVersion v;
};

/// `pciAddress`: a KxCommon::PciAddress in QML, its four numbers readable and writable.
class PciAddressValueType
{
    Q_GADGET
    QML_FOREIGN(KxCommon::PciAddress)
    QML_VALUE_TYPE(pciAddress)
    QML_EXTENDED(KxCommon::Qml::PciAddressValueType)
    KXCOMMON_QML_STRUCTURED_VALUE
    Q_PROPERTY(double segment READ segment WRITE setSegment FINAL)
    Q_PROPERTY(double bus READ bus WRITE setBus FINAL)
    Q_PROPERTY(double device READ device WRITE setDevice FINAL)
    Q_PROPERTY(double function READ function WRITE setFunction FINAL)

public:
    double segment() const { return v.segment(); }
    void setSegment(double number);
    double bus() const { return v.bus(); }
    void setBus(double number);
    double device() const { return v.device(); }
    void setDevice(double number);
    double function() const { return v.function(); }
    void setFunction(double number);

    /// -1, 0 or 1 as this address orders before, equal to or after \a other.
    Q_INVOKABLE int compare(const KxCommon::PciAddress &other) const;

private:
    PciAddress v;
};

// The status fields that a status and every read result show in QML.
#define KXCOMMON_QML_STATUS_MEMBERS \
    Q_PROPERTY(bool error READ isError WRITE setError FINAL) \
    Q_PROPERTY(KxCommon::Qml::KxStatusResultEnums::ErrorType errorType READ errorType WRITE \
                       setErrorType FINAL) \
    Q_PROPERTY(QString errorMessage READ errorMessage WRITE setErrorMessage FINAL) \
public: \
    bool isError() const \
    { \
        return v.isError(); \
    } \
    void setError(bool error) \
    { \
        v.setError(error); \
    } \
    KxStatusResultEnums::ErrorType errorType() const \
    { \
        return static_cast<KxStatusResultEnums::ErrorType>(v.errorType()); \
    } \
    void setErrorType(KxStatusResultEnums::ErrorType type) \
    { \
        v.setErrorType(static_cast<KxStatusResult::ErrorType>(type)); \
    } \
    QString errorMessage() const \
    { \
        return v.errorMessage(); \
    } \
    void setErrorMessage(const QString &message) \
    { \
        v.setErrorMessage(message); \
    }

// What every read result adds: the kind of value it holds.
#define KXCOMMON_QML_READ_RESULT_MEMBERS \
    KXCOMMON_QML_STATUS_MEMBERS \
    Q_PROPERTY(KxCommon::Qml::KxReadResultEnums::ResultType valueType READ valueType FINAL) \
public: \
    KxReadResultEnums::ResultType valueType() const \
    { \
        return static_cast<KxReadResultEnums::ResultType>(v.valueType()); \
    }

/// `kxStatusResult`: a KxCommon::KxStatusResult in QML.
class KxStatusResultValueType
{
    Q_GADGET
    QML_FOREIGN(KxCommon::KxStatusResult)
    QML_VALUE_TYPE(kxStatusResult)
    QML_EXTENDED(KxCommon::Qml::KxStatusResultValueType)
    KXCOMMON_QML_STATUS_MEMBERS

private:
    KxStatusResult v;
};

/// `kxReadResult`: a KxCommon::KxReadResult in QML; its value is what the QVariant holds.
class KxReadResultValueType
{
    Q_GADGET
    QML_FOREIGN(KxCommon::KxReadResult)
    QML_VALUE_TYPE(kxReadResult)
    QML_EXTENDED(KxCommon::Qml::KxReadResultValueType)
    KXCOMMON_QML_READ_RESULT_MEMBERS
    Q_PROPERTY(QVariant value READ value WRITE setValue FINAL)

public:
    QVariant value() const { return v.variantValue(); }
    void setValue(const QVariant &value) { v.setVariantValue(value); }

private:
    KxReadResult v;
};

// The typed read results whose value is a number of 8, 16 or 32 bits; a number that does not fit
// is refused.
// clang-format 19 lays this body out unlike 14 and 21, which agree.
// clang-format off
#define KXCOMMON_QML_NUMBER_RESULT(Class, name, Number, highest) \
    class Class##ValueType \
    { \
        Q_GADGET \
        QML_FOREIGN(KxCommon::Class) \
        QML_VALUE_TYPE(name) \
        QML_EXTENDED(KxCommon::Qml::Class##ValueType) \
        KXCOMMON_QML_READ_RESULT_MEMBERS \
        Q_PROPERTY(double value READ value WRITE setValue FINAL) \
\
    public: \
        double value() const { return v.value(); } \
        void setValue(double number) \
        { \
            if (fitsField(number, 0, highest, #name ".value")) \
                v.setValue(static_cast<Number>(number)); \
        } \
\
    private: \
        KxCommon::Class v; \
    };
// clang-format on

/// `kxReadResult8`, `kxReadResult16`, `kxReadResult32`: the typed read results of 8, 16 and 32
/// bits in QML.
KXCOMMON_QML_NUMBER_RESULT(KxReadResult8, kxReadResult8, unsigned char, 0xff)
KXCOMMON_QML_NUMBER_RESULT(KxReadResult16, kxReadResult16, unsigned short, 0xffff)
KXCOMMON_QML_NUMBER_RESULT(KxReadResult32, kxReadResult32, unsigned int, 0xffffffffU)

/// `kxReadResult64`: a KxCommon::KxReadResult64 in QML. A JavaScript number holds every integer
/// up to 2^53 exactly; `text` holds every value exactly, in decimal.
class KxReadResult64ValueType
{
    Q_GADGET
    QML_FOREIGN(KxCommon::KxReadResult64)
    QML_VALUE_TYPE(kxReadResult64)
    QML_EXTENDED(KxCommon::Qml::KxReadResult64ValueType)
    KXCOMMON_QML_READ_RESULT_MEMBERS
    Q_PROPERTY(double value READ value WRITE setValue FINAL)
    Q_PROPERTY(QString text READ text WRITE setText FINAL)

public:
    double value() const { return static_cast<double>(v.value()); }
    void setValue(double number);
    QString text() const { return QString::number(v.value()); }
    void setText(const QString &text);

private:
    KxReadResult64 v;
};

// The typed read results whose value QML holds as it is, of the type the library gives: bytes (an
// ArrayBuffer in QML), text, an address (a `pciAddress`).
// clang-format 19 lays this body out unlike 14 and 21, which agree.
// clang-format off
#define KXCOMMON_QML_VALUE_RESULT(Class, name, Value) \
    class Class##ValueType \
    { \
        Q_GADGET \
        QML_FOREIGN(KxCommon::Class) \
        QML_VALUE_TYPE(name) \
        QML_EXTENDED(KxCommon::Qml::Class##ValueType) \
        KXCOMMON_QML_READ_RESULT_MEMBERS \
        Q_PROPERTY(Value value READ value WRITE setValue FINAL) \
 \
    public: \
        Value value() const { return v.value(); } \
        void setValue(const Value &value) { v.setValue(value); } \
 \
    private: \
        KxCommon::Class v; \
    };
// clang-format on

/// `kxReadResultByteArray`, `kxReadResultString`, `kxReadResultPciAddress`: the typed read results
/// of bytes, text and an address in QML.
KXCOMMON_QML_VALUE_RESULT(KxReadResultByteArray, kxReadResultByteArray, QByteArray)
KXCOMMON_QML_VALUE_RESULT(KxReadResultString, kxReadResultString, QString)
KXCOMMON_QML_VALUE_RESULT(KxReadResultPciAddress, kxReadResultPciAddress, KxCommon::PciAddress)

/// `completionResultBase`: a CompletionResultBase in QML.
class CompletionResultBaseValueType
{
    Q_GADGET
    QML_FOREIGN(CompletionResultBase)
    QML_VALUE_TYPE(completionResultBase)
    QML_EXTENDED(KxCommon::Qml::CompletionResultBaseValueType)
    Q_PROPERTY(bool canceled READ canceled WRITE setCanceled FINAL)
    Q_PROPERTY(bool succeeded READ succeeded WRITE setSucceeded FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage WRITE setErrorMessage FINAL)

public:
    bool canceled() const { return v.canceled(); }
    void setCanceled(bool canceled) { v.setCanceled(canceled); }
    bool succeeded() const { return v.succeeded(); }
    void setSucceeded(bool succeeded) { v.setSucceeded(succeeded); }
    QString errorMessage() const { return v.errorMessage(); }
    void setErrorMessage(const QString &message) { v.setErrorMessage(message); }

private:
    CompletionResultBase v;
};

/// `progressArgs`: a ProgressArgs in QML, so that a `ProgressBar` follows it:
/// `from: job.progress.min; to: job.progress.max; value: job.progress.current`.
class ProgressArgsValueType
{
    Q_GADGET
    QML_FOREIGN(ProgressArgs)
    QML_VALUE_TYPE(progressArgs)
    QML_EXTENDED(KxCommon::Qml::ProgressArgsValueType)
    Q_PROPERTY(double min READ min WRITE setMin FINAL)
    Q_PROPERTY(double max READ max WRITE setMax FINAL)
    Q_PROPERTY(double current READ current WRITE setCurrent FINAL)
    Q_PROPERTY(double step READ step WRITE setStep FINAL)
    Q_PROPERTY(QString message READ message WRITE setMessage FINAL)

public:
    double min() const { return v.min(); }
    void setMin(double number);
    double max() const { return v.max(); }
    void setMax(double number);
    double current() const { return v.current(); }
    void setCurrent(double number);
    double step() const { return v.stepBy(); }
    void setStep(double number);
    QString message() const { return v.message(); }
    void setMessage(const QString &text) { v.setMessage(text); }

private:
    ProgressArgs v;
};

} // namespace KxCommon::Qml

#endif // KXCOMMON_KXQMLVALUETYPES_H
