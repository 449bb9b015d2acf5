/*
 * Fills the News tab with the latest items when it is built, when it is chosen and on refresh.
 */
#include "ui/trading/news/NewsMsgG.h"

#include "css/Customization.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/news/MessageList.h"
#include "ui/trading/news/NewsList.h"

using namespace Constants;
using namespace Qt::StringLiterals;

NewsMsgG::NewsMsgG()
    : m_news(setContent(new NewsList(MessageList::refreshAdvice)))
{
    addIcon(Img_refresh, u"Refresh"_s, [this] { btnRefresh_clickHandler(); });
    btnRefresh_clickHandler();
}

void NewsMsgG::btnRefresh_clickHandler()
{
    // Without a user there is no query to build, so nothing is asked.
    if (const User* user = ZunoCB::getInstance()->session.user.get())
        m_news->request(NewsQuery::latest(*user));
}
