#pragma once

#include "bl/trading/instruments/Scrip.h"

/// What a symbol lookup was opened with.
struct LookupPurpose {
    /// A `ScripLookup_Activity_` value.
    int iActivity = 0;
    /// A `ScripLookup_Mode_` value.
    int iMode = 0;
    int iSide = 0;
    /// The rows have Buy and Sell buttons.
    bool bOrderEntryVisible = false;
};

/// The `oData` of `SCRIP_ADD`.
struct ScripPick {
    int Activity = 0;
    ScripPtr Scrip;
};
