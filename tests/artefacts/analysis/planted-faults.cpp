// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// Faults each analyser must report: its check fails on this file, or it reports nothing at all.

struct Reading
{
    unsigned int value;
    bool valid;
};

unsigned int uninitialisedRead(bool haveDevice)
{
    unsigned int value;
    if (haveDevice)
        value = 1;
    return value;
}

unsigned int nullDereference(const Reading *reading)
{
    if (reading == nullptr && reading->valid)
        return 0;
    return reading ? reading->value : 0;
}
