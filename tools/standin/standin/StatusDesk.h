#pragma once

#include "standin/Market.h"
#include "standin/Server.h"

#include <QMap>

namespace standin {

/// The state of one of a segment's trading sessions.
struct MarketState {
    enum Type { Normal = 1, Extended = 2, AfterMarket = 7, SpecialPreOpen = 10, Matching = 12, Continuous = 13 };
    enum Flag { PreOpen = 0, Open = 1, Closed = 2, PreOpenEnded = 3, PostClosing = 4 };

    Type type = Normal;
    Flag flag = Open;
    /// 200 or 202 make a special pre-open or a matching session that of the periodic call auction.
    int auction = 0;
};

/// Tells which markets are open. At first every normal market is.
class StatusDesk final {
public:
    StatusDesk(Server& server, const Market& market);
    Q_DISABLE_COPY_MOVE(StatusDesk)

    /// Replaces a segment's sessions and tells every interactive socket that is logged in.
    void set(int segment, const QList<MarketState>& states);
    /// The status text of all segments.
    QString text() const;

private:
    Server& m_server;
    QMap<int, QString> m_texts;
};

} // namespace standin
