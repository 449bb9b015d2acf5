#include "ui/login/ExchangeTimingsG.h"

#include "bl/trading/reports/ReportsBL.h"
#include "bl/user/BrokerFacts.h"
#include "css/Theme.h"
#include "skins/Skin.h"
#include "ui/components/Backgrounds.h"
#include "ui/components/RowList.h"

#include <QBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int rowHeight = 26;

/// Heading and rows share their columns.
void drawCells(QPainter& painter, const QRect& row, const QStringList& texts, const TextStyle& style,
               const QColor& color)
{
    const QList<QRect> cells = StyleClient::columns(row.adjusted(Metrics::gap, 0, -Metrics::gap, 0), {3, 3, 3, 2, 2});
    for (int column = 0; column < cells.size(); ++column)
        StyleClient::drawText(painter, cells[column], texts.value(column), style, color);
}

class ExchangeTimingsRenderer : public BaseRenderer {
public:
    ExchangeTimingsRenderer()
        : BaseRenderer(::rowHeight)
    {
    }

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool /*selected*/) const override
    {
        QStringList texts;
        for (int column = 0; column < index.model()->columnCount(); ++column)
            texts << index.siblingAtColumn(column).data().toString();
        drawCells(painter, row, texts, textStyle(u"fs12"_s), themeColors().text);
    }

    QColor background(const QModelIndex& /*index*/, bool /*selected*/) const override { return themeColors().raised; }
};

class Headings : public HeaderRect {
public:
    explicit Headings(const RowList* list)
        : m_list(list)
    {
        setFixedHeight(Metrics::headerHeight - Metrics::gap / 2);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        HeaderRect::paintEvent(event);
        QPainter painter(this);
        drawCells(painter, {0, 0, m_list->viewport()->width(), height()},
                  {u"Exchange"_s, u"Segment"_s, u"Session"_s, u"Start"_s, u"End"_s}, textStyle(u"fs12 txtbd fcW"_s),
                  {});
    }

private:
    const RowList* m_list;
};

} // namespace

ExchangeTimingsG::ExchangeTimingsG(Session& session)
    : BrokerFactsPanel(session, ReportsBL::getExchangeTimings, u"Exchange timings are not available."_s)
    , aExchangeTimingData(new QStandardItemModel(this))
{
    auto* lst = new RowList;
    lst->setObjectName("lstExchangeTimings");
    lst->setRenderer(new ExchangeTimingsRenderer);
    lst->setModel(aExchangeTimingData);
    lst->setSelectionMode(QAbstractItemView::NoSelection);
    lst->setStyleSheet(u"QListView { background: transparent; }"_s);

    auto* table = new QWidget;
    auto* column = new QVBoxLayout(table);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(new Headings(lst));
    column->addWidget(lst);
    start(table);
}

void ExchangeTimingsG::showRecords(const QString& answer)
{
    aExchangeTimingData->clear();
    for (const ExchangeTiming& timing : BrokerFacts::readExchangeTimings(answer)) {
        QList<QStandardItem*> row;
        for (const QString& text : {timing.exchange, timing.segment, timing.session, timing.start, timing.end})
            row << new QStandardItem(text);
        aExchangeTimingData->appendRow(row);
    }
    // The headings follow the list's width, which a scroll bar may just have changed.
    update();
}
