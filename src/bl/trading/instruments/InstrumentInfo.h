#pragma once

#include "bl/trading/instruments/Scrip.h"

#include <QList>

/// One fact about an instrument, captioned by the server.
struct InfoSlot {
    QString caption;
    QString value;

    bool operator==(const InfoSlot&) const = default;
};

/// An instrument's reference data, from an answer of "caption$value" fields.
struct InstrumentInfo {
    /// Shares and bonds have security information; everything else has contract information.
    static bool isSecurity(const Scrip& scrip);
    /// Some exchanges list a spot instrument as "SPOT" but keep its contract under "COM".
    static void renameSpot(Scrip& scrip);
    /// Reads the answer to the request for `scrip`.
    static InstrumentInfo read(const QString& answer, const Scrip& scrip);

    /// In the order shown. A fact that the answer stops short of reads "NA", and has no caption.
    QList<InfoSlot> acDetails;
    /// Only MCX and NCDEX derivatives have these.
    QList<InfoSlot> marginDetails;
};
