#pragma once

#include "ui/trading/marketwatch/Holders.h"

class MarketWatch;
class QWidget;

/// Brings a panel into sight, by whatever page, face or tab it takes. Null when the user has no such panel.
HostedPanel* revealPanel(MarketWatch& screen, Holder holder);
/// Brings the watch list into sight, and gives its pane.
QWidget* revealWatchList(MarketWatch& screen);
