/*
 * Shows the quotes through one of two renderers, for reading or for editing, and opens callouts
 * from taps on a row. Changed rows are collected and repainted at the pace that the paint timer
 * sets. At most one callout is tracked at a time, and opening another, changing the mode or
 * resetting the model closes it. Taps are resolved to a row object at once, so later steps do not
 * depend on its position.
 */
#include "ui/trading/marketwatch/QuoteView.h"

#include "bl/trading/watch/QuoteList.h"
#include "common/Settings.h"
#include "css/Theme.h"
#include "ui/renderers/AlertsNewsCallOut.h"
#include "ui/renderers/MWBuySellCallOut.h"
#include "ui/renderers/MWEditRenderer.h"
#include "ui/renderers/MarketWatchRendererAS.h"
#include "ui/renderers/RowMarks.h"

#include <QPainter>

using namespace Constants;

namespace {

constexpr int captionsHeight = 36;

class Captions : public QWidget {
public:
    Captions(const MarketWatchRendererAS& renderer, QWidget* list)
        : QWidget(list)
        , m_renderer(renderer)
    {
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), themeColors().window);
        painter.fillRect(0, height() - 1, width(), 1, themeColors().border);
        m_renderer.paintCaptions(painter, rect());
    }

private:
    const MarketWatchRendererAS& m_renderer;
};

} // namespace

// The captions keep a reference to the quote renderer, so the class must declare the renderer
// before them.
QuoteView::QuoteView(QuoteList& quotes, bool newsAllowed)
    : m_quotes(quotes)
    , m_newsAllowed(newsAllowed)
    , m_quoteRows(new MarketWatchRendererAS(this))
    , m_editRows(new MWEditRenderer(this))
    , m_captions(new Captions(*m_quoteRows, this))
{
    setModel(&quotes);
    setEditing(false);
    connect(this, &RowList::tapped, this, &QuoteView::rowTapped);
    // A callout keeps its own row, but would point at whatever has taken that row's place.
    connect(&quotes, &QuoteList::modelAboutToBeReset, this, &QuoteView::closeCallout);
}

void QuoteView::setPortrait(bool portrait)
{
    m_quoteRows->setPortrait(portrait);
    m_captions->update();
    viewport()->update();
}

void QuoteView::setEditing(bool editing)
{
    closeCallout();
    setRenderer(editing ? static_cast<BaseRenderer*>(m_editRows) : m_quoteRows);
    // The top margin of 36 pixels makes room for the captions above the viewport. Edit rows have
    // none and use the full height.
    setViewportMargins(0, editing ? 0 : captionsHeight, 0, 0);
    m_captions->setVisible(!editing);
}

void QuoteView::updateGeometries()
{
    RowList::updateGeometries();
    // The captions belong to the list and not to its viewport, so they stay in place while the
    // rows scroll. Their position and width must therefore follow the viewport here.
    m_captions->setGeometry(viewport()->x(), 0, viewport()->width(), captionsHeight);
}

void QuoteView::dataChanged(const QModelIndex& first, const QModelIndex& last, const QList<int>& /*roles*/)
{
    for (int row = first.row(); row <= last.row(); ++row) {
        // A row that changes again before it is painted is kept once: changes to rows 3, 5 and 3
        // leave 3 and 5.
        if (!m_changedRows.contains(row))
            m_changedRows.append(row);
    }
    m_pace.changed();
}

void QuoteView::paintChangedRows()
{
    for (const int row : std::as_const(m_changedRows))
        viewport()->update(areaRect(row));
    m_changedRows.clear();
}

void QuoteView::mousePressEvent(QMouseEvent* event)
{
    // A press outside a callout has closed it before it gets here, but the callout is not deleted yet.
    m_dismissedRow = m_callout ? m_buySellRow : nullptr;
    RowList::mousePressEvent(event);
}

void QuoteView::rowTapped(int position, const QString& area, const QRect& rect)
{
    const MWRObjectPtr row = m_quotes.rows().value(position);
    if (!row)
        return;
    // If this press has just closed the row's own buy/sell callout, the tap must not open it
    // again. Without the check the button could not be used to close it.
    if (area == MarketWatchRendererAS::buySellArea && row != m_dismissedRow)
        openBuySell(row, rect);
    else if (area == MarketWatchRendererAS::marksArea && (C_V_ALERTS_ALLOWED || m_newsAllowed))
        openAlertsNews(row, rect);
}

void QuoteView::openBuySell(const MWRObjectPtr& row, const QRect& button)
{
    // The old callout goes first, since its closing removes the pressed mark that is set below for
    // the new row.
    closeCallout();
    m_callout = new MWBuySellCallOut(*row);
    m_buySellRow = row;
    connect(m_callout, &PopUp::closed, this, [this] { showPressed(nullptr); });
    showPressed(row);
    m_callout->open(viewport(), button);
}

void QuoteView::showPressed(const MWRObjectPtr& row)
{
    m_quoteRows->setPressedRow(row);
    viewport()->update();
}

void QuoteView::openAlertsNews(const MWRObjectPtr& row, const QRect& marks)
{
    closeCallout();
    auto* callout = new AlertsNewsCallOut(C_V_ALERTS_ALLOWED, m_newsAllowed);
    m_callout = callout;
    // Without a buy/sell row, the press that closes this callout dismisses no row, so the same
    // row's buy/sell button works at once.
    m_buySellRow.reset();
    connect(callout, &PopUp::closed, this, [this, callout, row] { takeChoice(row, callout->result()); });
    callout->open(viewport(), marks);
}

void QuoteView::takeChoice(const MWRObjectPtr& row, const QString& choice)
{
    // This only schedules the paint, so the marks changed below are already in it.
    viewport()->update();
    if (choice == AlertsNewsCallOut::alerts) {
        // Opening the alerts resets the triggered state alone; a row in another state keeps it.
        if (row->sAlertCondition == C_S_ALERT_TRIGGERED)
            row->sAlertCondition = C_S_ALERT_NULL;
        emit alertsRequested(row->oScrip);
    } else if (choice == AlertsNewsCallOut::news) {
        row->sNewsCondition = NewsButtonsG::afterReading(row->sNewsCondition);
        emit newsRequested(row->oScrip);
    }
}

void QuoteView::closeCallout()
{
    if (m_callout)
        m_callout->closePopUp();
}
