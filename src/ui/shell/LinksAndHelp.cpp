/*
 * Keeps the list of web links for the menu and opens the broker's help page. Links come from the
 * local store at the start, from the defaults while a download runs, and from the broker once its
 * answer has been read. Only a list that could be read is stored, so a failed download leaves the
 * earlier stored list for the next start.
 */
#include "ui/shell/LinksAndHelp.h"

#include "bl/trading/reports/ReportsBL.h"
#include "bl/user/Session.h"
#include "common/Delimiters.h"
#include "common/LocalStore.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/bus/WebAnswer.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr auto linksKey = "aLinks"_L1;
constexpr auto textKey = "text"_L1;
constexpr auto urlKey = "URL"_L1;

QList<Link> defaultLinks()
{
    return {
        {u"NSE"_s, u"https://www.nseindia.com/"_s},
        {u"BSE"_s, u"https://www.bseindia.com/"_s},
        {u"SEBI"_s, u"https://www.sebi.gov.in/"_s},
    };
}

// No stored array gives nothing, and so the defaults, whereas a stored empty array is a valid list
// without links.
std::optional<QList<Link>> storedLinks()
{
    const QJsonValue stored = LocalStore::read(LINKS_VALUES_RMS).value(linksKey);
    if (!stored.isArray())
        return std::nullopt;

    QList<Link> links;
    for (const QJsonValue record : stored.toArray()) {
        if (record.isObject())
            links.append({record[textKey].toString(), record[urlKey].toString()});
    }
    return links;
}

void storeLinks(const QList<Link>& links)
{
    QJsonArray records;
    for (const Link& link : links)
        records.append(QJsonObject{{textKey, link.text}, {urlKey, link.URL}});
    LocalStore::write(LINKS_VALUES_RMS, {{linksKey, records}});
}

/// Each link is "name$address|". Nothing when the answer is no list.
std::optional<QList<Link>> readLinks(const QString& answer)
{
    if (answer.size() <= 3 || !answer.contains(C_S_RECORD_DELIMITER)
        || Utilities::toInt(answer) == C_V_WEBSERVER_EXCEPTION)
        return std::nullopt;

    // The closing delimiter leaves an empty last piece, which is dropped: "A$x|B$y|" splits into
    // "A$x", "B$y" and "".
    QStringList pieces = answer.split(C_S_FIELD_DELIMITER);
    pieces.removeLast();
    QList<Link> links;
    for (const QString& piece : std::as_const(pieces)) {
        // Cuts at the first delimiter only, so an address may contain it again. A piece without
        // one is skipped.
        if (const auto cut = piece.indexOf(C_S_RECORD_DELIMITER); cut >= 0)
            links.append({piece.first(cut), piece.sliced(cut + 1)});
    }
    return links;
}

} // namespace

LinksAndHelp::LinksAndHelp(Session& session)
    : m_session(session)
    , m_links(storedLinks().value_or(defaultLinks()))
{
}

void LinksAndHelp::downloadLinks()
{
    m_links = defaultLinks();
    ReportsBL::getLinksValues(m_session, {this, &LinksAndHelp::successGetLinkValues},
                              {this, &LinksAndHelp::failGetLinkValues});
}

void LinksAndHelp::successGetLinkValues(const QString& answer)
{
    // Checked before the list is read, since an expired session must reach the host and not pass
    // for a failed download. The default links set by downloadLinks stay in place.
    if (Utilities::toInt(answer) == C_V_SESSION_EXPIRE) {
        m_session.host.sessionExpired();
    } else if (const auto links = readLinks(answer)) {
        m_links = *links;
        storeLinks(m_links);
    } else {
        failGetLinkValues();
    }
}

void LinksAndHelp::failGetLinkValues()
{
    m_links = defaultLinks();
}

void LinksAndHelp::displayHelp()
{
    ReportsBL::getHelpFileURLT(m_session, {this, &LinksAndHelp::successHelpURL}, {this, &LinksAndHelp::failHelpURL});
}

void LinksAndHelp::successHelpURL(const QString& answer)
{
    const WebAnswer::Kind kind = WebAnswer::classify(answer);
    if (kind == WebAnswer::Kind::Empty) {
        m_session.host.displayPopup(u"Help file URL not set."_s, ALERTYPE_INFO);
    } else if (kind == WebAnswer::Kind::HttpStatus) {
        // Shows the general message, as an HTTP status carries no path to open.
        failHelpURL();
    } else if (!WebAnswer::reportFailure(answer)) {
        // The path is relative to the folder of the settings page.
        const auto page = C_S_BROKER_URL.indexOf("BrokerSettings.aspx"_L1, 0, Qt::CaseInsensitive);
        // Keeps the part before the page name and adds the answer: "x/BrokerSettings.aspx" and
        // "help.htm" give "x/help.htm". A position of -1 means that the page name is missing, and
        // 0 that no folder precedes it; both count as a failure, as does an address that cannot be
        // opened.
        if (page <= 0 || !m_session.host.openAddress(C_S_BROKER_URL.first(page) + answer))
            failHelpURL();
    }
}

void LinksAndHelp::failHelpURL()
{
    m_session.host.displayPopup(u"Failed to fetch Help file URL."_s, ALERTYPE_INFO);
}
