#pragma once

#include "common/Link.h"

#include <QList>
#include <QObject>

class Session;

/// The broker's web pages that the menu leads to: its list of links, which outlives logouts and restarts, and its help.
class LinksAndHelp : public QObject {
public:
    /// Starts with the stored links, or else the default ones.
    explicit LinksAndHelp(Session& session);

    const QList<Link>& aLinks() const { return m_links; }
    /// Goes back to the default links until the broker's have arrived.
    void downloadLinks();
    /// Asks where the help page is, and opens it in the browser.
    void displayHelp();

private:
    void successGetLinkValues(const QString& answer);
    void failGetLinkValues();
    void successHelpURL(const QString& answer);
    void failHelpURL();

    Session& m_session;
    QList<Link> m_links;
};
