#pragma once

#include <QList>
#include <QMap>
#include <QString>

class Session;
struct Market;

/// Segment id to slot to market. A slot that the last status text did not report is not there.
using MarketStatusTable = QMap<int, QMap<int, Market>>;

/// One line of the market status panel.
struct MarketStatusRow {
    QString segment;
    QString marketType;
    QString status;

    bool operator==(const MarketStatusRow&) const = default;
};

/// One trading session of one segment: the normal market, after-market orders, a pre-open session and so on.
struct Market {
    static constexpr QLatin1StringView postClosingText{"Post Closing"};

    int segmentId = 0;
    QString sMarketType;
    int iFlag = 0;

    /// "Open", "Close", "Post Closing", "Pre-Open", "Pre-Open-Ended" or "Unavailable".
    QString GetMarketStatus() const;

    /// Replaces the sessions of every allowed segment that the text names, rebuilds the rows and raises
    /// `MARKET_STATUS_CHANGE`.
    static void setMarketStatusData(Session& session, QStringView text);
    /// Asks the web server for a status text; in Streaming mode they come unasked.
    static void getMarketStatusServer(Session& session);

    /// "AMO" while after-market orders are taken, else "Open", even when the market is closed.
    static QString getMarketStatus(const MarketStatusTable& table, int segmentId);
    /// "Open" during the special pre-open session; otherwise "Close" or empty.
    static QString getSPMarketStatus(const MarketStatusTable& table, int segmentId);
    /// "Open" during the periodic call auction; otherwise "Close" or empty.
    static QString getPCAMarketStatus(const MarketStatusTable& table, int segmentId);
    /// "Open" while the normal market is in pre-open; otherwise "Close" or empty.
    static QString getP0MarketStatus(const MarketStatusTable& table, int segmentId);
};

/// For each segment in ascending id: its main row, then its special pre-open row and its call auction row, if any.
QList<MarketStatusRow> marketStatusRows(const MarketStatusTable& table);
