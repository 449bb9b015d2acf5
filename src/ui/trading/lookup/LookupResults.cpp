/*
 * Shows one page of scrips in a list above its paging controls. showPage() keeps the records
 * beside the rows in the same order, so that the row number of a tap leads back to its scrip. Taps
 * leave as events dispatched from this widget, while the page buttons only emit pageWanted(); the
 * receiver fetches the page and brings it back through showPage().
 */
#include "ui/trading/lookup/LookupResults.h"

#include "common/bus/EventTarget.h"
#include "css/Customization.h"
#include "ui/components/Button.h"
#include "ui/components/Label.h"
#include "ui/components/RowList.h"
#include "ui/components/Transition.h"
#include "ui/renderers/SymbolLookupResultRenderer.h"

#include <QBoxLayout>
#include <QStandardItemModel>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int pagerHeight = 40;

using Renderer = SymbolLookupResultRenderer;
using TradingRenderer = SymbolLookupResultRendererWithBuySell;

} // namespace

LookupResults::LookupResults(bool withBuySell, int listHeight, QWidget* parent)
    : QWidget(parent)
    , iHeight(listHeight)
    , m_rows(new QStandardItemModel(this))
    , lstScrips(new RowList(this))
    , btnPrevious(pageButton(Img_previous, u"Previous"_s, -1))
    , txtPageIndicator(new Label({}, u"fs12 txtCenter"_s))
    , btnNext(pageButton(Img_next, u"Next"_s, 1))
{
    // An explicit hide keeps the widget from appearing along with its parent, and showPage() later
    // recognises the first page by it.
    hide();
    lstScrips->setObjectName("lstScrips");
    lstScrips->setModel(m_rows);
    lstScrips->setRenderer(withBuySell ? new TradingRenderer : new Renderer);
    connect(lstScrips, &RowList::tapped, this, &LookupResults::onTap);

    auto* pager = new QHBoxLayout;
    // Holds the pager at its full height even when both buttons are hidden, in agreement with
    // sizeHint().
    pager->addStrut(pagerHeight);
    pager->addWidget(btnPrevious);
    pager->addWidget(txtPageIndicator, 1);
    pager->addWidget(btnNext);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(lstScrips, 1);
    column->addLayout(pager);
}

// With five pages, page 1 reads "Page 2 of 5" and has both buttons; page 4 reads "Page 5 of 5" and
// has no Next, as 4 + 1 is not below 5.
void LookupResults::showPage(const QList<ScripPtr>& records, int page, int pageCount)
{
    alRecords = records;
    iCurrentPage = page;
    m_rows->clear();
    for (const ScripPtr& scrip : records)
        m_rows->appendRow(new QStandardItem(scrip->sScripDesc));
    lstScrips->scrollToTop();

    txtPageIndicator->setText(u"Page %1 of %2"_s.arg(page + 1).arg(pageCount));
    btnPrevious->setVisible(page > 0);
    btnNext->setVisible(page + 1 < pageCount);
    // Only a hidden widget fades in; turning to another page swaps the rows without a fade.
    if (isHidden()) {
        show();
        Transition::fadeIn(this);
    }
}

void LookupResults::dismiss()
{
    Transition::fadeOut(this);
    hide();
    m_rows->clear();
    alRecords.clear();
}

QSize LookupResults::sizeHint() const
{
    // The height is the asked list height plus the pager: 300 gives 340.
    return {QWidget::sizeHint().width(), iHeight + pagerHeight};
}

// Called from the initialiser list, so it uses `this` only as parent and context. The current page
// is read at the click, not when the button is made.
IconButton* LookupResults::pageButton(const QString& picture, const QString& description, int step)
{
    auto* button = new IconButton(picture, description, this);
    QSizePolicy policy = button->sizePolicy();
    // A hidden button keeps its place, so the page label does not move on the first or last page.
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    connect(button, &IconButton::clicked, this, [this, step] { emit pageWanted(iCurrentPage + step); });
    return button;
}

void LookupResults::onTap(int row, const QString& area)
{
    // A copy, since a listener may dismiss the results during the dispatch and so clear the
    // records.
    const ScripPtr scrip = alRecords.at(row);
    EventTarget& target = EventTarget::of(this);
    if (area == TradingRenderer::buyArea || area == TradingRenderer::sellArea) {
        target.dispatchEvent(
            {.type = CustomEvent::NEW_ORDER, .oData = scrip, .oSource = area, .oAdditionalData = QString()});
    } else {
        // The row is marked before the event goes out, because a listener may empty the model, and
        // the item would then be gone.
        m_rows->item(row)->setData(true, Renderer::AddedRole);
        target.dispatchEvent({.type = CustomEvent::SCRIP_SELECT, .oData = scrip});
    }
}
