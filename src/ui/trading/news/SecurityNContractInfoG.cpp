/*
 * Lays out what the base class fetches: the instrument's name above a list of captions and values.
 * The list's model has two columns, and a row that lacks the second item is painted as a group
 * heading. Both the empty and the filled view start from showNoData(), which clears whatever stood
 * there before.
 */
#include "ui/trading/news/SecurityNContractInfoG.h"

#include "css/Customization.h"
#include "css/Theme.h"
#include "skins/Skin.h"
#include "ui/components/Label.h"
#include "ui/components/RowList.h"

#include <QBoxLayout>
#include <QStandardItemModel>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr auto panelTitle = "Security/Contract Information"_L1;
constexpr int factHeight = 26;

/// A caption and, in the next column of the model, its value. A row without that item heads a group.
class FactRenderer : public BaseRenderer {
public:
    FactRenderer()
        : BaseRenderer(factHeight)
    {
    }

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool /*selected*/) const override
    {
        const QRect area = row.adjusted(Metrics::gap, 0, -Metrics::gap, 0);
        const QString caption = index.data().toString();
        const QVariant value = index.siblingAtColumn(1).data();
        // Tests for a missing item, not for an empty text: a fact whose value is "" still holds a
        // valid variant and is painted as a fact, not as a heading.
        if (!value.isValid()) {
            drawText(painter, area, caption, textStyle(u"fs12 txtbd"_s), themeColors().accent);
            return;
        }
        const QList<QRect> cells = columns(area, {2, 3});
        drawText(painter, cells[0], caption, textStyle(u"fs12"_s), themeColors().mutedText);
        drawFigure(painter, cells[1], value.toString(), textStyle(u"fs12 txtbd"_s), themeColors().text);
    }
};

} // namespace

SecurityNContractInfoG::SecurityNContractInfoG()
    : SecurityNContractInfoGCB(panelTitle)
    , lblScripInfo(new Label({}, u"fs14 txtbd"_s))
    , m_facts(new QStandardItemModel(this))
    , m_list(new RowList)
{
    addIcon(Img_lookup, u"Lookup"_s, [this] { btnSearch_clickHandler(); });

    lblScripInfo->setElided(true);
    lblScripInfo->setColor(themeColors().text);
    lblScripInfo->setContentsMargins(QMargins() + Metrics::gap);
    m_list->setModel(m_facts);
    m_list->setRenderer(new FactRenderer);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);

    auto* column = new QVBoxLayout(body());
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(lblScripInfo);
    column->addWidget(m_list, 1);
    // Called here because the base class constructor could not reach this override. The label,
    // model and list must exist by now, as it touches all of them.
    showNoData(m_noDataText);
}

void SecurityNContractInfoG::showNoData(const QString& text)
{
    setTitle(panelTitle);
    lblScripInfo->hide();
    m_facts->clear();
    m_list->setNoDataText(text);
}

void SecurityNContractInfoG::showDetails(const Scrip& scrip, const InstrumentInfo& info)
{
    // Has to come first: it clears the facts of the previous instrument, but also hides the label
    // and resets the title, which the next lines set again.
    showNoData(m_noDataText);
    setTitle(InstrumentInfo::isSecurity(scrip) ? u"Security Information"_s : u"Contract Information"_s);
    lblScripInfo->setText(scrip.description());
    lblScripInfo->show();

    addFacts(info.acDetails);
    if (!info.marginDetails.isEmpty()) {
        // A single item without a value makes this row a heading. It is added only when margin
        // facts follow, so no heading stands alone.
        m_facts->appendRow(new QStandardItem(u"Margin Details"_s));
        addFacts(info.marginDetails);
    }
    m_list->scrollToTop();
}

void SecurityNContractInfoG::addFacts(const QList<InfoSlot>& facts)
{
    // Both items are always added, even for an empty value, or the renderer would take the fact
    // for a heading.
    for (const InfoSlot& fact : facts)
        m_facts->appendRow({new QStandardItem(fact.caption), new QStandardItem(fact.value)});
}
