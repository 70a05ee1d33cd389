// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import KxCommon

TestCase {
    name: "records"

    function test_status() {
        compare(job.status.error, true)
        compare(job.status.errorType, KxStatusResult.NotFoundError)
        compare(job.status.errorMessage, "no such device")
        const fresh = Kx.statusResult()
        compare([fresh.error, fresh.errorType, fresh.errorMessage], [false, KxStatusResult.NoError, ""])
    }

    function test_errorTypes_data() {
        return [
            { tag: "NoError", number: 0 }, { tag: "UnknownError", number: 1 },
            { tag: "InvalidArgumentError", number: 2 }, { tag: "NotFoundError", number: 3 },
            { tag: "AccessDeniedError", number: 4 }, { tag: "TimeoutError", number: 5 },
            { tag: "IoError", number: 6 }, { tag: "UnsupportedError", number: 7 },
        ]
    }
    function test_errorTypes(row) {
        compare(KxStatusResult[row.tag], row.number)
    }

    function test_resultTypes_data() {
        return [
            { tag: "TypeNone", number: 0 }, { tag: "TypeByteArray", number: 1 },
            { tag: "TypePciAddress", number: 7 }, { tag: "TypeString", number: 8 },
            { tag: "TypeUInt8", number: 10 }, { tag: "TypeUInt16", number: 11 },
            { tag: "TypeUInt32", number: 12 }, { tag: "TypeUInt64", number: 13 },
        ]
    }
    function test_resultTypes(row) {
        compare(KxReadResult[row.tag], row.number)
    }

    function test_statusWritesReachCxx() {
        job.status.errorType = KxStatusResult.TimeoutError
        job.status.error = false
        compare([job.status.error, job.status.errorType], [false, KxStatusResult.TimeoutError])
        job.status.error = true
        job.status.errorType = KxStatusResult.NotFoundError
    }

    function test_completion() {
        compare(job.completion.canceled, true)
        compare(job.completion.succeeded, false)
        compare(job.completion.errorMessage, "stopped by the user")
        const made = Kx.completionResult(false, true, "done")
        compare([made.canceled, made.succeeded, made.errorMessage], [false, true, "done"])
    }

    function test_progress() {
        const progress = job.progress
        compare([progress.min, progress.max, progress.current, progress.step, progress.message],
                [10, 50, 20, 15, "reading"])
        const made = Kx.progressArgs(-5, 5, 1, "counting")
        compare([made.min, made.max, made.current, made.step, made.message], [-5, 5, 1, 1, "counting"])
    }

    function test_progressThatDoesNotFit() {
        ignoreWarning(/^progressArgs\.current: 2147483648 does not fit/)
        const progress = job.progress
        progress.current = 2147483648
        compare(progress.current, 20)
        try {
            Kx.progressArgs(0, 1e10, 0, "")
            fail("the progress was made")
        } catch (error) {
            compare(error.name, "RangeError")
            verify(error.message.startsWith("max: "), error.message)
        }
    }
}
