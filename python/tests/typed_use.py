# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# A script that uses every class of the module KxCommon, for mypy --strict to check against the
# module's stubs; it is never run.

from PySide6.QtCore import QByteArray

from KxCommon import (CompletionResultBase, KxReadResult, KxReadResult8, KxReadResult16,
                      KxReadResult32, KxReadResult64, KxReadResultByteArray,
                      KxReadResultPciAddress, KxReadResultString, KxStatusResult, KxVersion,
                      PciAddress, ProgressArgs, qHash)


def newest(texts: list[str]) -> KxVersion:
    versions: set[KxVersion] = {KxVersion(text) for text in texts if KxVersion.isValidVersionString(text)}
    ordered: list[KxVersion] = sorted(versions)
    return ordered[-1] if ordered and ordered[-1] >= KxVersion("1.0") else KxVersion()


def describe(version: KxVersion) -> str:
    parts: tuple[int, int, int, str] = (version.majorRevision(), version.minorRevision(),
                                         version.build(), version.revision())
    return f"{parts} {version.toString()} {version.getSemVerString()} {qHash(version)} {KxVersion.GitRevision()}"


def addresses() -> list[PciAddress]:
    found = [PciAddress(0, 3, 0, 1), PciAddress()]
    found[1].set(1, 2, 3, 4)
    return sorted(found) if found[0] != found[1] else found


def results(address: PciAddress) -> list[KxReadResult]:
    number: int = KxReadResult64(2**64 - 1).value() + KxReadResult8(1).value() \
        + KxReadResult16(2).value() + KxReadResult32(3).value()
    data: QByteArray = KxReadResultByteArray(b"\x01").value()
    text: str = KxReadResultString("x").value()
    held: PciAddress = KxReadResultPciAddress(address).value()
    plain = KxReadResult(number, KxReadResult.ResultType.TypeUInt64)
    plain.setVariantValue(data)
    plain.setErrorType(KxStatusResult.ErrorType.IoError)
    failed: bool = plain.isError() and plain.errorType() is KxStatusResult.ErrorType.IoError
    plain.setErrorMessage(f"{text} {held.bus()} {failed} {plain.valueType().name}")
    return [plain, KxReadResultString(plain.errorMessage())]


def records() -> tuple[CompletionResultBase, ProgressArgs]:
    progress = ProgressArgs(0, 10, 0, "reading")
    progress.step()
    completion = CompletionResultBase(False, progress.current() == progress.stepBy(), progress.message())
    return completion, progress
