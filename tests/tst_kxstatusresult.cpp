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

// The table-driven tests keep an ErrorType in a column, and addColumn and QFETCH need a meta type
// for that. The macro specialises a template of Qt's, so it has to stay at global scope, outside
// the anonymous namespace below, and ahead of the first use in a test.
Q_DECLARE_METATYPE(KxStatusResult::ErrorType)

namespace {

// All three fields differ from what a default status holds (false, no text, NoError), so a copy,
// move or assignment that dropped one of them would show in the comparison that follows.
KxStatusResult filledStatus()
{
    KxStatusResult status;
    status.setError(true);
    status.setErrorMessage(QStringLiteral("read failed"));
    status.setErrorType(KxStatusResult::IoError);
    return status;
}

} // namespace

// Qt Test calls the private slots in turn; a slot whose name ends in _data fills the table for the
// slot of the same name without the ending, which then runs once per row. The tests build their
// objects locally and share no state, so their order does not matter. A new test has to be
// declared among the slots, or it is never run.
class tst_KxStatusResult : public QObject
{
    Q_OBJECT

private slots:
    void statusDefaults();
    void statusSettersAreIndependent();
    void statusErrorTypeRoundTrip_data();
    void statusErrorTypeRoundTrip();
    void statusCopiesAreIndependent_data();
    void statusCopiesAreIndependent();
    void statusSelfAssignment();
    void statusMoveCopies();

    void completionDefaults();
    void completionConstructor_data();
    void completionConstructor();
    void completionCopiesAreIndependent();
    void completionSelfAssignment();

    void progressDefaults();
    void progressConstructor();
    void progressStep_data();
    void progressStep();
    void progressSettersStoreAnything();
    void progressCopiesCarryStep();
    void progressSelfAssignment();

    void debugOutput_data();
    void debugOutput();

    void destructionThroughBasePointer();
    void virtualTableOrder();
};

// The numbers of the error kinds and their 32-bit underlying type are part of the interface.
static_assert(std::is_same_v<std::underlying_type_t<KxStatusResult::ErrorType>, qint32>);
// Inserting an enumerator in the middle or reordering them stops the build here, so a new kind has
// to take a number after 7.
static_assert(KxStatusResult::NoError == 0 && KxStatusResult::UnknownError == 1
              && KxStatusResult::InvalidArgumentError == 2 && KxStatusResult::NotFoundError == 3
              && KxStatusResult::AccessDeniedError == 4 && KxStatusResult::TimeoutError == 5
              && KxStatusResult::IoError == 6 && KxStatusResult::UnsupportedError == 7);

void tst_KxStatusResult::statusDefaults()
{
    const KxStatusResult status;
    COMPARE_STATUS(status, false, QString(), KxStatusResult::NoError);
}

void tst_KxStatusResult::statusSettersAreIndependent()
{
    KxStatusResult status = filledStatus();
    // Clearing the flag is not a reset: the text "read failed" and the kind IoError have to
    // survive it.
    status.setError(false);
    COMPARE_STATUS(status, false, QStringLiteral("read failed"), KxStatusResult::IoError);

    KxStatusResult other;
    other.setError(true);
    other.setErrorMessage(QStringLiteral("x"));
    other.setErrorType(KxStatusResult::TimeoutError);
    COMPARE_STATUS(other, true, QStringLiteral("x"), KxStatusResult::TimeoutError);
    // The reverse direction: emptying the text and going back to NoError must not clear the flag.
    // The result, a failed status without text or kind, is a state the class accepts.
    other.setErrorMessage(QString());
    other.setErrorType(KxStatusResult::NoError);
    COMPARE_STATUS(other, true, QString(), KxStatusResult::NoError);
}

void tst_KxStatusResult::statusErrorTypeRoundTrip_data()
{
    QTest::addColumn<KxStatusResult::ErrorType>("type");
    QTest::addRow("NoError") << KxStatusResult::NoError;
    QTest::addRow("UnsupportedError") << KxStatusResult::UnsupportedError;
    // No enumerator has this number. Because the underlying type is fixed at 32 bits, each qint32
    // value is a valid value of the enum, so this cast and the ones down to INT_MIN and up to
    // INT_MAX are well defined and must come back unchanged.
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
    // Setting a kind does not raise the flag, not even for a kind other than NoError: after
    // setErrorType(12345) isError() is still false.
    QCOMPARE(status.isError(), false);
    const KxStatusResult copy(status);
    QCOMPARE(copy.errorType(), type);
}

void tst_KxStatusResult::statusCopiesAreIndependent_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("message");
    QTest::addColumn<KxStatusResult::ErrorType>("type");
    QTest::addRow("failed, text, IoError")
            << true << QStringLiteral("read failed") << KxStatusResult::IoError;
    // The flag is clear while the kind is TimeoutError. A copy that took the clear flag as a
    // reason to skip the other fields would lose the kind here.
    QTest::addRow("clear, empty text, TimeoutError")
            << false << QStringLiteral("") << KxStatusResult::TimeoutError;
}

void tst_KxStatusResult::statusCopiesAreIndependent()
{
    QFETCH(bool, error);
    QFETCH(QString, message);
    QFETCH(KxStatusResult::ErrorType, type);
    KxStatusResult source;
    source.setError(error);
    source.setErrorMessage(message);
    source.setErrorType(type);

    KxStatusResult constructed(source);
    KxStatusResult assigned;
    // The target starts with the opposite flag, another text and a kind that neither row uses, so
    // an assignment that missed a field leaves a value the comparison rejects.
    assigned.setError(!error);
    assigned.setErrorMessage(QStringLiteral("overwritten"));
    assigned.setErrorType(KxStatusResult::UnsupportedError);
    assigned = source;
    COMPARE_STATUS(constructed, error, message, type);
    COMPARE_STATUS(assigned, error, message, type);

    // Both the copy and the source are changed after copying. QString shares its data between
    // copies until one is written to, so this also shows that a change in one object stays out of
    // the others: assigned keeps the row's values throughout.
    constructed.setError(!error);
    constructed.setErrorMessage(QStringLiteral("changed"));
    constructed.setErrorType(KxStatusResult::NoError);
    source.setErrorMessage(QStringLiteral("source changed"));
    COMPARE_STATUS(assigned, error, message, type);
    COMPARE_STATUS(constructed, !error, QStringLiteral("changed"), KxStatusResult::NoError);
    COMPARE_STATUS(source, error, QStringLiteral("source changed"), type);
}

void tst_KxStatusResult::statusSelfAssignment()
{
    KxStatusResult status = filledStatus();
    KxStatusResult &alias = status;
    // Source and target are one object here. An assignment that cleared the target before reading
    // the source would lose the text. Going through the reference avoids the literal form status =
    // status, which compilers warn about.
    status = alias;
    COMPARE_STATUS(status, true, QStringLiteral("read failed"), KxStatusResult::IoError);
}

void tst_KxStatusResult::statusMoveCopies()
{
    // Copying has to run the class's own code; the object must not be treated as plain bytes.
    static_assert(!std::is_trivially_copyable_v<KxStatusResult>);
    KxStatusResult source = filledStatus();
    // std::move is only a cast, and the test expects the rvalue to be copied. That is why source
    // is read again in the next assignment and compared at the end. Were the class given
    // memberwise move operations, the first move would take the text out of source and the
    // comparison would fail.
    KxStatusResult constructed(std::move(source));
    KxStatusResult assigned;
    assigned = std::move(source);
    for (const KxStatusResult *status : {&source, &constructed, &assigned})
        COMPARE_STATUS(*status, true, QStringLiteral("read failed"), KxStatusResult::IoError);
}

void tst_KxStatusResult::completionDefaults()
{
    const CompletionResultBase result;
    // Both flags start false, so a fresh result is neither canceled nor succeeded; neither flag is
    // derived from the other.
    QCOMPARE(result.canceled(), false);
    QCOMPARE(result.succeeded(), false);
    QVERIFY(result.errorMessage().isNull());
}

void tst_KxStatusResult::completionConstructor_data()
{
    QTest::addColumn<bool>("canceled");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<QString>("message");
    QTest::addRow("succeeded") << false << true << QStringLiteral("done");
    QTest::addRow("canceled") << true << false << QStringLiteral("stopped by user");
    // Both flags at once look contradictory but are stored as given; neither the constructor nor
    // the setters reconcile them.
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

    // The two bool parameters stand side by side, so swapping them still compiles. The rows with
    // (false, true) and (true, false) are the ones that would show it.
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
    // A braced list in a range-for needs elements of one type. The address of the const object is
    // already a pointer to const, so the other two are cast to match it.
    for (const CompletionResultBase *result :
         {&constructed, static_cast<const CompletionResultBase *>(&set),
          static_cast<const CompletionResultBase *>(&setReversed)}) {
        QCOMPARE(result->canceled(), canceled);
        QCOMPARE(result->succeeded(), succeeded);
        QCOMPARE(result->errorMessage(), message);
        // QString's == treats a null and an empty text as equal, so the previous check cannot tell
        // the last two rows apart; the null state is compared on its own.
        QCOMPARE(result->errorMessage().isNull(), message.isNull());
    }
}

void tst_KxStatusResult::completionCopiesAreIndependent()
{
    CompletionResultBase source(true, false, QStringLiteral("aborted"));
    CompletionResultBase constructed(source);
    CompletionResultBase assigned;
    assigned = source;
    // The move is expected to copy, so source is still used as a filled object below and its
    // canceled flag is checked again at the end.
    CompletionResultBase moved(std::move(source));

    constructed.setCanceled(false);
    constructed.setSucceeded(true);
    constructed.setErrorMessage(QStringLiteral("changed"));
    source.setErrorMessage(QStringLiteral("source changed"));
    for (const CompletionResultBase *copy : {&assigned, &moved}) {
        QCOMPARE(copy->canceled(), true);
        QCOMPARE(copy->succeeded(), false);
        QCOMPARE(copy->errorMessage(), QStringLiteral("aborted"));
    }
    QCOMPARE(source.canceled(), true);
    QCOMPARE(source.errorMessage(), QStringLiteral("source changed"));
    QCOMPARE(constructed.succeeded(), true);
}

void tst_KxStatusResult::completionSelfAssignment()
{
    CompletionResultBase result(true, true, QStringLiteral("both"));
    CompletionResultBase &alias = result;
    result = alias;
    QCOMPARE(result.canceled(), true);
    QCOMPARE(result.succeeded(), true);
    QCOMPARE(result.errorMessage(), QStringLiteral("both"));
}

void tst_KxStatusResult::progressDefaults()
{
    const ProgressArgs progress;
    QCOMPARE(progress.current(), 0);
    QCOMPARE(progress.min(), 0);
    QCOMPARE(progress.max(), 0);
    // The step is the one number that does not start at zero: step() on a default object advances
    // current by 1.
    QCOMPARE(progress.stepBy(), 1);
    QVERIFY(progress.message().isNull());
}

void tst_KxStatusResult::progressConstructor()
{
    const ProgressArgs progress(0, 100, 5, QStringLiteral("copying"));
    QCOMPARE(progress.min(), 0);
    QCOMPARE(progress.max(), 100);
    QCOMPARE(progress.current(), 5);
    // The constructor takes no step, so it keeps the default of 1 until setStepBy() is called.
    QCOMPARE(progress.stepBy(), 1);
    QCOMPARE(progress.message(), QStringLiteral("copying"));

    // Three different numbers reveal swapped arguments in the order min, max, current. The current
    // value 11 lies above the maximum 7 and is kept, so the constructor does not clamp.
    const ProgressArgs distinct(-3, 7, 11, QString());
    QCOMPARE(distinct.min(), -3);
    QCOMPARE(distinct.max(), 7);
    QCOMPARE(distinct.current(), 11);
    QVERIFY(distinct.message().isNull());
}

void tst_KxStatusResult::progressStep_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("stepBy");
    QTest::addColumn<int>("expected");
    // The test body fixes the range at 0 to 100, so 99 + 5 must give 104 and not 100.
    QTest::addRow("past max, not clamped") << 99 << 5 << 104;
    QTest::addRow("negative step, below min") << 0 << -5 << -5;
    QTest::addRow("zero step") << 42 << 0 << 42;
    // The last four rows expect the sum modulo 2^32, read as a signed number: INT_MAX + INT_MAX is
    // 4294967294, which reads as -2, and INT_MIN + INT_MIN is -2^32, which reads as 0. Overflow of
    // plain int addition is undefined in C++, so step() cannot depend on it for these results.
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
    // A step moves current alone; the step width and the range have to be the same afterwards.
    QCOMPARE(progress.stepBy(), stepBy);
    QCOMPARE(progress.min(), 0);
    QCOMPARE(progress.max(), 100);
}

void tst_KxStatusResult::progressSettersStoreAnything()
{
    ProgressArgs progress(0, 10, 5, QString());
    progress.setMin(50);
    progress.setMax(-50);
    // Checked before setCurrent() is called, since that would hide a range setter that had pulled
    // 5 into the new limits. The range is inverted at this point, with min 50 above max -50, and
    // is accepted like that.
    QCOMPARE(progress.current(), 5);
    progress.setCurrent(1000);
    progress.setStepBy(-7);
    progress.setMessage(QStringLiteral(""));
    QCOMPARE(progress.min(), 50);
    QCOMPARE(progress.max(), -50);
    QCOMPARE(progress.current(), 1000);
    QCOMPARE(progress.stepBy(), -7);
    // An empty text that is not null must not be turned into a null one; isNull() is the check
    // that can tell.
    QVERIFY(!progress.message().isNull());
    QVERIFY(progress.message().isEmpty());
}

void tst_KxStatusResult::progressCopiesCarryStep()
{
    ProgressArgs source(0, 100, 10, QStringLiteral("scan"));
    // The step is not a constructor argument, so a copy made by passing the other four values on
    // would fall back to 1. The copies below would then step from 10 to 11 instead of 13.
    source.setStepBy(3);
    ProgressArgs constructed(source);
    ProgressArgs assigned;
    assigned = source;
    ProgressArgs moved(std::move(source));

    constructed.step();
    assigned.step();
    QCOMPARE(constructed.current(), 13);
    QCOMPARE(assigned.current(), 13);
    // Stepping two copies must leave the source at 10, and the object moved from keeps its values
    // because the move copies.
    QCOMPARE(source.current(), 10);
    QCOMPARE(moved.current(), 10);
    QCOMPARE(moved.stepBy(), 3);

    source.setMessage(QStringLiteral("changed"));
    source.setMax(1);
    QCOMPARE(assigned.message(), QStringLiteral("scan"));
    QCOMPARE(assigned.max(), 100);
    QCOMPARE(constructed.min(), 0);
}

void tst_KxStatusResult::progressSelfAssignment()
{
    ProgressArgs progress(-1, 9, 4, QStringLiteral("self"));
    progress.setStepBy(2);
    ProgressArgs &alias = progress;
    progress = alias;
    QCOMPARE(progress.min(), -1);
    QCOMPARE(progress.max(), 9);
    QCOMPARE(progress.current(), 4);
    QCOMPARE(progress.stepBy(), 2);
    QCOMPARE(progress.message(), QStringLiteral("self"));
}

// The texts are already produced while the table is filled, which lets values of different types
// share a table of two string columns. The test itself is left with one comparison per row.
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
    // The row is named after the bare enumerator. sizeof counts the terminating zero, so sizeof -
    // 1 is the 26 characters of the prefix, and the pointer moved by that much points at "NoError"
    // and so on. Each text in the array therefore has to begin with exactly this prefix.
    for (const auto &row : errorTypes)
        addDebugRow(row.written + sizeof("KxCommon::KxStatusResult::") - 1, row.type, row.written);
    addDebugRow("number that names no error type", static_cast<KxStatusResult::ErrorType>(42),
                "KxCommon::KxStatusResult::ErrorType(42)");

    // Inside a status the kind is written without its scope, as TimeoutError, whereas an ErrorType
    // written by itself carries the full KxCommon::KxStatusResult:: prefix.
    KxStatusResult status;
    status.setError(true);
    status.setErrorType(KxStatusResult::TimeoutError);
    status.setErrorMessage(QStringLiteral("no answer"));
    addDebugRow(
            "status", status,
            "KxCommon::KxStatusResult(error: true, type: TimeoutError, message: \"no answer\")");
    addDebugRow("default status", KxStatusResult(),
                "KxCommon::KxStatusResult(error: false, type: NoError, message: \"\")");
    // A kind without a name appears as its signed number, here ErrorType(-3), and the flag is
    // still false because setErrorType() does not touch it.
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

void tst_KxStatusResult::destructionThroughBasePointer()
{
    // One counter serves all three objects, so the expected values add up to 1, 2 and 3. It is
    // declared before the pointers and so outlives the objects that hold its address.
    int destroyed = 0;
    // The smart pointer deletes through the base type. The counter moves only if the derived
    // destructor runs, which takes a virtual destructor in the base; without one the deletion
    // would be undefined.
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

// Adding, removing or reordering a virtual function ahead of another shifts the numbers after it.
// New ones fit in without disturbing these only behind the last slot, 7 for CompletionResultBase
// and 12 for ProgressArgs.
void tst_KxStatusResult::virtualTableOrder()
{
    // Slots 0 and 1 hold the destructor; components compiled against the library rely on
    // the order of the rest.
    QCOMPARE(vtableSlot(&KxStatusResult::isError), -1);
    QCOMPARE(vtableSlot(&CompletionResultBase::canceled), 2);
    QCOMPARE(vtableSlot(&CompletionResultBase::errorMessage), 3);
    QCOMPARE(vtableSlot(&CompletionResultBase::setCanceled), 4);
    QCOMPARE(vtableSlot(&CompletionResultBase::setErrorMessage), 5);
    QCOMPARE(vtableSlot(&CompletionResultBase::setSucceeded), 6);
    QCOMPARE(vtableSlot(&CompletionResultBase::succeeded), 7);

    // ProgressArgs has a table of its own, so its numbering starts again at 2.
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

// This main creates no application object, so a test added here cannot use anything that needs
// one. The moc output is included below because a class with Q_OBJECT is defined in this source
// and not in a header.
QTEST_APPLESS_MAIN(tst_KxStatusResult)
#include "tst_kxstatusresult.moc"
