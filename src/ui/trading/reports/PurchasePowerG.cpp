/*
 * Fills a two-column table with nine captioned figures and, once one is known, a last line under
 * them. The constructor and the refresh icon send the same request. The base class sorts the
 * answer with the help of failureCode, and successPurchasePowerCallBack then either replaces the
 * rows or leaves the old ones marked as failed.
 */
#include "ui/trading/reports/PurchasePowerG.h"

#include "bl/trading/reports/ReportsBL.h"
#include "common/Numbers.h"
#include "common/bus/WebAnswer.h"
#include "css/Theme.h"
#include "ui/components/ColumnTable.h"

using namespace Qt::StringLiterals;

namespace {

// A caption is paired with its figure by position, so this order must stay that of the figures in
// PurchasePower.
constexpr std::array<QStringView, PurchasePower::FigureCount> captions{
    u"Cash Deposit",        u"Share Deposit",         u"Total Deposit",
    u"Multiplier",          u"Sale Against Delivery", u"Booked Profit/Loss",
    u"Pending Order Value", u"Purchase Value",        u"Balance Purchase Power",
};

constexpr int valueColumn = 1;

/// The theme's yellow and red: the pure ones cannot be read on every ground.
QColor colorOf(const QString& figure)
{
    // A text without a leading number counts as -1 and takes the down colour, while a zero takes
    // the warning colour.
    return Utilities::leadingReal(figure).value_or(-1) >= 0 ? themeColors().warning : themeColors().down;
}

} // namespace

PurchasePowerG::PurchasePowerG()
    : ReportPanel(u"Purchase Power"_s)
    , lstPurchasePower(new ColumnTable({{u"Description"_s}, {u"Value"_s, ColumnTable::Figure}}))
{
    addRefreshIcon([this] { getPurchasePower(); });
    setReport(lstPurchasePower);
    report().showMessage();
    getPurchasePower();
}

void PurchasePowerG::getPurchasePower()
{
    if (!isAdxDfmUser())
        return;
    // Once there are rows, they stay during a refresh and after its failure. Only an empty table
    // gives way to the busy ring.
    const bool hasFigures = lstPurchasePower->model()->rowCount() > 0;
    const auto reply = startRequest({this, &PurchasePowerG::successPurchasePowerCallBack},
                                    hasFigures ? Meanwhile::Unchanged : Meanwhile::Busy);
    ReportsBL::GetPurchasePowerForUser(session(), reply.onSuccess, reply.onFailure);
}

std::optional<int> PurchasePowerG::failureCode(const QString& answer) const
{
    // The channel's own codes get no message box here.
    if (PurchasePower::read(answer) || WebAnswer::isBareCode(answer))
        return std::nullopt;
    return ReportPanel::failureCode(answer);
}

void PurchasePowerG::successPurchasePowerCallBack(const QString& answer)
{
    if (const auto power = PurchasePower::read(answer)) {
        if (power->lastLine)
            m_lastLine = power->lastLine;
        showFigures(power->figures);
        return;
    }
    // Figures that stay on show must not pass for fresh ones.
    const bool hasFigures = lstPurchasePower->model()->rowCount() > 0;
    if (!hasFigures)
        report().showMessage();
    // startRequest has just cleared the failed mark, so it is set again for old figures or an
    // unreadable answer. An empty answer over an empty table is not marked.
    report().setFailed(hasFigures || !answer.isEmpty());
}

void PurchasePowerG::showFigures(const QStringList& figures)
{
    QList<QStringList> rows;
    // The size is read before the row is appended, so it is the index of the caption: 0 for the
    // first, 8 for the ninth.
    for (const QStringView caption : captions)
        rows.append({caption.toString(), figures[rows.size()]});
    if (m_lastLine)
        rows.append({m_lastLine->caption, m_lastLine->value});
    lstPurchasePower->setRows(rows);
    // These values serve both as row numbers and as indexes into the figures, which works because
    // the last line comes after all the figures.
    for (const int figure : {PurchasePower::BookedProfitLoss, PurchasePower::BalancePurchasePower})
        lstPurchasePower->setCellColor(figure, valueColumn, colorOf(figures[figure]));
    report().showContent();
}
