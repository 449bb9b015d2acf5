/*
 * Shows the labels of a PickList as rows in a callout and reports the item of a tapped row. The
 * labels go into a string list model for the RowList, while the items stay beside them in the same
 * order, so that a row number finds its item. The preferred height follows from the number of
 * rows, and placeIn trims the callout to whole rows where the window leaves too little room.
 */
#include "ui/components/CallDownList.h"

#include "css/Customization.h"
#include "skins/Skin.h"
#include "ui/components/RowList.h"

#include <QBoxLayout>
#include <QPainter>
#include <QStringListModel>

using namespace Constants;

namespace {

constexpr int calloutWidth = 200;
constexpr int maximumCalloutHeight = 400;
// The renderer, the preferred height and the trimming in placeIn all count in this unit and have
// to agree.
constexpr int itemHeight = 34;

class CallDownListRenderer : public BaseRenderer {
public:
    CallDownListRenderer()
        : BaseRenderer(itemHeight)
    {
    }

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool selected) const override
    {
        // The theme's line between rows is too harsh on this fill, and the frame already closes the last row.
        const bool isLast = index.row() == index.model()->rowCount() - 1;
        const QColor line = mixed(background(index, selected), textStyle(StyleCDLR).color, isLast ? 0 : 0.2F);
        painter.fillRect(row.left(), row.bottom(), row.width(), 1, line);
        drawFitted(painter, row.adjusted(Metrics::gap, 0, -Metrics::gap, 0), index.data().toString(),
                   textStyle(StyleCDLR));
    }

    QColor background(const QModelIndex& /*index*/, bool selected) const override
    {
        return selected ? mixed(SolidColor_CDLRBlue, textStyle(StyleCDLR).color, 0.2F) : SolidColor_CDLRBlue;
    }
};

} // namespace

CallDownList::CallDownList(const PickList& items)
    : m_labels(new QStringListModel(this))
    , selectListDisplay(new RowList(this))
{
    selectListDisplay->setObjectName("selectListDisplay");
    selectListDisplay->setRenderer(new CallDownListRenderer);
    selectListDisplay->setModel(m_labels);
    selectListDisplay->setMinimumHeight(itemHeight);
    selectListDisplay->viewport()->setAutoFillBackground(false);
    connect(selectListDisplay, &RowList::tapped, this, &CallDownList::pickRow);

    auto* column = new QVBoxLayout(this);
    // The callout's frame is already the widget's contents margin, and a margin of the layout
    // would be added to it.
    column->setContentsMargins({});
    column->addWidget(selectListDisplay);
    setInitialFocus(selectListDisplay);
    setBackgroundColor(SolidColor_CDLRBlue);
    setDataProvider(items);
}

void CallDownList::setDataProvider(const PickList& items)
{
    m_items = items;
    QStringList labels;
    for (const PickItem& item : items)
        labels << item.label;
    m_labels->setStringList(labels);

    const int frame = contentsMargins().top() + contentsMargins().bottom();
    // An empty list still asks for one row. Three items ask for 3 * 34 = 102 plus the frame, while
    // twelve need 408 and so meet the maximum of 400.
    const int rows = std::max(1, static_cast<int>(items.size()));
    setPreferredSize({calloutWidth, std::min(rows * itemHeight + frame, maximumCalloutHeight)});
}

QRect CallDownList::placeIn(const QRect& window)
{
    QRect place = Callout::placeIn(window);
    // Compares with the size that a window without limits would allow, so a callout that only its
    // own maximum cuts short is left alone.
    if (place.height() >= sizeWithin({QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}).height())
        return place;
    // A list cut short for want of room ends on a whole row, so that it plainly ends inside the window rather than
    // seeming to run on past its edge.
    const int frame = contentsMargins().top() + contentsMargins().bottom();
    // With a height of 250 and a frame of 20, 230 / 34 gives 6 rows and a height of 224. Where not
    // even one row fits, the height stays as it was placed.
    const int rows = std::max(1, (place.height() - frame) / itemHeight);
    const int height = std::min(place.height(), rows * itemHeight + frame);
    // The edge next to the anchor stays put and the far one moves. QRect's bottom() is top +
    // height - 1, hence the + 1 for a list above its anchor.
    if (isBelowAnchor())
        place.setHeight(height);
    else
        place.setTop(place.bottom() + 1 - height);
    return place;
}

void CallDownList::pickRow(int row)
{
    // A copy, since a listener may replace the items.
    if (isOpen())
        emit change(PickItem(m_items.at(row)));
}
