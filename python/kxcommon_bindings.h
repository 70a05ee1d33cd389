// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// What the Python module KxCommon wraps: the library's public headers, and two conveniences of
// Python's own that a C++ caller does not need. Read by shiboken6, compiled into the module only.
#ifndef KXCOMMON_BINDINGS_H
#define KXCOMMON_BINDINGS_H

#include <KxCommon/kxreadresult.h>
#include <KxCommon/kxstatusresult.h>
#include <KxCommon/kxversion.h>
#include <KxCommon/pciaddress.h>

#include <QtCore/qdebug.h>

namespace KxCommon {
// Python's != of a class with == but no != of its own compares identities, not values.
inline bool operator!=(const PciAddress &a, const PciAddress &b)
{
    return !(a == b);
}

// The text of repr(): the four numbers, as the other types' QDebug output names its fields.
inline QDebug operator<<(QDebug debug, const PciAddress &address)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "PciAddress(segment: " << address.segment() << ", bus: " << address.bus()
                    << ", device: " << address.device() << ", function: " << address.function()
                    << ')';
    return debug;
}
} // namespace KxCommon

#endif // KXCOMMON_BINDINGS_H
