// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#ifndef KXCOMMON_KXSTATUSRESULT_H
#define KXCOMMON_KXSTATUSRESULT_H

#include <KxCommon/kxcommonlib_export.h>

#include <QtCore/qdebug.h>
#include <QtCore/qglobal.h>
#include <QtCore/qstring.h>

#include <algorithm>
#include <cstddef>
#include <iterator>

/**
 * \file kxstatusresult.h
 * \brief Records that tell a caller how an operation went: KxCommon::KxStatusResult,
 * CompletionResultBase and ProgressArgs.
 */

/**
 * \brief The namespace of the library's value types.
 */
namespace KxCommon {

/**
 * \brief Returns whether an operation failed, which kind of failure it was, and a text for it.
 *
 * The three fields are independent: the library stores them for its callers and never
 * interprets them. Setting a message or a type does not set the error flag, and clearing the
 * flag clears neither. Moving a status copies it; the source keeps its contents.
 *
 * Every read result carries one: KxReadResult and its typed read results derive from this class.
 */
class KXCOMMONLIB_EXPORT KxStatusResult
{
public:
    /**
     * \brief The kind of a failure, agreed between the components that fill and read a status.
     *
     * A 32-bit enumeration; any 32-bit value may be stored and comes back unchanged.
     */
    enum ErrorType : qint32 {
        NoError = 0, ///< No failure recorded; the value of a default-constructed status.
        UnknownError = 1, ///< A failure of no particular kind.
        InvalidArgumentError = 2, ///< The operation was given an argument it cannot use.
        NotFoundError = 3, ///< What the operation was asked for does not exist.
        AccessDeniedError = 4, ///< The operation was not allowed.
        TimeoutError = 5, ///< The operation did not finish in time.
        IoError = 6, ///< Reading or writing failed.
        UnsupportedError = 7 ///< The operation is not supported here.
    };

    /** \brief Constructs a status with no error: flag false, a null message and NoError. */
    KxStatusResult();

    /// \name Copying and destruction
    ///@{
    /** \brief Constructs a copy of \a other: its flag, message and type. */
    KxStatusResult(const KxStatusResult &other);
    /** \brief Destroys the status; virtual, so a derived result is released through a base pointer.
     */
    virtual ~KxStatusResult();
    /** \brief Takes the flag, the message and the type of \a other; returns this status. */
    KxStatusResult &operator=(const KxStatusResult &other);
    ///@}

    /** \brief Returns whether the operation reported a failure. */
    bool isError() const;
    /** \brief Sets the error flag to \a error; the message and the type stay as they are. */
    void setError(bool error);
    /** \brief Returns the text that describes the failure; a null string until one is set. */
    QString errorMessage() const;
    /** \brief Sets the failure text to \a message; the flag stays as it is. */
    void setErrorMessage(const QString &message);
    /** \brief Returns the kind of failure; NoError until one is set. */
    ErrorType errorType() const;
    /** \brief Sets the kind of failure to \a type, stored unchanged; the flag stays as it is. */
    void setErrorType(ErrorType type);

private:
    bool m_error;
    QString m_errorMessage;
    ErrorType m_errorType;
};

#ifndef QT_NO_DEBUG_STREAM
/// \cond
namespace debug_internal {
template<typename Enum>
struct EnumeratorName
{
    Enum value;
    const char *name;
};

// Writes the name \a names gives \a value, or, where the number names none, ENUM(NUMBER).
// A table rather than a switch: a switch over every enumerator with a default label, which
// g++'s -Wswitch-default asks for, is what clang's -Wcovered-switch-default warns of.
template<typename Enum, std::size_t Count>
inline void writeEnumerator(QDebug &debug, const EnumeratorName<Enum> (&names)[Count],
                            const char *enumName, Enum value)
{
    const auto *found = std::find_if(std::begin(names), std::end(names),
                                     [value](const auto &entry) { return entry.value == value; });
    if (found != std::end(names))
        debug << found->name;
    else
        debug << enumName << '(' << static_cast<qint32>(value) << ')';
}

inline void writeErrorType(QDebug &debug, KxStatusResult::ErrorType type)
{
    constexpr EnumeratorName<KxStatusResult::ErrorType> names[] = {
            {KxStatusResult::NoError, "NoError"},
            {KxStatusResult::UnknownError, "UnknownError"},
            {KxStatusResult::InvalidArgumentError, "InvalidArgumentError"},
            {KxStatusResult::NotFoundError, "NotFoundError"},
            {KxStatusResult::AccessDeniedError, "AccessDeniedError"},
            {KxStatusResult::TimeoutError, "TimeoutError"},
            {KxStatusResult::IoError, "IoError"},
            {KxStatusResult::UnsupportedError, "UnsupportedError"},
    };
    writeEnumerator(debug, names, "ErrorType", type);
}
} // namespace debug_internal
/// \endcond

/// \name QDebug output
/// In Qt's usual shape; a number that names no enumerator is written as the number.
///@{
/**
 * \brief Writes \a type to \a debug as its enumerator's name, e.g.
 * KxCommon::KxStatusResult::NotFoundError, or KxCommon::KxStatusResult::ErrorType(42).
 * \relates KxStatusResult
 */
inline QDebug operator<<(QDebug debug, KxStatusResult::ErrorType type)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "KxCommon::KxStatusResult::";
    debug_internal::writeErrorType(debug, type);
    return debug;
}
/**
 * \brief Writes \a status to \a debug, e.g.
 * KxCommon::KxStatusResult(error: true, type: NotFoundError, message: "no such device").
 * \relates KxStatusResult
 */
inline QDebug operator<<(QDebug debug, const KxStatusResult &status)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "KxCommon::KxStatusResult(error: " << status.isError() << ", type: ";
    debug_internal::writeErrorType(debug, status.errorType());
    debug << ", message: " << status.errorMessage() << ')';
    return debug;
}
///@}
#endif

} // namespace KxCommon

/**
 * \brief How an operation ended: canceled, succeeded, and a text that describes an error.
 *
 * Meant as a base class: every accessor and setter is virtual. The properties are independent
 * and every combination is stored as given (both flags set, success with a message, ...).
 * Moving an object copies it.
 */
class KXCOMMONLIB_EXPORT CompletionResultBase
{
public:
    /** \brief Constructs a result neither canceled nor succeeded, with a null message. */
    CompletionResultBase();
    /**
     * \brief Constructs a result with the canceled flag \a wasCanceled, the succeeded flag
     * \a hasSucceeded and the error text \a text.
     */
    CompletionResultBase(bool wasCanceled, bool hasSucceeded, const QString &text);

    /// \name Copying and destruction
    ///@{
    /** \brief Constructs a copy of \a other, with every property of it. */
    CompletionResultBase(const CompletionResultBase &other);
    /** \brief Destroys the result; virtual, so a derived class is destroyed through a base pointer.
     */
    virtual ~CompletionResultBase();
    /** \brief Takes every property of \a other; returns this result. */
    CompletionResultBase &operator=(const CompletionResultBase &other);
    ///@}

    /** \brief Returns whether the operation was canceled. */
    virtual bool canceled() const;
    /** \brief Returns the text that describes the error; a null string until one is set. */
    virtual QString errorMessage() const;
    /** \brief Sets the canceled flag to \a wasCanceled. */
    virtual void setCanceled(bool wasCanceled);
    /** \brief Sets the error text to \a text, null and empty texts kept apart. */
    virtual void setErrorMessage(const QString &text);
    /** \brief Sets the succeeded flag to \a hasSucceeded. */
    virtual void setSucceeded(bool hasSucceeded);
    /** \brief Returns whether the operation succeeded. */
    virtual bool succeeded() const;

private:
    bool m_canceled;
    QString m_errorMessage;
    bool m_succeeded;
};

/**
 * \brief The arguments of a progress report: a range, a position in it, a step and a message.
 *
 * Meant as a base class: every accessor, setter and step() is virtual. Nothing ties the values
 * together: the position may lie outside the range, the range may be inverted, and the step may
 * be zero or negative. Moving an object copies it.
 */
class KXCOMMONLIB_EXPORT ProgressArgs
{
public:
    /** \brief Constructs a report with position, minimum and maximum 0, step 1, a null message. */
    ProgressArgs();
    /**
     * \brief Constructs a report of the range \a minimum to \a maximum, the position
     * \a position, the text \a text, and step 1.
     */
    ProgressArgs(int minimum, int maximum, int position, const QString &text);
    /// \name Copying and destruction
    ///@{
    /** \brief Constructs a copy of \a other, with every value of it, the step included. */
    ProgressArgs(const ProgressArgs &other);
    /** \brief Destroys the report; virtual, so a derived class is destroyed through a base pointer.
     */
    virtual ~ProgressArgs();
    /** \brief Takes every value of \a other, the step included; returns this report. */
    ProgressArgs &operator=(const ProgressArgs &other);
    ///@}

    /** \brief Returns the current position. */
    virtual int current() const;
    /** \brief Returns the upper end of the range. */
    virtual int max() const;
    /** \brief Returns the text to show with the progress; a null string until one is set. */
    virtual QString message() const;
    /** \brief Returns the lower end of the range. */
    virtual int min() const;
    /** \brief Sets the position to \a position, unchecked against the range. */
    virtual void setCurrent(int position);
    /** \brief Sets the upper end to \a maximum; the position does not move. */
    virtual void setMax(int maximum);
    /** \brief Sets the text to \a text. */
    virtual void setMessage(const QString &text);
    /** \brief Sets the lower end to \a minimum; the position does not move. */
    virtual void setMin(int minimum);
    /**
     * \brief Sets what step() adds to the position to \a amount; zero and negative steps are kept.
     */
    virtual void setStepBy(int amount);
    /**
     * \brief Adds stepBy() to the position.
     *
     * The position is neither clamped to the range nor checked against it, and the sum wraps
     * around at the limits of \c int: INT_MAX plus 1 gives INT_MIN.
     */
    virtual void step();
    /** \brief Returns what step() adds to the position; 1 unless set. */
    virtual int stepBy() const;

private:
    int m_current;
    int m_max;
    QString m_message;
    int m_min;
    int m_stepBy;
};

#ifndef QT_NO_DEBUG_STREAM
/**
 * \brief Writes \a result to \a debug, e.g.
 * CompletionResultBase(canceled: false, succeeded: true, message: "").
 * \relates CompletionResultBase
 */
inline QDebug operator<<(QDebug debug, const CompletionResultBase &result)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "CompletionResultBase(canceled: " << result.canceled()
                    << ", succeeded: " << result.succeeded()
                    << ", message: " << result.errorMessage() << ')';
    return debug;
}
/**
 * \brief Writes \a progress to \a debug, e.g.
 * ProgressArgs(min: 0, max: 100, current: 40, step: 10, message: "copying").
 * \relates ProgressArgs
 */
inline QDebug operator<<(QDebug debug, const ProgressArgs &progress)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "ProgressArgs(min: " << progress.min() << ", max: " << progress.max()
                    << ", current: " << progress.current() << ", step: " << progress.stepBy()
                    << ", message: " << progress.message() << ')';
    return debug;
}
#endif

#endif // KXCOMMON_KXSTATUSRESULT_H
