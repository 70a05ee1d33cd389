# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# The Python module KxCommon as a Python script meets it: its values, their operators, the bad
# input it refuses, and how its values travel through PySide6 (properties, signals, QVariant,
# QSettings read by a C++ program of the library).

import ast
import copy
import os
import pathlib
import subprocess
import tempfile
import unittest

from PySide6.QtCore import QByteArray, QCoreApplication, QObject, Property, QSettings, Signal

import KxCommon
from KxCommon import (CompletionResultBase, KxReadResult, KxReadResult8, KxReadResult16,
                      KxReadResult32, KxReadResult64, KxReadResultByteArray,
                      KxReadResultPciAddress, KxReadResultString, KxStatusResult, KxVersion,
                      PciAddress, ProgressArgs)

ErrorType = KxStatusResult.ErrorType
ResultType = KxReadResult.ResultType


def fields(version):
    return (version.majorRevision(), version.minorRevision(), version.build(), version.revision(),
            version.getSemVerString())


def numbers(address):
    return (address.segment(), address.bus(), address.device(), address.function())


class VersionTest(unittest.TestCase):
    def test_text_reads_as_the_library_reads_it(self):
        rows = [
            ("four pieces", "1.2.3.RC1", (1, 2, 3, "RC1")),
            ("two pieces", "7.1", (7, 1, 0, "0")),
            ("empty pieces dropped", "1..2.", (1, 2, 0, "0")),
            ("32-bit numbers", "4294967295.0.1", (4294967295, 0, 1, "0")),
            ("number too big", "4294967296.0", (0, 0, 0, "0")),
            ("no number", "1.x", (0, 0, 0, "0")),
            ("one piece", "12", (0, 0, 0, "0")),
            ("empty", "", (0, 0, 0, "0")),
            ("letters", "firmware of 1 May", (0, 0, 0, "0")),
        ]
        for name, text, expected in rows:
            with self.subTest(name):
                version = KxVersion(text)
                self.assertEqual(fields(version), expected + (text,))
                self.assertEqual(KxVersion.isValidVersionString(text), expected != (0, 0, 0, "0"))
        self.assertEqual(KxVersion("1.2.3.RC1").toString(), "1.2.3.RC1")
        self.assertEqual(KxVersion().getSemVerString(), "")

    def test_setters_keep_their_numbers(self):
        version = KxVersion("9.8.7.x")
        version.setMajorRevision(4294967295)
        version.setMinorRevision(5)
        version.setBuild(6)
        version.setRevision("Beta")
        version.setSemVerString("kept")
        self.assertEqual(fields(version), (4294967295, 5, 6, "Beta", "kept"))
        version.setVersion("3.4")
        self.assertEqual(fields(version), (3, 4, 6, "Beta", "kept"))
        for value in (-1, 4294967296):
            with self.subTest(value=value), self.assertRaises((OverflowError, ValueError)):
                version.setBuild(value)
        self.assertEqual(version.build(), 6)

    def test_six_operators_order_as_the_library_does(self):
        # (a, b, how a compares with b: -1, 0 or 1)
        rows = [
            ("revisions ignore case", "1.2.3.RC1", "1.2.3.rc1", 0),
            ("two pieces equal four", "1.2", "1.2.0.0", 0),
            ("major first", "2.0", "1.9.9.9", 1),
            ("numbers as numbers", "1.9", "1.10", -1),
            ("revisions as text", "7.0.13.10", "7.0.13.9", -1),
            ("0 before letters", "7.0.13", "7.0.13.RC1", -1),
            ("build before revision", "1.0.2.a", "1.0.1.z", 1),
        ]
        for name, a, b, order in rows:
            with self.subTest(name):
                x, y = KxVersion(a), KxVersion(b)
                self.assertEqual((x == y, x != y), (order == 0, order != 0))
                self.assertEqual((x < y, x <= y, x > y, x >= y),
                                 (order < 0, order <= 0, order > 0, order >= 0))

    def test_hash_set_dict_and_sorted(self):
        self.assertEqual(hash(KxVersion("1.2.3.RC1")), hash(KxVersion("1.2.3.rc1")))
        self.assertEqual(hash(KxVersion("1.2.3.RC1")), KxCommon.qHash(KxVersion("1.2.3.RC1")))
        self.assertNotEqual(hash(KxVersion("1.2.3.4")), hash(KxVersion("1.2.4.3")))
        self.assertEqual(len({KxVersion("1.2.3.RC1"), KxVersion("1.2.3.rc1"), KxVersion("1.2")}), 2)
        table = {KxVersion("7.0.13"): "release"}
        self.assertEqual(table[KxVersion("7.0.13.0")], "release")
        texts = ["7.1", "7.0.13.RC1", "7.0.13.9", "7.0.13", "7.0.13.10", "1.10", "1.9"]
        self.assertEqual([v.toString() for v in sorted(KxVersion(t) for t in texts)],
                         ["1.9.0.0", "1.10.0.0", "7.0.13.0", "7.0.13.10", "7.0.13.9",
                          "7.0.13.RC1", "7.1.0.0"])
        self.assertEqual(max(KxVersion(t) for t in texts), KxVersion("7.1"))

    def test_repr_and_copies(self):
        self.assertIn("KxVersion(1.2.3.RC1)", repr(KxVersion("1.2.3.RC1")))
        version = KxVersion("1.2.3.x")
        for duplicate in (KxVersion(version), copy.copy(version)):
            duplicate.setBuild(9)
            self.assertEqual(version.build(), 3)
        self.assertRegex(KxVersion.GitRevision(), r"^\S+$")


class AddressTest(unittest.TestCase):
    def test_numbers_at_their_bounds(self):
        address = PciAddress(65535, 255, 31, 7)
        self.assertEqual(numbers(address), (65535, 255, 31, 7))
        address.set(1, 2, 3, 4)
        self.assertEqual(numbers(address), (1, 2, 3, 4))
        self.assertEqual(numbers(PciAddress()), (0, 0, 0, 0))
        self.assertEqual(repr(PciAddress(1, 2, 3, 4)).split(" at ")[0],
                         "<KxCommon.PciAddress(segment: 1, bus: 2, device: 3, function: 4)")

    def test_numbers_that_do_not_fit_raise_and_change_nothing(self):
        rows = [
            ("bus of 256", (0, 256, 0, 0)),
            ("device of 256", (0, 0, 256, 0)),
            ("function of 256", (0, 0, 0, 256)),
            ("segment of 65536", (65536, 0, 0, 0)),
            ("negative segment", (-1, 0, 0, 0)),
            ("negative function", (0, 0, 0, -1)),
        ]
        address = PciAddress(9, 8, 7, 6)
        for name, arguments in rows:
            with self.subTest(name):
                with self.assertRaises((OverflowError, ValueError)):
                    PciAddress(*arguments)
                with self.assertRaises((OverflowError, ValueError)):
                    address.set(*arguments)
                self.assertEqual(numbers(address), (9, 8, 7, 6))

    def test_equality_order_and_what_it_refuses(self):
        a, same, later = PciAddress(0, 3, 0, 1), PciAddress(0, 3, 0, 1), PciAddress(0, 3, 1, 0)
        self.assertTrue(a == same)
        self.assertFalse(a != same)
        self.assertTrue(a != later)
        self.assertTrue(a < later)
        self.assertFalse(later < a)
        self.assertEqual([numbers(x) for x in sorted([PciAddress(1, 0, 0, 0), later, a])],
                         [(0, 3, 0, 1), (0, 3, 1, 0), (1, 0, 0, 0)])
        for name, compare in [(">", lambda: a > later), (">=", lambda: a >= later),
                              ("<=", lambda: a <= later), ("hash", lambda: hash(a))]:
            with self.subTest(name), self.assertRaises(TypeError):
                compare()


class ReadResultTest(unittest.TestCase):
    def test_typed_results_hold_every_number_of_their_width(self):
        rows = [
            ("8 bits", KxReadResult8, 8, ResultType.TypeUInt8),
            ("16 bits", KxReadResult16, 16, ResultType.TypeUInt16),
            ("32 bits", KxReadResult32, 32, ResultType.TypeUInt32),
            ("64 bits", KxReadResult64, 64, ResultType.TypeUInt64),
        ]
        for name, kind, bits, tag in rows:
            with self.subTest(name):
                largest = 2**bits - 1
                result = kind(largest)
                self.assertEqual((result.value(), result.variantValue(), result.valueType()),
                                 (largest, largest, tag))
                result.setValue(1)
                self.assertEqual(result.value(), 1)
                for wrong in (largest + 1, -1):
                    with self.assertRaises((OverflowError, ValueError)):
                        kind(wrong)
                    with self.assertRaises((OverflowError, ValueError)):
                        result.setValue(wrong)
                self.assertEqual(result.value(), 1)

    def test_variant_numbers_arrive_exactly(self):
        for number in (2**64 - 1, 2**63, 2**63 - 1, 0, -1, -2**63):
            with self.subTest(number=number):
                result = KxReadResult(number, ResultType.TypeUInt64)
                self.assertEqual(result.variantValue(), number)
                result.setVariantValue(number)
                self.assertEqual(result.variantValue(), number)
        for number in (2**64, -2**63 - 1):
            with self.subTest(number=number):
                with self.assertRaises(OverflowError):
                    KxReadResult(number, ResultType.TypeUInt64)
                result = KxReadResult(5, ResultType.TypeUInt8)
                with self.assertRaises(OverflowError):
                    result.setVariantValue(number)
                self.assertEqual(result.variantValue(), 5)

    def test_values_of_every_kind(self):
        address = PciAddress(1, 2, 3, 4)
        self.assertEqual(KxReadResultByteArray(b"\x00\xff").value(), QByteArray(b"\x00\xff"))
        self.assertEqual(KxReadResultByteArray(b"ab").variantValue(), b"ab")
        self.assertEqual(KxReadResultString("grüße").value(), "grüße")
        self.assertEqual(KxReadResultPciAddress(address).value(), address)
        self.assertEqual(KxReadResultPciAddress(address).variantValue(), address)
        held = KxReadResult(address, ResultType.TypePciAddress).variantValue()
        self.assertIsInstance(held, PciAddress)
        self.assertEqual(numbers(held), (1, 2, 3, 4))
        version = KxReadResult(KxVersion("1.2.3.x"), ResultType.TypeNone).variantValue()
        self.assertEqual(fields(version), (1, 2, 3, "x", "1.2.3.x"))
        self.assertEqual(KxReadResult("text", ResultType.TypeString).variantValue(), "text")
        self.assertIsNone(KxReadResult().variantValue())

    def test_status_fields_and_enums(self):
        result = KxReadResult32(7)
        result.setError(True)
        result.setErrorMessage("read failed")
        result.setErrorType(ErrorType.TimeoutError)
        self.assertEqual((result.isError(), result.errorMessage(), result.errorType()),
                         (True, "read failed", ErrorType.TimeoutError))
        self.assertIsInstance(result, KxStatusResult)
        self.assertIn("TimeoutError", repr(result))
        copied = KxReadResult32(result)
        self.assertEqual((copied.value(), copied.errorType()), (7, ErrorType.TimeoutError))
        self.assertEqual({e.name: e.value for e in ErrorType},
                         {"NoError": 0, "UnknownError": 1, "InvalidArgumentError": 2,
                          "NotFoundError": 3, "AccessDeniedError": 4, "TimeoutError": 5,
                          "IoError": 6, "UnsupportedError": 7})
        self.assertEqual({e.name: e.value for e in ResultType},
                         {"TypeNone": 0, "TypeByteArray": 1, "TypePciAddress": 7,
                          "TypeString": 8, "TypeUInt8": 10, "TypeUInt16": 11, "TypeUInt32": 12,
                          "TypeUInt64": 13})


class RecordTest(unittest.TestCase):
    def test_completion_and_progress(self):
        completion = CompletionResultBase(True, False, "stopped")
        self.assertEqual((completion.canceled(), completion.succeeded(), completion.errorMessage()),
                         (True, False, "stopped"))
        completion.setSucceeded(True)
        self.assertTrue(completion.succeeded())
        progress = ProgressArgs(2, 10, 3, "reading")
        progress.setStepBy(4)
        progress.step()
        self.assertEqual((progress.min(), progress.max(), progress.current(), progress.stepBy(),
                          progress.message()), (2, 10, 7, 4, "reading"))
        self.assertIn("current: 7", repr(progress))


class Holder(QObject):
    versionChanged = Signal(KxVersion)
    addressChanged = Signal(PciAddress)

    def __init__(self):
        super().__init__()
        self._version = KxVersion()
        self._address = PciAddress()

    def _get_version(self):
        return self._version

    def _set_version(self, version):
        self._version = version
        self.versionChanged.emit(version)

    def _get_address(self):
        return self._address

    def _set_address(self, address):
        self._address = address
        self.addressChanged.emit(address)

    version = Property(KxVersion, _get_version, _set_version, notify=versionChanged)
    address = Property(PciAddress, _get_address, _set_address, notify=addressChanged)


class PySideTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.application = QCoreApplication.instance() or QCoreApplication([])

    def test_properties_and_signals_carry_the_values(self):
        holder, sent = Holder(), []
        holder.versionChanged.connect(sent.append)
        holder.addressChanged.connect(sent.append)
        self.assertTrue(holder.setProperty("version", KxVersion("1.2.3.RC1")))
        self.assertTrue(holder.setProperty("address", PciAddress(1, 2, 3, 4)))
        self.assertEqual(fields(holder.property("version")), (1, 2, 3, "RC1", "1.2.3.RC1"))
        self.assertEqual(numbers(holder.property("address")), (1, 2, 3, 4))
        self.assertEqual([type(value) for value in sent], [KxVersion, PciAddress])
        self.assertEqual(fields(sent[0]), (1, 2, 3, "RC1", "1.2.3.RC1"))
        self.assertEqual(numbers(sent[1]), (1, 2, 3, 4))

    def run_peer(self, *arguments):
        peer = os.environ.get("KXCOMMON_SETTINGS_PEER")
        if not peer:
            self.skipTest("KXCOMMON_SETTINGS_PEER names no C++ program to read and write settings")
        return subprocess.run([peer, *arguments], check=True, capture_output=True, text=True).stdout

    def test_settings_written_here_read_in_cpp_and_back(self):
        with tempfile.TemporaryDirectory() as folder:
            path = str(pathlib.Path(folder, "versions.ini"))
            settings = QSettings(path, QSettings.Format.IniFormat)
            settings.setValue("version", KxVersion("3.4.5.RC2"))
            settings.sync()
            self.assertEqual(self.run_peer("read", path, "version"), "3.4.5.RC2 3.4.5.RC2\n")
            self.run_peer("write", path, "version", "6.7.8.beta")
            read = QSettings(path, QSettings.Format.IniFormat).value("version")
            self.assertIsInstance(read, KxVersion)
            self.assertEqual(fields(read), (6, 7, 8, "beta", "6.7.8.beta"))


class StubTest(unittest.TestCase):
    # Every name of the module and of its classes has a stub beside the module, and every stub a name.
    def test_stubs_name_what_the_module_holds(self):
        stub = pathlib.Path(KxCommon.__file__).with_name("KxCommon-stubs") / "__init__.pyi"
        tree = ast.parse(stub.read_text(encoding="utf-8"))
        stubbed = {node.name: {item.name if hasattr(item, "name") else item.target.id
                               for item in node.body
                               if isinstance(item, (ast.FunctionDef, ast.ClassDef, ast.AnnAssign))}
                   for node in tree.body if isinstance(node, (ast.ClassDef, ast.FunctionDef))}
        public = {name for name in dir(KxCommon) if not name.startswith("_")} - {"QIntList"}
        self.assertEqual(set(stubbed), public)
        for name in sorted(public):
            held = getattr(KxCommon, name)
            if not isinstance(held, type):
                continue
            with self.subTest(name):
                names = {member for member in vars(held) if not member.startswith("_")
                         and not isinstance(getattr(held, member), int)}
                self.assertEqual({member for member in stubbed[name] if not member.startswith("_")},
                                 names)


if __name__ == "__main__":
    unittest.main()
