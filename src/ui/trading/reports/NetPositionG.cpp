#include "ui/trading/reports/NetPositionG.h"

#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/reports/ReportsBL.h"
#include "bl/trading/requests/RequestTexts.h"
#include "bl/user/Session.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/OrderVocabulary.h"
#include "common/Tags.h"
#include "common/bus/Parser.h"
#include "ui/components/Button.h"
#include "ui/components/CallDown.h"
#include "ui/renderers/NetPositionRenderer.h"
#include "ui/renderers/PositionActions.h"

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

PickList productGroups()
{
    return {
        {C_S_PRODUCTTYPE_MARGIN_VALUE, u"%1 / %2"_s.arg(C_S_PRODUCTTYPE_MARGIN_TEXT, C_S_PRODUCTTYPE_INTRADAY_TEXT)},
        {C_S_PRODUCTTYPE_DELIVERY_VALUE,
         u"%1 / %2"_s.arg(C_S_PRODUCTTYPE_DELIVERY_TEXT, C_S_PRODUCTTYPE_CARRYFORWARD_TEXT)},
        {C_S_PRODUCTTYPE_MTF_VALUE, C_S_PRODUCTTYPE_MTF_TEXT},
        {C_S_PRODUCTTYPE_PTST_VALUE, C_S_PRODUCTTYPE_PTST_TEXT},
        {C_S_PRODUCTTYPE_MP_VALUE, C_S_PRODUCTTYPE_MP_TEXT},
    };
}

} // namespace

NetPositionG::NetPositionG()
    : ReportPanel(u"Positions"_s)
    , ddlPositionType(addControl(new CallDown))
    , ddlProductrType(addControl(new CallDown))
    , lstNetPosition(new DrawerList(new NetPositionRenderer(acNetPositionRes, m_marks)))
{
    ddlPositionType->setObjectName("ddlPositionType");
    ddlPositionType->setDataProvider({{u"0"_s, u"Daily"_s}, {u"1"_s, u"Expiry"_s}});
    ddlProductrType->setObjectName("ddlProductrType");
    ddlProductrType->setDataProvider(productGroups());
    // Submit must not move under a finger when another choice changes the width of a caption.
    ddlPositionType->setSteadyWidth(true);
    ddlProductrType->setSteadyWidth(true);
    // Where the header is short, only the product groups, the longest captions, give way.
    keepTitleWhole();
    ddlPositionType->setMinimumWidth(ddlPositionType->sizeHint().width());
    connect(addControl(new Button(u"Submit"_s)), &Button::clicked, this, &NetPositionG::SubmitNetPositionRequest);

    lstNetPosition->setObjectName("lstNetPosition");
    connect(lstNetPosition->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList selected = lstNetPosition->selectionModel()->selectedIndexes();
        if (selected.isEmpty())
            lstNetPosition->closeDrawer();
        else
            offerActions(selected.first().row());
    });
    setReport(lstNetPosition);
    report().showMessage(u"Select desired options."_s);

    connect(&session().requests, &RequestKeeper::requestsChanged, this, &NetPositionG::showMarks);
    connect(&session().requests, &RequestKeeper::requestEnded, this, &NetPositionG::askAgainAfter);

    for (const int code : {C_V_MSGCODES_TRADE_RESPONSE, C_V_MSGCODES_POSITION_CONVERSION_ACK,
                           C_V_MSGCODES_POSITION_CONVERSION_RESPONSE, C_V_POSITIONS_UNSETTLED})
        DataManager::subscribe(this, code);
}

void NetPositionG::SubmitNetPositionRequest()
{
    const auto reply = startRequest({this, &NetPositionG::showPositions});
    m_askedType = toInt(ddlPositionType->selectedData());
    ReportsBL::getNetPosition(session(), m_askedType, ddlProductrType->selectedData(), reply.onSuccess,
                              reply.onFailure);
}

void NetPositionG::processMessage(const QString& message)
{
    const int code = toInt(FindValueInString(message, C_V_TAG_MSGCODE));
    const QString error = FindValueInString(message, C_V_TAG_ERRSTRING).trimmed();
    if (code != C_V_MSGCODES_TRADE_RESPONSE && !error.isEmpty())
        session().host.displayPopup(error, ALERTYPE_ERROR);
    else if (code != C_V_MSGCODES_POSITION_CONVERSION_ACK)
        SubmitNetPositionRequest();
}

void NetPositionG::showPositions(const QString& answer)
{
    acNetPositionRes = NetPosition::readAll(answer);
    // The keeper of requests judges by the positions whether an open conversion has been made.
    session().requests.hearPositions(m_askedType, acNetPositionRes);
    QStringList descriptions;
    for (const NetPosition& position : std::as_const(acNetPositionRes))
        descriptions.append(position.oScrip->description());
    lstNetPosition->setRows(descriptions);
    showMarks();
    showContentUnlessEmpty(answer);
}

void NetPositionG::showMarks()
{
    QList<QStringList> marks;
    for (const NetPosition& position : std::as_const(acNetPositionRes)) {
        QStringList lines;
        for (const RequestLife* life : session().requests.openOn(RequestKeeper::positionOf(position)))
            lines << RequestTexts::positionMark(*life);
        marks << lines;
    }
    if (marks == m_marks)
        return;
    m_marks = marks;
    // A mark adds a line to its row, so the rows below move down.
    lstNetPosition->doItemsLayout();
}

// A square-off or conversion that has settled may have changed its position, and the figures must not stay as they
// were under a mark that has gone: the user would act on them again. Lite mode hears of no trade that would say so.
void NetPositionG::askAgainAfter(const RequestLife& life)
{
    if (!life.position() || life.stage() == RequestLife::Stage::Withdrawn)
        return;
    const auto shown = [&life](const NetPosition& position) {
        return life.position() == RequestKeeper::positionOf(position);
    };
    if (std::ranges::any_of(acNetPositionRes, shown))
        SubmitNetPositionRequest();
}

void NetPositionG::offerActions(int row)
{
    if (row != lstNetPosition->openRow())
        lstNetPosition->openDrawer(row, new PositionActions(acNetPositionRes[row]));
}
