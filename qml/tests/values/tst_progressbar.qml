// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtQuick.Controls
import QtTest
import KxCommon

TestCase {
    name: "progressbar"
    when: windowShown

    ProgressBar {
        id: bar
        from: job.progress.min
        to: job.progress.max
        value: job.progress.current
    }

    function test_followsSteps() {
        compare([bar.from, bar.to, bar.value], [10, 50, 20])
        job.step()
        compare(bar.value, 35)
        job.step()
        compare(bar.value, 50)
        fuzzyCompare(bar.position, 1, 1e-9)
    }
}
