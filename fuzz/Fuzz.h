#pragma once

#include <QByteArray>

/// Each target defines this, and is called with one input after another.
void fuzz(QByteArrayView input);

/// Reports the input as a finding unless a property holds.
inline void require(bool holds, const char* property)
{
    if (!holds)
        qFatal("Does not hold: %s", property);
}

// NOLINTNEXTLINE(misc-definitions-in-headers): a target is a single source file.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    fuzz(QByteArrayView(data, qsizetype(size)));
    return 0;
}
