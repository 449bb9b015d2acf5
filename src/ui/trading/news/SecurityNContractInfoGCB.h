#pragma once

#include "bl/trading/instruments/InstrumentInfo.h"
#include "common/bus/LatestRequest.h"
#include "ui/trading/marketwatch/HostedPanel.h"

struct CustomEvent;

/// Asks the web server for the reference data of the instrument that the user looks up. Nothing is kept.
class SecurityNContractInfoGCB : public HostedPanel {
    Q_OBJECT

public:
    void btnSearch_clickHandler();

protected:
    using HostedPanel::HostedPanel;

    /// Shows a text, or nothing at all, in place of the details.
    virtual void showNoData(const QString& text) = 0;
    virtual void showDetails(const Scrip& scrip, const InstrumentInfo& info) = 0;

    /// What an empty answer shows: the invitation, until the server has once had something to say.
    QString m_noDataText = QStringLiteral("Click Lookup button and select Scrip");

private:
    void onAddScrip(CustomEvent& event);
    void successCallBack(const QString& answer);
    void failCallBack();

    ScripPtr oScrip;
    LatestRequest m_latest;
};
