// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// Non-const versions compare and read through the exported members, not the const overloads.
#include <KxCommon/kxversion.h>

using KxCommon::KxVersion;

bool compareNonConst(KxVersion &a, KxVersion &b)
{
    return (a == b) || (a != b) || (a < b) || (a <= b) || (a > b) || (a >= b);
}

QString readNonConst(KxVersion &version)
{
    return version.toString() + version.getSemVerString()
            + QString::number(version.majorRevision() + version.minorRevision());
}
