// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import KxCommon

// Properties of QML objects that hold the library's values, as a C++ object's do.
TestCase {
    name: "properties"

    property kxVersion installed: Kx.version("7.0.13.RC1")
    property pciAddress slot: Kx.pciAddress(0, 2, 0, 1)
    property progressArgs progress: job.progress
    property kxReadResult16 vendor: job.vendor

    function test_heldValues() {
        compare(installed.toString(), "7.0.13.RC1")
        compare([slot.segment, slot.bus, slot.device, slot.function], [0, 2, 0, 1])
        compare(vendor.value, 0x8086)
        compare(progress.max, 50)
    }

    function test_assignedToACxxProperty() {
        job.firmware = installed
        compare(job.firmware.semVerString, "7.0.13.RC1")
        job.firmware = Kx.version("7.1.4.RC2")
        slot.bus = 9
        compare(slot.bus, 9)
        slot.bus = 2
    }
}
