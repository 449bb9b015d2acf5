#pragma once

#include "bl/trading/instruments/Scrip.h"
#include "bl/trading/marketdata/ChartServer.h"
#include "common/Bindable.h"
#include "common/Prices.h"
#include "common/bus/DataManager.h"
#include "common/bus/LatestRequest.h"

class Session;

/// The price history of one instrument: loaded from the chart server and, within the day, carried on by its quotes.
class ChartsGCB : public QObject, public ResponseListener {
    Q_OBJECT

public:
    /// A chart of a watch-list row starts the quotes that it needs; an index chart takes what comes.
    enum class Subject { Scrip, Index };

    /// The values of a touched bar.
    struct DataTip {
        bool operator==(const DataTip&) const = default;

        QString sDate;
        QString sOpen;
        QString sHigh;
        QString sLow;
        QString sClose;
    };

    ChartsGCB(Session& session, Subject subject);

    /// Loads this instrument. With none, the chart is empty.
    void setChartScrip(ScripPtr scrip);
    const ScripPtr& chartScrip() const { return oScrip; }
    /// Loads again, in the intraday period only.
    void Refresh();
    void SwitchChartPeriod();
    void SwitchChartType();
    void processMessage(const QString& message) override;

    const ChartBars& chartData() const { return m_bars; }
    const DecimalDetails& oDecimalDetails() const { return m_decimals; }

    /// "9:5"
    static QString dateLabelFunctionTime(qint64 time);
    /// "J/9"
    static QString dateLabelFunctionMonth(qint64 time);
    QString yAxisLabelFunction(qint64 price) const;
    /// Fills `dataTip`.
    void dataTipFunction(const ChartBar& bar);

    Bindable<bool> isHistoric;
    Bindable<bool> isOHLCChart;
    Bindable<bool> isBusy;
    Bindable<bool> isRefreshVisible;
    Bindable<bool> isChartVisble;
    /// `sErrorMessage` takes the place of the bars.
    Bindable<bool> isNoData{true};
    Bindable<QString> sErrorMessage;
    Bindable<std::optional<DataTip>> dataTip;

signals:
    /// The bars were cleared or loaded.
    void barsReplaced();
    /// A trade has changed the last bar or added one. Comes with every quote.
    void barsExtended();

private:
    void GetData();
    ChartServer::Query query() const;
    void onAnswer(const QString& text);
    void endLoadWith(const QString& message);
    void endLoad();

    Session& m_session;
    Subject m_subject;
    LatestRequest m_load;
    ScripPtr oScrip;
    DecimalDetails m_decimals;
    ChartBars m_bars;
};
