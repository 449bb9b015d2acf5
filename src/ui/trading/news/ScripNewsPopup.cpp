/*
 * Builds a pop-up titled with the instrument's description and sends its single news request at
 * once, from the constructor.
 */
#include "ui/trading/news/ScripNewsPopup.h"

#include "bl/trading/instruments/Scrip.h"
#include "ui/components/ReportBody.h"
#include "ui/trading/news/NewsList.h"

ScripNewsPopup::ScripNewsPopup(const Scrip& scrip, const User& user)
    : PopUpPanel(scrip.description())
{
    constexpr QSize size{560, 380};
    setPreferredSize(size);
    addCloseControl();
    auto* news = new NewsList(ReportBody::noDataText);
    body()->addWidget(news, 1);
    news->request(NewsQuery::about(scrip, user));
}
