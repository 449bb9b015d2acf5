/*
 * Invents news about the market's cash shares, keeps it in a list and serves it as a table and as
 * single stories. The constructor gathers the shares first, because the stories are dealt out over
 * them, and then fills the list oldest first. Later stories are appended and also sent to the
 * broadcast sockets. A story's place in the list is its id in the links, so stories must not be
 * removed or reordered.
 */
#include "standin/NewsDesk.h"

using namespace Qt::StringLiterals;

namespace standin {

namespace {

constexpr std::array headlines{
    "%1 reports higher quarterly sales",
    "Board of %1 to consider an interim dividend",
    "%1 wins a three-year supply contract, its largest so far, and raises its outlook for the second half",
    "%1 names a new finance chief",
    "%1 opens a second plant",
    "Credit rating of %1 affirmed",
    "%1 sets the date of its annual meeting",
};

} // namespace

NewsDesk::NewsDesk(Server& server, const Market& market)
    : m_server(server)
{
    for (const Instrument& listed : market.instruments()) {
        // The pointers lead into the market's own list, so the market must outlive this desk.
        if (listed.segment == NseCash && !listed.isIndex())
            m_shares << &listed;
    }
    // Gives each share as many stories as there are headlines, ten minutes apart: two shares get
    // 14, dated from 140 down to 10 minutes ago.
    for (qint64 age = m_shares.size() * std::ssize(headlines); age > 0; --age) {
        m_stories << inventStory();
        m_stories.last().time = m_stories.last().time.addSecs(-600 * age);
    }

    server.serve("NewsHistoryData.aspx", [this](const Request& request) { request.answer(table(request)); });
    server.serve("NewsHistory.aspx",
                 [](const Request& request) { request.answer(u"A broker would have its news history here."_s); });
    server.serve("Story.aspx", [this](const Request& request) {
        request.answer(m_stories.value(request.number("Id"), {nullptr, u"No such story."_s, {}}).headline);
    });
}

void NewsDesk::publish(const Instrument& share, const QString& headline, Urgency urgency)
{
    // Read once, so that the stored story and the message carry the same time.
    const QDateTime published = m_server.now();
    m_stories.append({&share, headline, published});
    const Fields notice{
        {1, 1},      // vendor
        {422, "11"}, // tag 426 lists ISINs
        {424, 1},    // category
        {426, share.isin},
        {427, "Y"},
        {429, headline},
        {431, urgency == Urgency::Hot ? "H" : "N"},
        {432, 0}, // no message box
    };
    for (SocketLink* socket : m_server.sockets(Channel::Broadcast)) {
        if (socket->isLoggedIn())
            socket->send(message(301, notice, published.time()));
    }
}

void NewsDesk::publishNext()
{
    const Story story = inventStory();
    // The size is read before the story is added, so it equals the new story's id: 15, 19 and so
    // on are hot.
    publish(*story.share, story.headline, m_stories.size() % 4 == 3 ? Urgency::Hot : Urgency::Normal);
}

NewsDesk::Story NewsDesk::inventStory() const
{
    // Stories go round the shares, and each round shifts the headlines by one. With two shares,
    // story 3 has turn 1 and round 1 and takes headline 2. The share count is a divisor, so there
    // must be at least one share.
    const qsizetype turn = m_stories.size() % m_shares.size();
    const qsizetype round = m_stories.size() / m_shares.size();
    const QLatin1StringView pattern(headlines[std::size_t(turn + round) % headlines.size()]);
    return {m_shares[turn], pattern.arg(m_shares[turn]->name), m_server.now()};
}

QString NewsDesk::table(const Request& request) const
{
    const auto isWanted = [&](const Instrument& share) {
        return request.value("Tkn").isEmpty() || request.value("ISIN") == share.isin
               || request.number("AssTkn") == share.token;
    };
    QStringList rows{u"News Datetime|^|Source|^|Headline|^|Link"_s};
    // The heading counts as a row, hence `<=`: for 2 records the loop stops at three rows.
    for (qsizetype id = m_stories.size() - 1; id >= 0 && rows.size() <= request.number("Records"); --id) {
        const Story& story = m_stories[id];
        if (isWanted(*story.share))
            rows << QStringList{story.time.toString(u"dd MMM yyyy hh:mm"_s), u"Market Desk"_s, story.headline,
                                m_server.url(u"News/Story.aspx?Id=%1"_s.arg(id))}
                        .join(u"|^|"_s);
    }
    return rows.join(u"|~|"_s);
}

} // namespace standin
