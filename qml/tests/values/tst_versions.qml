// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtTest
import KxCommon

TestCase {
    name: "versions"

    function test_fieldsOfAProperty() {
        const firmware = job.firmware
        compare(firmware.majorRevision, 7)
        compare(firmware.minorRevision, 1)
        compare(firmware.build, 4)
        compare(firmware.revision, "RC2")
        compare(firmware.semVerString, "7.1.4.RC2")
        compare(firmware.valid, true)
        compare(firmware.toString(), "7.1.4.RC2")
    }

    function test_text_data() {
        return [
            { tag: "three numbers", text: "1.2.3", major: 1, minor: 2, build: 3, revision: "0", valid: true, printed: "1.2.3.0" },
            { tag: "two numbers", text: "7.1", major: 7, minor: 1, build: 0, revision: "0", valid: true, printed: "7.1.0.0" },
            { tag: "empty pieces", text: ".1..2.", major: 1, minor: 2, build: 0, revision: "0", valid: true, printed: "1.2.0.0" },
            { tag: "letters", text: "1.x", major: 0, minor: 0, build: 0, revision: "0", valid: false, printed: "0.0.0.0" },
            { tag: "empty", text: "", major: 0, minor: 0, build: 0, revision: "0", valid: false, printed: "0.0.0.0" },
        ]
    }
    function test_text(row) {
        const version = Kx.version(row.text)
        compare(version.majorRevision, row.major)
        compare(version.minorRevision, row.minor)
        compare(version.build, row.build)
        compare(version.revision, row.revision)
        compare(version.valid, row.valid)
        compare(version.semVerString, row.text)
        compare(version.toString(), row.printed)
    }

    function test_compare_data() {
        return [
            { tag: "minor before major", a: "1.10", b: "2.1", order: -1 },
            { tag: "numbers, not text", a: "1.10", b: "1.9", order: 1 },
            { tag: "letter case ignored", a: "1.2.3.RC1", b: "1.2.3.rc1", order: 0 },
            { tag: "revision 0 before letters", a: "7.0.13", b: "7.0.13.RC1", order: -1 },
            { tag: "revisions as text", a: "7.0.13.10", b: "7.0.13.9", order: -1 },
        ]
    }
    function test_compare(row) {
        const a = Kx.version(row.a), b = Kx.version(row.b)
        compare(a.compare(b), row.order)
        compare(b.compare(a), -row.order)
        compare(a == b, row.order === 0)
    }

    function test_sortsAsCxx() {
        const texts = ["7.0.13.RC1", "1.10", "7.0.13.9", "1.2.3.RC1", "7.0.13", "1.9", "7.0.13.10"]
        const versions = texts.map(text => Kx.version(text))
        versions.sort((a, b) => a.compare(b))
        compare(versions.map(v => v.toString()),
                ["1.2.3.RC1", "1.9.0.0", "1.10.0.0", "7.0.13.0", "7.0.13.10", "7.0.13.9", "7.0.13.RC1"])
    }

    function test_writesReachCxx() {
        job.firmware.build = 9
        job.firmware.revision = "final"
        compare(job.firmware.toString(), "7.1.9.final")
        job.firmware = Kx.version("7.1.4.RC2")
        compare(job.firmware.toString(), "7.1.4.RC2")
    }

    function test_numberThatDoesNotFit_data() {
        return [
            { tag: "negative", field: "build", number: -1 },
            { tag: "above 32 bits", field: "majorRevision", number: 4294967296 },
            { tag: "a fraction", field: "minorRevision", number: 1.5 },
        ]
    }
    function test_numberThatDoesNotFit(row) {
        const version = Kx.version("3.4.5")
        ignoreWarning(new RegExp("^kxVersion\\." + row.field + ": .* does not fit"))
        version[row.field] = row.number
        compare(version.toString(), "3.4.5.0")
    }

    function test_gitRevision() {
        verify(Kx.gitRevision().length > 0)
    }
}
