/*
 * Keeps one ready-made report per segment, which `set` writes and request -13 reads. The same
 * report goes out unasked to logged-in sockets when it changes, so both ways tell the same.
 */
#include "standin/StatusDesk.h"

using namespace Qt::StringLiterals;

namespace standin {

StatusDesk::StatusDesk(Server& server, const Market& market)
    : m_server(server)
{
    for (const Instrument& listed : market.instruments()) {
        // Many instruments share a segment, so only the first of each sets it up.
        if (!listed.isIndex() && !m_texts.contains(listed.segment))
            set(listed.segment,
                {{MarketState::Normal, MarketState::Open}, {MarketState::AfterMarket, MarketState::Closed}});
    }
    server.serve(-13, [this](const Request& request) { request.answer(text()); });
}

void StatusDesk::set(int segment, const QList<MarketState>& states)
{
    QString report = u"1=%1|"_s.arg(segment);
    for (const MarketState& state : states) {
        Fields record{{38, int(state.type)}, {85, int(state.flag)}};
        if (state.auction != 0)
            record.add(453, state.auction);
        report += record.joined(u'$') + u'|';
    }
    // Stored before it is sent, so that a request for the status finds the new state.
    m_texts[segment] = report;
    for (SocketLink* socket : m_server.sockets(Channel::Interactive)) {
        if (socket->isLoggedIn())
            socket->send(withHeader(110, report, m_server.now().time()));
    }
}

QString StatusDesk::text() const
{
    // Each report ends with a bar, so they join without a separator, in rising order of segment.
    return m_texts.values().join(QString());
}

} // namespace standin
