#pragma once

#include "bl/trading/instruments/Scrip.h"
#include "bl/trading/marketdata/B5Object.h"
#include "common/ScreenValues.h"

#include <QString>

#include <memory>
#include <optional>

/// The live quote of one instrument, as display texts: a row of the watch list, or the quote on a ticket.
struct MWRObject {
    /// Has no instrument and no texts.
    MWRObject() = default;
    /// Has no texts yet. The news mark is the broker's default colour, or empty for a user without news.
    MWRObject(ScripPtr scrip, bool newsAllowed);

    /// Shows zero, with the instrument's decimals, until the first quote comes.
    void showZeros();
    /// Takes the fields of one record of a touchline or depth message, which must be this instrument's.
    void applyQuote(QStringView record);

    ScripPtr oScrip;

    QString sLTP;
    QString sLTQ;
    QString sNetChg;
    /// The last move of the price as shown: 1 up, -1 down, 0 none.
    int iChange = 0;
    QString sOpen;
    QString sHigh;
    QString sLow;
    QString sClose;
    QString sBuyQty;
    QString sBuyPrice;
    QString sSellQty;
    QString sSellPrice;
    /// The average traded price.
    QString sATP;
    QString sVolume;
    QString sLifeTimeHigh;
    QString sLifeTimeLow;

    /// The last depth that the best-five panel received while this row was selected.
    std::optional<B5Object> oB5Obj;

    // The controls of edit mode.
    bool bReorderScripsVisible = false;
    bool bDeleteScripVisible = false;

    /// A colour name; empty when news is off.
    QString sNewsCondition;
    int sAlertCondition = Constants::C_S_ALERT_NULL;
};

/// The panels of the selected instrument hold on to its row, even after another list is loaded.
using MWRObjectPtr = std::shared_ptr<MWRObject>;
