// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// Two non-const versions compare through the exported operators, not the const overloads.
#include <KxCommon/kxversion.h>

using KxCommon::KxVersion;

bool compareNonConst(KxVersion &a, KxVersion &b)
{
    return (a == b) || (a != b) || (a < b) || (a <= b) || (a > b) || (a >= b);
}
