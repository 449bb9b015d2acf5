#pragma once

#include "bl/trading/marketdata/ChartBar.h"

/// The requests and answers of the broker's chart server.
namespace ChartServer {

struct Query {
    int mappedSegmentId = 0;
    int token = 0;
    bool isHistoric = false;
};

struct Answer {
    enum class Outcome { Bars, NoData, OtherInstrument };

    Outcome outcome = Outcome::NoData;
    /// Two or more, or none.
    ChartBars bars{};
};

/// The chart page on the web server's host.
QString endpoint(const QString& webServerUrl);
/// What is appended to the endpoint.
QString queryText(const Query& query);
Answer readAnswer(QStringView text, const Query& query);

} // namespace ChartServer
