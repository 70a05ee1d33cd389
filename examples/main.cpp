// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// A component of the suite that reports progress, returns a read result and checks a version.
#include <KxCommon/kxreadresult.h>
#include <KxCommon/kxstatusresult.h>
#include <KxCommon/kxversion.h>
#include <KxCommon/pciaddress.h>

#include <QtCore/qtextstream.h>

using namespace KxCommon;

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// What a reading component hands back: the value, or the value plus a failed status.
KxReadResult16 readVendorId(bool deviceAnswers)
{
    KxReadResult16 result(deviceAnswers ? 0x8086 : 0xffff);
    if (!deviceAnswers) {
        result.setError(true);
        result.setErrorType(KxStatusResult::TimeoutError);
        result.setErrorMessage(QStringLiteral("device did not answer"));
    }
    return result;
}

// Generic code knows nothing of the typed classes.
void describe(const KxReadResult &result)
{
    if (result.isError()) {
        out() << "  failed (" << int(result.errorType()) << "): " << result.errorMessage() << '\n';
        return;
    }
    out() << "  value type " << int(result.valueType()) << ", holds "
          << result.variantValue().metaType().name() << ' ' << result.variantValue().toString()
          << '\n';
}

} // namespace

int main()
{
    ProgressArgs progress(0, 3, 0, QStringLiteral("scanning"));
    KxStatusResult status;
    out() << "status: error " << status.isError() << ", type " << int(status.errorType()) << '\n';

    out() << "read 0000:00:02.0\n";
    const KxReadResult16 vendor = readVendorId(true);
    describe(vendor);
    out() << "  vendor id 0x" << Qt::hex << vendor.value() << Qt::dec << '\n';
    progress.step();

    out() << "read 0000:00:03.0\n";
    describe(readVendorId(false));
    progress.step();

    const KxReadResultPciAddress where(PciAddress(0, 0, 2, 0));
    out() << "address travels as " << where.variantValue().typeName() << '\n';
    progress.step();

    KxVersion installed(QStringLiteral("1.2.3.RC1"));
    KxVersion required(QStringLiteral("1.2.0"));
    out() << "version " << installed.toString()
          << (installed >= required ? " meets " : " is below ") << required.toString()
          << " (library revision " << KxVersion::GitRevision() << ")\n";

    out() << progress.message() << ": " << progress.current() << " of " << progress.max() << '\n';
    return progress.current() == progress.max() && !vendor.isError() ? 0 : 1;
}
