/*
 * Asks for the broker's exchange memberships once, from the constructor, and turns the answer into
 * one table row per membership.
 */
#include "ui/trading/reports/MembershipDetailsG.h"

#include "bl/trading/reports/ReportsBL.h"
#include "bl/user/BrokerFacts.h"
#include "ui/components/ColumnTable.h"

using namespace Qt::StringLiterals;

MembershipDetailsG::MembershipDetailsG()
    : ReportPanel(u"Membership Details"_s)
    , lst(new ColumnTable({{u"Exchange"_s}, {u"Member Id"_s}, {u"Registration No"_s}}))
{
    setReport(lst);
    const auto reply = startRequest({this, &MembershipDetailsG::showMemberships});
    ReportsBL::getMemberShipDetails(session(), reply.onSuccess, reply.onFailure);
}

void MembershipDetailsG::showMemberships(const QString& answer)
{
    QList<QStringList> rows;
    // The order of these three texts must match the column headings given in the constructor.
    for (const Membership& membership : BrokerFacts::readMemberships(answer))
        rows.append({membership.title, membership.memberId, membership.registrationNumber});
    lst->setRows(rows);
    showContentUnlessEmpty(answer);
}
