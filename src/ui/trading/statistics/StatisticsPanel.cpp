/*
 * Shows one ranking as a table, with market filters that one icon opens and closes. refresh sends
 * a request for the picked market, and replies arrive in processMessage, which is subscribed only
 * for a streaming user. The latest rows are kept in m_rows, so that showRows can redraw them when
 * the user switches between percentage and absolute change. setPrompt decides whether the prompt,
 * the table or both are visible.
 */
#include "ui/trading/statistics/StatisticsPanel.h"

#include "css/Customization.h"
#include "ui/components/Button.h"
#include "ui/components/ColumnTable.h"
#include "ui/components/Label.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/statistics/StatisticsPicks.h"

#include <QBoxLayout>

#include <array>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr auto streamingOnly = "Kindly connect in Streaming mode to use this feature"_L1;
constexpr int figureColumn = 2;
constexpr QRgb riseColor = 0x00FF00;
constexpr QRgb fallColor = 0xFF0000;

struct Texts {
    QLatin1StringView title;
    QLatin1StringView heading;
    QLatin1StringView failure;
};

// The texts are indexed by the numeric value of the ranking, so their order must follow the
// enumerators.
const Texts& textsOf(Ranking ranking)
{
    static constexpr std::array texts{
        Texts{"Top Gainers"_L1, "% Change"_L1, "Failed to load Top Gainers screen"_L1},
        Texts{"Top Losers"_L1, "% Change"_L1, "Failed to load Top Loosers screen"_L1},
        Texts{"Most Active By Volume"_L1, "Volume"_L1, "Failed to load Most Active Screen"_L1},
        Texts{"Most Active By Value"_L1, "Value"_L1, "Failed to load Most Active Screen"_L1},
    };
    return texts[std::size_t(ranking)];
}

/// Whether the absolute change shows in place of the percentage. The choice outlasts a logout.
bool& bChangeToggle(Ranking ranking)
{
    // Static, so panels of the same ranking share one flag. It starts as false, which shows the
    // percentage.
    static std::array<bool, 4> toggles{};
    return toggles[std::size_t(ranking)];
}

ZunoCB& zuno()
{
    return *ZunoCB::getInstance();
}

bool isStreaming()
{
    return zuno().session.user && zuno().session.user->isStreaming();
}

} // namespace

StatisticsPanel::StatisticsPanel(Ranking ranking)
    : HostedPanel(textsOf(ranking).title)
    , m_ranking(ranking)
    , lblExchange(addControl(new Label({}, u"fs12"_s)))
    , btnEdit(addIcon(Img_lookup, u"Choose market"_s, [this] { btnEdit_clickHandler(); }))
    , grpFilters(new StatisticsPicks(isStreaming() ? zuno().session.user->iExchangeAllowed : QList<int>()))
    , m_table(new ColumnTable({{u"Scrip"_s}, {u"LTP"_s, ColumnTable::Figure}, {{}, ColumnTable::Figure}}))
    , lblPrompt(new Label({}, StyleNoData + " txtCenter pA"_L1))
{
    layOut();
    // There are no rows yet, but this call gives the third column its heading, which the table was
    // created without.
    showRows();
    btnEdit->setEnabled(grpFilters->market().has_value());
    // Without streaming there is no subscription, and the prompt takes the place of the table, as
    // m_rows is empty.
    if (!isStreaming()) {
        setPrompt(streamingOnly);
        return;
    }

    DataManager::subscribe(this, Statistics::replyCode(ranking));
    lblExchange->setText(grpFilters->text());
    setPrompt({});
    if (grpFilters->market())
        m_table->setNoDataText(u"Kindly use refresh button."_s);
    else
        zuno().displayPopup(textsOf(ranking).failure, ALERTYPE_WARNING);
}

void StatisticsPanel::layOut()
{
    addIcon(Img_refresh, u"Refresh"_s, [this] { refresh(); });
    lblExchange->setObjectName("lblExchange");
    btnEdit->setObjectName("btnEdit");
    lblPrompt->setObjectName("lblPrompt");
    lblPrompt->setWordWrap(true);

    auto* column = new QVBoxLayout(body());
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(grpFilters);
    column->addWidget(m_table, 1);
    column->addWidget(lblPrompt);
    grpFilters->hide();

    // Enter in the group box acts like a press on the icon. The filters are open at that moment,
    // so it closes them and refreshes.
    connect(grpFilters, &StatisticsPicks::entered, this, &StatisticsPanel::btnEdit_clickHandler);
    connect(m_table, &ColumnTable::clicked, this, [this](const QModelIndex& cell) {
        if (Statistics::isByChange(m_ranking) && cell.column() == figureColumn)
            toggleChange();
    });
}

void StatisticsPanel::refresh()
{
    if (!isStreaming()) {
        zuno().displayPopup(streamingOnly, ALERTYPE_WARNING);
    } else if (const auto market = grpFilters->market()) {
        // The old rows belong to the previous request and must not pass for the new market's while
        // its reply is awaited.
        m_rows.clear();
        m_table->setNoDataText({});
        showRows();
        Statistics::request(zuno().session, m_ranking, *market, grpFilters->group());
    }
}

void StatisticsPanel::processMessage(const QString& message)
{
    // A reply is read against the market picked now, which may differ from the one picked when the
    // request was sent.
    const auto market = grpFilters->market();
    const StatisticsReply reply = market ? Statistics::read(message, m_ranking, *market) : StatisticsReply();
    if (reply.outcome == StatisticsReply::Outcome::Ignored)
        return;

    if (reply.namesPicks)
        lblExchange->setText(grpFilters->text());
    // A reply without rows keeps the earlier ones, so "Data Not Found" can appear below a filled
    // table.
    if (!reply.rows.isEmpty()) {
        m_rows = reply.rows;
        showRows();
    }
    setPrompt(reply.outcome == StatisticsReply::Outcome::NoData ? u"Data Not Found"_s : QString());
}

void StatisticsPanel::btnEdit_clickHandler()
{
    // isHidden tells the filters' own state. isVisible would also be false when only a parent is
    // hidden.
    const bool opens = grpFilters->isHidden();
    grpFilters->setVisible(opens);
    lblExchange->setVisible(!opens);
    btnEdit->setPicture(opens ? Img_ok : Img_lookup);
    // Opening starts again from the first exchange, and closing sends the request for whatever is
    // picked by then.
    if (opens)
        grpFilters->reset();
    else
        refresh();
}

void StatisticsPanel::toggleChange()
{
    bChangeToggle(m_ranking) = !bChangeToggle(m_ranking);
    // Each row holds both forms of the change, so switching needs no new request.
    showRows();
}

void StatisticsPanel::showRows()
{
    const bool byChange = Statistics::isByChange(m_ranking);
    const bool absolute = bChangeToggle(m_ranking);
    QList<QStringList> texts;
    for (const RankedInstrument& row : std::as_const(m_rows))
        texts.append({row.scripDesc, row.LTP, !byChange ? row.traded : absolute ? row.change : row.perChange});

    // The flag can be true only for a ranking by change, since the click handler toggles no other.
    // The heading therefore needs no test of byChange.
    m_table->setHeading(figureColumn, absolute ? "Change"_L1 : textsOf(m_ranking).heading);
    m_table->setRows(texts);
    // For other rankings the condition fails at once and no cell gets a box.
    for (int row = 0; byChange && row < m_rows.size(); ++row)
        m_table->setCellBox(row, figureColumn, m_rows[row].isDown() ? fallColor : riseColor);
}

// The prompt has the body to itself, unless there are rows to keep.
void StatisticsPanel::setPrompt(const QString& text)
{
    lblPrompt->setText(text);
    lblPrompt->setVisible(!text.isEmpty());
    // With neither prompt nor rows the table still shows, so that its own no-data text can be
    // read.
    m_table->setVisible(text.isEmpty() || !m_rows.isEmpty());
}
