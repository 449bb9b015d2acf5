/*
 * Runs message requests and lists their answers. A derived panel supplies a sender, which starts
 * the call, and a reader, which turns the answer into rows; the base class shows the busy state,
 * sorts good answers from failures and fills the list. The refreshed panels ask as soon as they
 * are built, while the exchange panel first shows a form and waits for its button.
 */
#include "ui/trading/news/MessagePanels.h"

#include "bl/trading/news/Messages.h"
#include "bl/trading/reports/ReportAnswer.h"
#include "bl/trading/reports/ReportsBL.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/ScreenValues.h"
#include "common/bus/WebAnswer.h"
#include "css/Customization.h"
#include "skins/Skin.h"
#include "ui/components/Button.h"
#include "ui/components/CallDown.h"
#include "ui/components/Label.h"
#include "ui/components/ReportBody.h"
#include "ui/components/TextInput.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/news/MessageList.h"

#include <QBoxLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView defaultHours{"1"};
// Two characters at most, so 99 is the largest number of hours that can be typed.
constexpr int hoursDigits = 2;
constexpr int hoursWidth = 48;

} // namespace

MessagesGCB::MessagesGCB(const char* listName, Reader read, QString noDataMessage)
    : m_column(new QVBoxLayout(body()))
    , m_list(new MessageList(listName))
    , m_read(read)
    , sNoDataMessage(std::move(noDataMessage))
{
    // Made in the body because m_report is declared before m_list: in the initialiser list it
    // would be built first, from a pointer not yet set.
    m_report = new ReportBody(m_list);
    m_column->setContentsMargins({});
    m_column->setSpacing(0);
    m_column->addWidget(m_report, 1);
}

void MessagesGCB::request(const Sender& send)
{
    m_report->showBusy();
    send(ZunoCB::getInstance()->session, {this, &MessagesGCB::successCallBack}, {this, &MessagesGCB::failCallBack});
}

// Tells codes from content before the reader sees the answer. Each branch ends with a message or
// the content in the report body, which replaces the busy state that request() set.
void MessagesGCB::successCallBack(const QString& answer)
{
    const int code = Utilities::toInt(answer);
    if (code == C_V_SESSION_EXPIRE) {
        m_report->showMessage({});
        ZunoCB::getInstance()->sessionExpired();
    } else if (code == C_V_WEBSERVER_EXCEPTION) {
        // The panel leaves its busy state before the shell deals with the error.
        failCallBack();
        ZunoCB::getInstance()->handleHTTPException(code);
    } else if (answer.isEmpty() || WebAnswer::isBareCode(answer) || ReportAnswer::isStrayText(answer)) {
        failCallBack();
    } else {
        m_list->setRows(m_read(answer));
        m_report->showContent();
    }
}

void MessagesGCB::failCallBack()
{
    m_report->showMessage(sNoDataMessage);
}

RefreshedMessagesG::RefreshedMessagesG(const char* listName, Reader read, Sender send)
    : MessagesGCB(listName, read, MessageList::refreshAdvice)
    , m_send(std::move(send))
{
    addIcon(Img_refresh, u"Refresh"_s, [this] { btnRefresh_clickHandler(); });
    // The first request can start here because m_send and the base class are already set up.
    btnRefresh_clickHandler();
}

MessagesOrderMsgG::MessagesOrderMsgG()
    : RefreshedMessagesG("lstOrdMsg", Messages::orderRows, ReportsBL::getOrderMessage)
{
}

MessagesBrokerMsgG::MessagesBrokerMsgG()
    : RefreshedMessagesG("lstBrokerMsg", Messages::brokerRows, ReportsBL::getBrokerMessage)
{
}

MessagesExchangeMsgG::MessagesExchangeMsgG()
    : MessagesGCB("lstExchangeMsg", Messages::exchangeRows, u"No data found. Kindly Try again"_s)
    , ddlExch(new CallDown)
    , txtHours(new TextInput)
{
    // The base class has already added the report, so index 0 puts the form above it.
    m_column->insertLayout(0, createForm());
    m_report->showMessage(u"Kindly select desired options."_s);
    ddlExch->setDataProvider(Messages::exchangeList(ZunoCB::getInstance()->session.user->iExchangeAllowed));
}

QLayout* MessagesExchangeMsgG::createForm()
{
    ddlExch->setObjectName("ddlExch");
    ddlExch->setAccessibleName(u"Exchange"_s);
    txtHours->setObjectName("txtHours");
    txtHours->setAccessibleName(u"Hours"_s);
    txtHours->setRestrict(TextInputRestrictNumeric);
    txtHours->setMaxChars(hoursDigits);
    txtHours->setText(defaultHours);
    txtHours->setFixedWidth(hoursWidth);
    auto* btnRetriveExMessages = new Button(u"Retrieve"_s, Button::Kind::Primary);
    connect(btnRetriveExMessages, &Button::clicked, this, &MessagesExchangeMsgG::btnRetrieveExMessages_clickHandler);
    // Return in the hours field goes through the button, so both ways of asking share one handler.
    connect(txtHours, &TextInput::returnPressed, btnRetriveExMessages, &Button::click);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(QMargins() + Metrics::gap);
    row->setSpacing(Metrics::gap);
    row->addWidget(ddlExch, 1);
    row->addSpacing(Metrics::gap);
    row->addWidget(new Label(u"Hours"_s, u"fs13"_s));
    row->addWidget(txtHours);
    row->addWidget(btnRetriveExMessages);
    return row;
}

void MessagesExchangeMsgG::btnRetrieveExMessages_clickHandler()
{
    const int segment = Messages::mappedSegmentId(ddlExch->text());
    const QString typed = txtHours->text().trimmed();
    // A field left blank or holding only spaces asks for 1 hour; "12" is passed on as typed.
    const QString hours = typed.isEmpty() ? defaultHours : typed;
    // Segment and hours are captured by reference, which relies on request() running the sender
    // before it returns. A sender kept for later would have to copy them.
    request([&](Session& session, const SuccessCallback& onAnswer, const FailureCallback& onFailure) {
        // The server call must get the pair from m_latest; handing it onAnswer directly would
        // bypass the check for late answers.
        const auto reply = m_latest.start(onAnswer, onFailure);
        ReportsBL::getExchangeMessage(session, segment, hours, reply.onSuccess, reply.onFailure);
    });
}
