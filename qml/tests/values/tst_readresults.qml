// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import KxCommon

TestCase {
    name: "readresults"

    function test_typedResultsOfProperties_data() {
        return [
            { tag: "8 bits", property: "revision", valueType: KxReadResult.TypeUInt8, value: 0xc1 },
            { tag: "16 bits", property: "vendor", valueType: KxReadResult.TypeUInt16, value: 0x8086 },
            { tag: "32 bits", property: "classCode", valueType: KxReadResult.TypeUInt32, value: 0x020000 },
            { tag: "text", property: "name", valueType: KxReadResult.TypeString, value: "Ethernet" },
        ]
    }
    function test_typedResultsOfProperties(row) {
        const result = job[row.property]
        compare(result.valueType, row.valueType)
        compare(result.value, row.value)
    }

    function test_statusOfAResult() {
        compare(job.vendor.error, true)
        compare(job.vendor.errorType, KxStatusResult.IoError)
        compare(job.vendor.errorMessage, "short read")
        compare(job.revision.error, false)
    }

    function test_sixtyFourBits() {
        compare(job.counter.valueType, KxReadResult.TypeUInt64)
        compare(job.counter.text, "18446744073709551615")
        const exact = Kx.readResult64("18446744073709551614")
        compare(exact.text, "18446744073709551614")
        compare(Kx.readResult64(9007199254740992).text, "9007199254740992")
    }

    function test_bytes() {
        compare(job.bytes.valueType, KxReadResult.TypeByteArray)
        const bytes = new Uint8Array(job.bytes.value)
        compare(Array.from(bytes), [0x01, 0xfe])
    }

    function test_addressResultHoldsAnAddress() {
        compare(job.upstream.valueType, KxReadResult.TypePciAddress)
        const address = job.upstream.value
        compare([address.segment, address.bus, address.device, address.function], [2, 0, 0x1c, 4])
        const made = Kx.readResultPciAddress(Kx.pciAddress(3, 4, 5, 6))
        compare(made.value.compare(Kx.pciAddress(3, 4, 5, 6)), 0)
    }

    function test_variantHoldsAnAddressAsItself() {
        const result = job.readHolding(Kx.pciAddress(3, 4, 5, 6))
        compare(result.valueType, KxReadResult.TypePciAddress)
        compare([result.value.segment, result.value.bus, result.value.device, result.value.function], [3, 4, 5, 6])
    }

    function test_baseResult() {
        compare(job.read.valueType, KxReadResult.TypeString)
        compare(job.read.value, "eth0")
        const made = Kx.readResult(42, KxReadResult.TypeUInt32)
        compare([made.valueType, made.value], [KxReadResult.TypeUInt32, 42])
    }

    function test_madeFromNumbersThatDoNotFit_data() {
        return [
            { tag: "8 bits", make: () => Kx.readResult8(256) },
            { tag: "16 bits negative", make: () => Kx.readResult16(-1) },
            { tag: "32 bits", make: () => Kx.readResult32(4294967296) },
            { tag: "64 bits as text", make: () => Kx.readResult64("18446744073709551616") },
        ]
    }
    function test_madeFromNumbersThatDoNotFit(row) {
        try {
            row.make()
            fail("the result was made")
        } catch (error) {
            compare(error.name, "RangeError")
            verify(error.message.startsWith("number: "), error.message)
        }
    }

    function test_valueThatDoesNotFit_data() {
        return [
            { tag: "8 bits", result: Kx.readResult8(7), number: 256 },
            { tag: "16 bits", result: Kx.readResult16(7), number: 65536 },
            { tag: "32 bits", result: Kx.readResult32(7), number: 4294967296 },
        ]
    }
    function test_valueThatDoesNotFit(row) {
        const result = row.result
        ignoreWarning(new RegExp("^kxReadResult" + row.tag.split(" ")[0] + "\\.value: " + row.number + " does not fit"))
        result.value = row.number
        compare(result.value, 7)
    }
}
