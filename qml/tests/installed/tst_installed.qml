// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

import QtTest
import KxCommon

// The module as a program meets it where it is installed: every type is known, has its fields
// and compares, with nothing of the program's own (qmltestrunner; qmllint reads it too).
TestCase {
    name: "installed"

    property kxVersion firmware: Kx.version("7.0.13.RC1")
    property pciAddress slot: Kx.pciAddress(1, 2, 3, 4)
    property kxStatusResult status: Kx.statusResult()
    property kxReadResult read: Kx.readResult("eth0", KxReadResult.TypeString)
    property kxReadResult8 revision: Kx.readResult8(0xc1)
    property kxReadResult16 vendor: Kx.readResult16(0x8086)
    property kxReadResult32 classCode: Kx.readResult32(0x020000)
    property kxReadResult64 counter: Kx.readResult64("18446744073709551615")
    property kxReadResultByteArray bytes: Kx.readResultByteArray(new Uint8Array([1, 254]).buffer)
    property kxReadResultString label: Kx.readResultString("Ethernet")
    property kxReadResultPciAddress upstream: Kx.readResultPciAddress(Kx.pciAddress(0, 0, 28, 4))
    property completionResultBase completion: Kx.completionResult(true, false, "stopped")
    property progressArgs progress: Kx.progressArgs(0, 100, 40, "copying")

    function test_fields() {
        compare([firmware.majorRevision, firmware.minorRevision, firmware.build, firmware.revision, firmware.valid],
                [7, 0, 13, "RC1", true])
        compare([slot.segment, slot.bus, slot.device, slot.function], [1, 2, 3, 4])
        compare([status.error, status.errorType, status.errorMessage], [false, KxStatusResult.NoError, ""])
        compare([read.valueType, read.value], [KxReadResult.TypeString, "eth0"])
        compare([revision.valueType, revision.value], [KxReadResult.TypeUInt8, 0xc1])
        compare([vendor.valueType, vendor.value], [KxReadResult.TypeUInt16, 0x8086])
        compare([classCode.valueType, classCode.value], [KxReadResult.TypeUInt32, 0x020000])
        compare([counter.valueType, counter.text], [KxReadResult.TypeUInt64, "18446744073709551615"])
        compare(Array.from(new Uint8Array(bytes.value)), [1, 254])
        compare([label.valueType, label.value], [KxReadResult.TypeString, "Ethernet"])
        compare([upstream.valueType, upstream.value.device], [KxReadResult.TypePciAddress, 28])
        compare([completion.canceled, completion.succeeded, completion.errorMessage], [true, false, "stopped"])
        compare([progress.min, progress.max, progress.current, progress.step, progress.message],
                [0, 100, 40, 1, "copying"])
    }

    function test_order() {
        compare(Kx.version("1.10").compare(Kx.version("1.9")), 1)
        compare(firmware.compare(Kx.version("7.0.13")), 1)
        compare(firmware.compare(Kx.version("7.0.13.rc1")), 0)
        compare(slot.compare(Kx.pciAddress(1, 2, 3, 5)), -1)
    }

    function test_refusesANumberThatDoesNotFit() {
        try {
            Kx.pciAddress(0, 256, 0, 0)
            fail("the address was made")
        } catch (error) {
            compare(error.name, "RangeError")
            verify(error.message.startsWith("bus: "), error.message)
        }
    }
}
