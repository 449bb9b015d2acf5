#pragma once

class User;

/// Whether the user has ADX or DFM cash, and so holdings and the exchange master.
bool ifADXDFM(const User& user);
/// Whether the user has a DGCX or GBOT segment, and so neither an index of the screen's own nor an index chart.
bool ifDGCXGBOT(const User& user);
