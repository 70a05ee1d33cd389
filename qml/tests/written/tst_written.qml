// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import KxCommon

// Values written in QML, which Qt reads from Qt 6.5 on: a version as its text, an address as an
// object of its four numbers, and typed function parameters that convert a text.
TestCase {
    name: "written"

    property kxVersion minimum: "7.1"
    property pciAddress slot: ({ segment: 0, bus: 2, device: 0, function: 1 })

    function meets(installed: kxVersion, wanted: kxVersion): bool {
        return installed.compare(wanted) >= 0
    }

    function test_versionAsText() {
        compare(minimum.toString(), "7.1.0.0")
        compare(minimum.valid, true)
        minimum = "1.x"
        compare(minimum.valid, false)
        compare(minimum.semVerString, "1.x")
        minimum = "7.1"
    }

    function test_addressAsObject() {
        compare([slot.segment, slot.bus, slot.device, slot.function], [0, 2, 0, 1])
    }

    function test_typedParametersConvertText_data() {
        return [
            { tag: "newer build", installed: "7.1.4", meets: true },
            { tag: "same", installed: "7.1", meets: true },
            { tag: "older minor", installed: "7.0.13", meets: false },
        ]
    }
    function test_typedParametersConvertText(row) {
        compare(meets(row.installed, "7.1"), row.meets)
    }

    function test_cxxPropertyTakesText() {
        job.firmware = "8.0.1"
        compare(job.firmware.toString(), "8.0.1.0")
        job.firmware = "7.1.4.RC2"
        compare(job.firmware.revision, "RC2")
    }

    function test_addressFieldThatDoesNotFit() {
        ignoreWarning(/^pciAddress\.bus: 256 does not fit/)
        slot = { segment: 0, bus: 256, device: 3, function: 0 }
        compare([slot.bus, slot.device], [0, 3])
        slot = { segment: 0, bus: 2, device: 0, function: 1 }
    }
}
