// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

#include <KxCommon/kxstatusresult.h>

#include "debugtext.h"
#include "statusmismatch.h"
#include "tracked.h"
#include "vtableslot.h"

#include <QtTest/QtTest>

#include <climits>
#include <memory>
#include <type_traits>
#include <utility>

using KxCommon::KxStatusResult;

// Checks the value records KxStatusResult, CompletionResultBase and ProgressArgs: their defaults,
// setters, copies, debug text, destruction through a base pointer and virtual slot order. A
// fixture per record supplies two sample values, a change and a text of the fields, and one
// template runs the same copy checks over each fixture. Qt Test calls the private slots and hands
// a slot with a matching _data slot one table row at a time, read with QFETCH. The declaration
// here lets the error kind be the type of such a column. The slots share no state, so one can be
// run alone.
Q_DECLARE_METATYPE(KxStatusResult::ErrorType)

namespace {

KxStatusResult filledStatus()
{
    KxStatusResult status;
    status.setError(true);
    status.setErrorMessage(QStringLiteral("read failed"));
    status.setErrorType(KxStatusResult::IoError);
    return status;
}

// QString's == holds a null and an empty text equal, so the difference is put into the text
// instead: a null message gives (null), an empty one gives ''. The quotes also keep a message that
// reads (null) apart from a null one.
QString messageFields(const QString &message)
{
    return message.isNull() ? QStringLiteral("(null)")
                            : QLatin1Char('\'') + message + QLatin1Char('\'');
}

// For each record, two values whose every field differs from the other's, and from the
// defaults where a field can, with the fields each must show, a change of every field, and the
// fields as one text, so that a copy that drops or mixes up a field shows in the text.
template<typename Record>
struct RecordFixture;

template<>
struct RecordFixture<KxStatusResult>
{
    // Written out by hand rather than taken from fields(), so that fields() is itself checked
    // against them. The flag prints as 1 or 0 and the type as its number, IoError being 6 and
    // TimeoutError 5.
    static constexpr const char *firstFields = "error 1, message 'read failed', type 6";
    static constexpr const char *secondFields = "error 0, message '', type 5";
    static KxStatusResult first() { return filledStatus(); }
    static KxStatusResult second()
    {
        KxStatusResult status;
        status.setErrorMessage(QStringLiteral(""));
        status.setErrorType(KxStatusResult::TimeoutError);
        return status;
    }
    static void change(KxStatusResult &status)
    {
        // Flips the flag relative to what it holds, since a fixed value would leave it unchanged
        // in one of the two samples.
        status.setError(!status.isError());
        status.setErrorMessage(QStringLiteral("changed"));
        status.setErrorType(KxStatusResult::UnsupportedError);
    }
    static QString fields(const KxStatusResult &status)
    {
        // Chained arg() calls fill the lowest marker left, also one that came in with an earlier
        // argument. A message holding %1 would take the type number, so the sample messages have
        // to stay free of such markers.
        return QStringLiteral("error %1, message %2, type %3")
                .arg(status.isError())
                .arg(messageFields(status.errorMessage()))
                .arg(static_cast<qint32>(status.errorType()));
    }
};

template<>
struct RecordFixture<CompletionResultBase>
{
    static constexpr const char *firstFields = "canceled 1, succeeded 0, message 'aborted'";
    static constexpr const char *secondFields = "canceled 0, succeeded 1, message (null)";
    static CompletionResultBase first()
    {
        return CompletionResultBase(true, false, QStringLiteral("aborted"));
    }
    static CompletionResultBase second() { return CompletionResultBase(false, true, QString()); }
    static void change(CompletionResultBase &result)
    {
        result.setCanceled(!result.canceled());
        result.setSucceeded(!result.succeeded());
        result.setErrorMessage(QStringLiteral("changed"));
    }
    static QString fields(const CompletionResultBase &result)
    {
        return QStringLiteral("canceled %1, succeeded %2, message %3")
                .arg(result.canceled())
                .arg(result.succeeded())
                .arg(messageFields(result.errorMessage()));
    }
};

// The four numbers differ within each sample, -1, 100, 10, 3 and 2, 9, 4, -2, so two fields that
// trade places show. The step has no constructor parameter and starts at 1, which is why it is set
// afterwards, to a number other than 1.
template<>
struct RecordFixture<ProgressArgs>
{
    static constexpr const char *firstFields
            = "min -1, max 100, current 10, step 3, message 'scan'";
    static constexpr const char *secondFields = "min 2, max 9, current 4, step -2, message 'self'";
    static ProgressArgs first()
    {
        ProgressArgs progress(-1, 100, 10, QStringLiteral("scan"));
        progress.setStepBy(3);
        return progress;
    }
    static ProgressArgs second()
    {
        ProgressArgs progress(2, 9, 4, QStringLiteral("self"));
        progress.setStepBy(-2);
        return progress;
    }
    static void change(ProgressArgs &progress)
    {
        progress.setMin(40);
        progress.setMax(50);
        progress.setCurrent(45);
        progress.setStepBy(5);
        progress.setMessage(QStringLiteral("changed"));
    }
    static QString fields(const ProgressArgs &progress)
    {
        return QStringLiteral("min %1, max %2, current %3, step %4, message %5")
                .arg(progress.min())
                .arg(progress.max())
                .arg(progress.current())
                .arg(progress.stepBy())
                .arg(messageFields(progress.message()));
    }
};

// A copy, an assignment over the other value, a move and a move assignment (which copy: the
// records have no moves of their own) take every field, each way between the two values; a
// self-assignment keeps them; and a change of one object reaches no other.
template<typename Record>
void checkRecordCopies()
{
    using Fixture = RecordFixture<Record>;
    static_assert(!std::is_trivially_copyable_v<Record>);
    // The hand-written texts are checked first, because the comparisons below set fields() against
    // fields(): a text that left out a field would agree with itself there and hide a loss.
    QCOMPARE(Fixture::fields(Fixture::first()), QLatin1String(Fixture::firstFields));
    QCOMPARE(Fixture::fields(Fixture::second()), QLatin1String(Fixture::secondFields));
    // Both directions are needed: an assignment that could raise a flag but not clear it would
    // pass with 1 over 0 and fail with 0 over 1.
    for (const bool firstOverSecond : {true, false}) {
        Record source = firstOverSecond ? Fixture::first() : Fixture::second();
        const QString expected = Fixture::fields(source);
        Record constructed(source);
        Record assigned = firstOverSecond ? Fixture::second() : Fixture::first();
        assigned = source;
        Record movedFrom = source;
        Record moved(std::move(movedFrom));
        Record moveAssigned = firstOverSecond ? Fixture::second() : Fixture::first();
        moveAssigned = std::move(moved);
        Record &alias = source;
        source = alias;
        // movedFrom and moved are read after std::move, and they show the old fields only while a
        // move falls back to the copy. Giving a record move operations may empty the message of
        // the source and fail this comparison.
        for (const Record *record :
             {&source, &constructed, &assigned, &movedFrom, &moved, &moveAssigned})
            QCOMPARE(Fixture::fields(*record), expected);

        // Changes the copy first, then its source. Both began with the same fields and must end
        // with the same ones, while the four other objects, read last, must still show the old
        // text.
        Fixture::change(constructed);
        const QString changed = Fixture::fields(constructed);
        QVERIFY(changed != expected);
        Fixture::change(source);
        QCOMPARE(Fixture::fields(source), changed);
        for (const Record *record : {&assigned, &movedFrom, &moved, &moveAssigned})
            QCOMPARE(Fixture::fields(*record), expected);
    }
}

} // namespace

// Qt Test runs the private slots in the order they are declared and takes a slot named after
// another with _data added as its table, not as a test. With a misspelled _data name, QFETCH has
// nothing to read.
class tst_KxStatusResult : public QObject
{
    Q_OBJECT

private slots:
    void statusDefaults();
    void statusSettersAreIndependent();
    void statusErrorTypeRoundTrip_data();
    void statusErrorTypeRoundTrip();
    void copiesAreIndependent_data();
    void copiesAreIndependent();

    void completionDefaults();
    void completionConstructor_data();
    void completionConstructor();

    void progressDefaults();
    void progressConstructor();
    void progressStep_data();
    void progressStep();
    void progressSettersStoreAnything();

    void debugOutput_data();
    void debugOutput();

    void destructionThroughBasePointer();
    void virtualTableOrder();
};

// The numbers of the error kinds and their 32-bit underlying type are part of the interface.
static_assert(std::is_same_v<std::underlying_type_t<KxStatusResult::ErrorType>, qint32>);
// A new kind belongs after UnsupportedError. Put before TimeoutError without a number of its own,
// it would take 5 and push the next three to 6, 7 and 8, which stops the build here.
static_assert(KxStatusResult::NoError == 0 && KxStatusResult::UnknownError == 1
              && KxStatusResult::InvalidArgumentError == 2 && KxStatusResult::NotFoundError == 3
              && KxStatusResult::AccessDeniedError == 4 && KxStatusResult::TimeoutError == 5
              && KxStatusResult::IoError == 6 && KxStatusResult::UnsupportedError == 7);

void tst_KxStatusResult::statusDefaults()
{
    const KxStatusResult status;
    COMPARE_STATUS(status, false, QString(), KxStatusResult::NoError);
}

// No setter may derive one field from another. Clearing the flag keeps message and type, and
// clearing those keeps the flag, so an error with the type NoError is a state the class has to
// hold.
void tst_KxStatusResult::statusSettersAreIndependent()
{
    KxStatusResult status = filledStatus();
    status.setError(false);
    COMPARE_STATUS(status, false, QStringLiteral("read failed"), KxStatusResult::IoError);

    KxStatusResult other;
    other.setError(true);
    other.setErrorMessage(QStringLiteral("x"));
    other.setErrorType(KxStatusResult::TimeoutError);
    COMPARE_STATUS(other, true, QStringLiteral("x"), KxStatusResult::TimeoutError);
    other.setErrorMessage(QString());
    other.setErrorType(KxStatusResult::NoError);
    COMPARE_STATUS(other, true, QString(), KxStatusResult::NoError);
}

// A 32-bit signed type lies under the enum, so numbers without a name have to come back as they
// went in. A setter that mapped them to UnknownError or clamped them would fail the last four
// rows.
void tst_KxStatusResult::statusErrorTypeRoundTrip_data()
{
    QTest::addColumn<KxStatusResult::ErrorType>("type");
    QTest::addRow("NoError") << KxStatusResult::NoError;
    QTest::addRow("UnsupportedError") << KxStatusResult::UnsupportedError;
    QTest::addRow("unnamed 12345") << KxStatusResult::ErrorType(12345);
    QTest::addRow("-1") << KxStatusResult::ErrorType(-1);
    QTest::addRow("INT_MIN") << KxStatusResult::ErrorType(INT_MIN);
    QTest::addRow("INT_MAX") << KxStatusResult::ErrorType(INT_MAX);
}

void tst_KxStatusResult::statusErrorTypeRoundTrip()
{
    QFETCH(KxStatusResult::ErrorType, type);
    KxStatusResult status;
    status.setErrorType(type);
    QCOMPARE(status.errorType(), type);
    QCOMPARE(status.isError(), false);
    const KxStatusResult copy(status);
    QCOMPARE(copy.errorType(), type);
}

void tst_KxStatusResult::copiesAreIndependent_data()
{
    QTest::addColumn<int>("record");
    QTest::addRow("KxStatusResult") << 0;
    QTest::addRow("CompletionResultBase") << 1;
    QTest::addRow("ProgressArgs") << 2;
}

void tst_KxStatusResult::copiesAreIndependent()
{
    QFETCH(int, record);
    // The number in the row picks the function, so the rows of the _data slot and this array have
    // to keep one order, and a number beyond 2 would read past the array. A new record needs a
    // row, an entry here and a RecordFixture specialization.
    void (*const checks[])()
            = {checkRecordCopies<KxStatusResult>, checkRecordCopies<CompletionResultBase>,
               checkRecordCopies<ProgressArgs>};
    checks[record]();
}

void tst_KxStatusResult::completionDefaults()
{
    const CompletionResultBase result;
    QCOMPARE(result.canceled(), false);
    QCOMPARE(result.succeeded(), false);
    QVERIFY(result.errorMessage().isNull());
}

// The flags and the message do not exclude one another: both flags may be set, and a success may
// carry a message. The last two rows differ only in null against empty, which the slot compares
// apart from the text.
void tst_KxStatusResult::completionConstructor_data()
{
    QTest::addColumn<bool>("canceled");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<QString>("message");
    QTest::addRow("succeeded") << false << true << QStringLiteral("done");
    QTest::addRow("canceled") << true << false << QStringLiteral("stopped by user");
    QTest::addRow("both flags") << true << true << QString();
    QTest::addRow("success with message") << false << true << QStringLiteral("warning");
    QTest::addRow("empty message") << false << false << QStringLiteral("");
    QTest::addRow("null message") << false << false << QString();
}

void tst_KxStatusResult::completionConstructor()
{
    QFETCH(bool, canceled);
    QFETCH(bool, succeeded);
    QFETCH(QString, message);

    const CompletionResultBase constructed(canceled, succeeded, message);
    CompletionResultBase set;
    set.setCanceled(canceled);
    set.setSucceeded(succeeded);
    set.setErrorMessage(message);
    // The other order: a setter that also touched another property shows in one of the two.
    CompletionResultBase setReversed;
    setReversed.setErrorMessage(message);
    setReversed.setSucceeded(succeeded);
    setReversed.setCanceled(canceled);
    // The casts give the three pointers one type: constructed is const and the other two are not,
    // and a braced list in a for loop takes its element type from entries that agree.
    for (const CompletionResultBase *result :
         {&constructed, static_cast<const CompletionResultBase *>(&set),
          static_cast<const CompletionResultBase *>(&setReversed)}) {
        QCOMPARE(result->canceled(), canceled);
        QCOMPARE(result->succeeded(), succeeded);
        QCOMPARE(result->errorMessage(), message);
        QCOMPARE(result->errorMessage().isNull(), message.isNull());
    }
}

void tst_KxStatusResult::progressDefaults()
{
    const ProgressArgs progress;
    QCOMPARE(progress.current(), 0);
    QCOMPARE(progress.min(), 0);
    QCOMPARE(progress.max(), 0);
    QCOMPARE(progress.stepBy(), 1);
    QVERIFY(progress.message().isNull());
}

void tst_KxStatusResult::progressConstructor()
{
    const ProgressArgs progress(0, 100, 5, QStringLiteral("copying"));
    QCOMPARE(progress.min(), 0);
    QCOMPARE(progress.max(), 100);
    QCOMPARE(progress.current(), 5);
    QCOMPARE(progress.stepBy(), 1);
    QCOMPARE(progress.message(), QStringLiteral("copying"));

    // Three different numbers show a swapped parameter, and 11 above a max of 7 shows that the
    // constructor does not clamp.
    const ProgressArgs distinct(-3, 7, 11, QString());
    QCOMPARE(distinct.min(), -3);
    QCOMPARE(distinct.max(), 7);
    QCOMPARE(distinct.current(), 11);
    QVERIFY(distinct.message().isNull());
}

// step() is expected to add modulo 2^32, read as signed, with no regard for min and max. INT_MAX +
// INT_MAX is 4294967294, less 2^32 gives -2; INT_MIN + INT_MIN is -2^32, which gives 0. Overflow
// of a signed int is undefined in C++, so plain int addition can't be relied on for the last four
// rows.
void tst_KxStatusResult::progressStep_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("stepBy");
    QTest::addColumn<int>("expected");
    QTest::addRow("past max, not clamped") << 99 << 5 << 104;
    QTest::addRow("negative step, below min") << 0 << -5 << -5;
    QTest::addRow("zero step") << 42 << 0 << 42;
    QTest::addRow("INT_MAX + 1 wraps") << INT_MAX << 1 << INT_MIN;
    QTest::addRow("INT_MIN - 1 wraps") << INT_MIN << -1 << INT_MAX;
    QTest::addRow("INT_MAX + INT_MAX") << INT_MAX << INT_MAX << -2;
    QTest::addRow("INT_MIN + INT_MIN") << INT_MIN << INT_MIN << 0;
}

void tst_KxStatusResult::progressStep()
{
    QFETCH(int, current);
    QFETCH(int, stepBy);
    QFETCH(int, expected);

    ProgressArgs progress(0, 100, current, QString());
    progress.setStepBy(stepBy);
    progress.step();
    QCOMPARE(progress.current(), expected);
    QCOMPARE(progress.stepBy(), stepBy);
    QCOMPARE(progress.min(), 0);
    QCOMPARE(progress.max(), 100);
}

void tst_KxStatusResult::progressSettersStoreAnything()
{
    ProgressArgs progress(0, 10, 5, QString());
    progress.setMin(50);
    progress.setMax(-50);
    // Read before setCurrent(): afterwards, a limit setter that had pulled current into the range
    // would go unnoticed. The limits are crossed, 50 above -50, and have to be stored as given.
    QCOMPARE(progress.current(), 5);
    progress.setCurrent(1000);
    progress.setStepBy(-7);
    progress.setMessage(QStringLiteral(""));
    QCOMPARE(progress.min(), 50);
    QCOMPARE(progress.max(), -50);
    QCOMPARE(progress.current(), 1000);
    QCOMPARE(progress.stepBy(), -7);
    QVERIFY(!progress.message().isNull());
    QVERIFY(progress.message().isEmpty());
}

void tst_KxStatusResult::debugOutput_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");

    const struct
    {
        KxStatusResult::ErrorType type;
        const char *written;
    } errorTypes[] = {
            {KxStatusResult::NoError, "KxCommon::KxStatusResult::NoError"},
            {KxStatusResult::UnknownError, "KxCommon::KxStatusResult::UnknownError"},
            {KxStatusResult::InvalidArgumentError,
             "KxCommon::KxStatusResult::InvalidArgumentError"},
            {KxStatusResult::NotFoundError, "KxCommon::KxStatusResult::NotFoundError"},
            {KxStatusResult::AccessDeniedError, "KxCommon::KxStatusResult::AccessDeniedError"},
            {KxStatusResult::TimeoutError, "KxCommon::KxStatusResult::TimeoutError"},
            {KxStatusResult::IoError, "KxCommon::KxStatusResult::IoError"},
            {KxStatusResult::UnsupportedError, "KxCommon::KxStatusResult::UnsupportedError"},
    };
    // The row name is the written text without its scope: sizeof counts the closing null, so 27 -
    // 1 = 26 characters are skipped and NoError is left. A text in this table has to start with
    // that scope.
    for (const auto &row : errorTypes)
        addDebugRow(row.written + sizeof("KxCommon::KxStatusResult::") - 1, row.type, row.written);
    addDebugRow("number that names no error type", static_cast<KxStatusResult::ErrorType>(42),
                "KxCommon::KxStatusResult::ErrorType(42)");

    KxStatusResult status;
    status.setError(true);
    status.setErrorType(KxStatusResult::TimeoutError);
    status.setErrorMessage(QStringLiteral("no answer"));
    addDebugRow(
            "status", status,
            "KxCommon::KxStatusResult(error: true, type: TimeoutError, message: \"no answer\")");
    // The message is null here and prints as "", so the debug text does not tell null from empty.
    addDebugRow("default status", KxStatusResult(),
                "KxCommon::KxStatusResult(error: false, type: NoError, message: \"\")");
    KxStatusResult unknown;
    unknown.setErrorType(static_cast<KxStatusResult::ErrorType>(-3));
    addDebugRow("status with an unknown type", unknown,
                "KxCommon::KxStatusResult(error: false, type: ErrorType(-3), message: \"\")");

    addDebugRow("completion", CompletionResultBase(true, false, QStringLiteral("stopped")),
                "CompletionResultBase(canceled: true, succeeded: false, message: \"stopped\")");
    addDebugRow("completion that succeeded", CompletionResultBase(false, true, QString()),
                "CompletionResultBase(canceled: false, succeeded: true, message: \"\")");
    ProgressArgs progress(-5, 100, 40, QStringLiteral("copying"));
    progress.setStepBy(10);
    addDebugRow("progress", progress,
                "ProgressArgs(min: -5, max: 100, current: 40, step: 10, message: \"copying\")");
}

void tst_KxStatusResult::debugOutput()
{
    QFETCH(QString, written);
    QFETCH(QString, expected);
    QCOMPARE(written, expected);
}

// Deletes derived objects through base pointers, which C++ defines only if the base destructor is
// virtual. The counter is shared and goes 1, 2, 3, so a destructor that does not run, or runs
// twice, shows at its own record.
void tst_KxStatusResult::destructionThroughBasePointer()
{
    int destroyed = 0;
    std::unique_ptr<KxStatusResult> status = std::make_unique<Tracked<KxStatusResult>>(&destroyed);
    status->setErrorMessage(QStringLiteral("released with the object"));
    status.reset();
    QCOMPARE(destroyed, 1);

    std::unique_ptr<CompletionResultBase> completion
            = std::make_unique<Tracked<CompletionResultBase>>(&destroyed);
    completion.reset();
    QCOMPARE(destroyed, 2);

    std::unique_ptr<ProgressArgs> progress = std::make_unique<Tracked<ProgressArgs>>(&destroyed);
    progress.reset();
    QCOMPARE(destroyed, 3);
}

// A virtual function gets its slot from the order of declaration. One declared before errorMessage
// would move it from 3 to 4, and a component built earlier would then call the wrong function
// through slot 3. Room for new functions is after the last slot, 7 in CompletionResultBase and 12
// in ProgressArgs.
void tst_KxStatusResult::virtualTableOrder()
{
    KXCOMMON_SKIP_UNLESS_VTABLE_LAYOUT_KNOWN();
    // Slots 0 and 1 hold the destructor; components compiled against the library rely on
    // the order of the rest.
    QCOMPARE(vtableSlot(&KxStatusResult::isError), -1);
    QCOMPARE(vtableSlot(&CompletionResultBase::canceled), 2);
    QCOMPARE(vtableSlot(&CompletionResultBase::errorMessage), 3);
    QCOMPARE(vtableSlot(&CompletionResultBase::setCanceled), 4);
    QCOMPARE(vtableSlot(&CompletionResultBase::setErrorMessage), 5);
    QCOMPARE(vtableSlot(&CompletionResultBase::setSucceeded), 6);
    QCOMPARE(vtableSlot(&CompletionResultBase::succeeded), 7);

    QCOMPARE(vtableSlot(&ProgressArgs::current), 2);
    QCOMPARE(vtableSlot(&ProgressArgs::max), 3);
    QCOMPARE(vtableSlot(&ProgressArgs::message), 4);
    QCOMPARE(vtableSlot(&ProgressArgs::min), 5);
    QCOMPARE(vtableSlot(&ProgressArgs::setCurrent), 6);
    QCOMPARE(vtableSlot(&ProgressArgs::setMax), 7);
    QCOMPARE(vtableSlot(&ProgressArgs::setMessage), 8);
    QCOMPARE(vtableSlot(&ProgressArgs::setMin), 9);
    QCOMPARE(vtableSlot(&ProgressArgs::setStepBy), 10);
    QCOMPARE(vtableSlot(&ProgressArgs::step), 11);
    QCOMPARE(vtableSlot(&ProgressArgs::stepBy), 12);
}

// Makes a main() without an application object, so these slots can't use what needs one, such as
// an event loop.
QTEST_APPLESS_MAIN(tst_KxStatusResult)
#include "tst_kxstatusresult.moc"
