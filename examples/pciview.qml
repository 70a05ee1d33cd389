// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

import QtQuick
import QtQuick.Controls
import KxCommon

ApplicationWindow {
    id: window
    width: 640
    height: 360
    visible: true
    title: "PCI functions of " + scan.folder

    function hex(number, digits) {
        return number.toString(16).padStart(digits, "0")
    }
    // A function's line as `lspci -n` writes it, from its address and its typed read results.
    function lspciLine(entry) {
        const address = entry.address
        let slot = hex(address.bus, 2) + ":" + hex(address.device, 2) + "." + address.function.toString(16)
        if (scan.withDomain)
            slot = hex(address.segment, 4) + ":" + slot
        let line = slot + " " + hex(entry.classCode.value >> 8, 4) + ": " + hex(entry.vendorId.value, 4) + ":"
                + hex(entry.deviceId.value, 4)
        if (entry.revision.value !== 0)
            line += " (rev " + hex(entry.revision.value, 2) + ")"
        return line
    }
    // The lines the window shows, in their order.
    function shownLines() {
        const lines = []
        for (let i = 0; i < rows.count; ++i)
            lines.push(rows.itemAt(i).text)
        return lines
    }

    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Label {
            text: "KxCommonLib " + Qt.application.version + ", revision " + Kx.gitRevision()
            font.bold: true
        }
        ProgressBar {
            width: parent.width
            from: scan.progress.min
            to: scan.progress.max
            value: scan.progress.current
        }
        Label {
            text: scan.progress.message + ": " + scan.progress.current + " of " + scan.progress.max
        }
        Column {
            Repeater {
                id: rows
                model: scan.functions
                Label {
                    required property var modelData
                    text: window.lspciLine(modelData)
                    font.family: "monospace"
                }
            }
        }
        Label {
            visible: scan.done
            text: scan.completion.errorMessage
            color: scan.completion.succeeded ? palette.windowText : "firebrick"
        }
    }
}
