// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import KxCommon

TestCase {
    name: "addresses"

    function test_fieldsOfAProperty() {
        const address = job.address
        compare([address.segment, address.bus, address.device, address.function], [1, 0x3a, 0x1f, 6])
    }

    function test_writesReachCxx() {
        job.address.bus = 5
        job.address.function = 7
        job.address.segment = 2
        compare(job.addressNumbers(), [2, 5, 0x1f, 7])
        job.address = Kx.pciAddress(1, 0x3a, 0x1f, 6)
        compare(job.addressNumbers(), [1, 0x3a, 0x1f, 6])
    }

    function test_fieldThatDoesNotFit_data() {
        return [
            { tag: "bus 256", field: "bus", number: 256 },
            { tag: "negative function", field: "function", number: -1 },
            { tag: "segment 65536", field: "segment", number: 65536 },
            { tag: "device 1.5", field: "device", number: 1.5 },
        ]
    }
    function test_fieldThatDoesNotFit(row) {
        ignoreWarning(new RegExp("^pciAddress\\." + row.field + ": " + row.number + " does not fit"))
        job.address[row.field] = row.number
        compare(job.addressNumbers(), [1, 0x3a, 0x1f, 6])
    }

    function test_madeFromNumbersThatDoNotFit_data() {
        return [
            { tag: "bus 256", numbers: [0, 256, 0, 0], field: "bus" },
            { tag: "negative function", numbers: [0, 0, 0, -1], field: "function" },
            { tag: "segment 65536", numbers: [65536, 0, 0, 0], field: "segment" },
        ]
    }
    function test_madeFromNumbersThatDoNotFit(row) {
        try {
            Kx.pciAddress(...row.numbers)
            fail("the address was made")
        } catch (error) {
            compare(error.name, "RangeError")
            verify(error.message.startsWith(row.field + ": "), error.message)
        }
    }

    function test_compare_data() {
        return [
            { tag: "segment first", a: [1, 0, 0, 0], b: [0, 255, 31, 7], order: 1 },
            { tag: "bus", a: [0, 1, 2, 0], b: [0, 2, 1, 0], order: -1 },
            { tag: "device", a: [0, 1, 2, 0], b: [0, 1, 3, 0], order: -1 },
            { tag: "function", a: [0, 1, 2, 7], b: [0, 1, 2, 6], order: 1 },
            { tag: "equal", a: [2, 3, 4, 5], b: [2, 3, 4, 5], order: 0 },
        ]
    }
    function test_compare(row) {
        const a = Kx.pciAddress(...row.a), b = Kx.pciAddress(...row.b)
        compare(a.compare(b), row.order)
        compare(b.compare(a), -row.order)
        compare(a == b, row.order === 0)
    }

    function test_sorts() {
        const addresses = [[0, 2, 0, 1], [1, 0, 0, 0], [0, 0, 31, 7], [0, 2, 0, 0]].map(n => Kx.pciAddress(...n))
        addresses.sort((a, b) => a.compare(b))
        compare(addresses.map(a => [a.segment, a.bus, a.device, a.function]),
                [[0, 0, 31, 7], [0, 2, 0, 0], [0, 2, 0, 1], [1, 0, 0, 0]])
    }
}
