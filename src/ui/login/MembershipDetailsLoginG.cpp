/*
 * Shows the broker's memberships as a two-column grid of tiles inside a scroll pane. The
 * constructor builds the empty grid and hands it to the base class through start(); showRecords()
 * then turns an answer into tiles, replacing those of the answer before.
 */
#include "ui/login/MembershipDetailsLoginG.h"

#include "bl/trading/reports/ReportsBL.h"
#include "bl/user/BrokerFacts.h"
#include "bl/user/Session.h"
#include "common/MessageCodes.h"
#include "css/Customization.h"
#include "skins/Skin.h"
#include "ui/components/Backgrounds.h"
#include "ui/components/Label.h"
#include "ui/components/ScrollPane.h"

#include <QGridLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int tilesInARow = 2;

Label* newText(const QString& text, const QString& weight = {})
{
    return new Label(text, u"fs12 %1 %2"_s.arg(StyleCDLR_BRASK, weight));
}

// The tile is returned without a parent; the grid it is added to takes it over.
QWidget* newTile(const Membership& membership)
{
    auto* groove = new QVBoxLayout;
    groove->setContentsMargins(0, Metrics::gap / 2, 0, 0);
    groove->setSpacing(0);
    // A dark line directly above a light one looks like an engraved groove, hence the zero
    // spacing.
    groove->addWidget(new blackLine1);
    groove->addWidget(new whiteLine1);

    auto* tile = new QWidget;
    auto* grid = new QGridLayout(tile);
    grid->setContentsMargins({});
    grid->setVerticalSpacing(Metrics::gap / 2);
    grid->setColumnStretch(1, 1);
    grid->addWidget(newText(membership.title, u"txtbd"_s), 0, 0, 1, 2);
    grid->addWidget(newText(u"Member Id"_s), 1, 0);
    grid->addWidget(newText(u": "_s + membership.memberId), 1, 1);
    grid->addWidget(newText(u"SEBI/FMC Reg No"_s), 2, 0);
    grid->addWidget(newText(u": "_s + membership.registrationNumber), 2, 1);
    grid->addLayout(groove, 3, 0, 1, 2);
    return tile;
}

} // namespace

MembershipDetailsLoginG::MembershipDetailsLoginG(Session& session)
    : BrokerFactsPanel(session, ReportsBL::getMemberShipDetails, u"Membership details are not available."_s)
    , TileGroupMemberDetails(new QGridLayout)
{
    TileGroupMemberDetails->setHorizontalSpacing(2 * Metrics::margin);
    TileGroupMemberDetails->setVerticalSpacing(Metrics::gap);
    for (int column = 0; column < tilesInARow; ++column)
        TileGroupMemberDetails->setColumnStretch(column, 1);

    auto* tiles = new QWidget;
    auto* column = new QVBoxLayout(tiles);
    column->setContentsMargins(Metrics::gap, Metrics::gap / 2, Metrics::gap, 0);
    column->addLayout(TileGroupMemberDetails);
    // Takes up the spare height, so that a few tiles stay at the top instead of spreading out.
    column->addStretch();
    start(new ScrollPane(tiles));
}

void MembershipDetailsLoginG::showRecords(const QString& answer)
{
    // Deleting a widget also removes its item from the layout, so item 0 is a different tile each
    // time round and the loop ends when the grid is empty.
    while (const QLayoutItem* tile = TileGroupMemberDetails->itemAt(0))
        delete tile->widget();
    int place = 0;
    for (const Membership& membership : BrokerFacts::readMemberships(answer)) {
        // Fills row by row: places 0, 1 and 2 go to row 0 column 0, row 0 column 1 and row 1
        // column 0.
        TileGroupMemberDetails->addWidget(newTile(membership), place / tilesInARow, place % tilesInARow);
        ++place;
    }
}

void MembershipDetailsLoginG::serverFailed()
{
    m_session.host.handleHTTPException(C_V_WEBSERVER_EXCEPTION);
}
