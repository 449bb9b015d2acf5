#pragma once

#include "bl/trading/alerts/ScannerCatalogue.h"
#include "ui/components/Backgrounds.h"

/// One table of the event scanner: its name over a row for each condition.
class EventScannerGroup : public BackgroundRect {
    Q_OBJECT

public:
    /// The rows edit `table` in place, so it must stay where it is for as long as the user can reach them.
    explicit EventScannerGroup(EventScannerTable& table);
};
