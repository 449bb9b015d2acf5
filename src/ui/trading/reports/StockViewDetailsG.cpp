/*
 * Lays out one button per record of a stock group, with a card of details below for the record
 * pressed last. The constructor makes only the buttons. onDetailsClick builds a card, swaps it for
 * the previous one and fades in just the first, which it recognises by m_details still being null.
 */
#include "ui/trading/reports/StockViewDetailsG.h"

#include "css/Theme.h"
#include "skins/Skin.h"
#include "ui/components/Backgrounds.h"
#include "ui/components/Button.h"
#include "ui/components/Label.h"
#include "ui/components/Transition.h"

#include <QGridLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int buttonWidth = 150;
constexpr int buttonsInARow = 3;
constexpr int detailsInARow = 2;

QLayout* newDetail(const StockRecord::Detail& detail)
{
    auto* caption = new Label(detail.caption, u"fs11"_s);
    caption->setColor(themeColors().mutedText);
    auto* line = new QHBoxLayout;
    line->addWidget(caption, 1);
    line->addWidget(new Label(detail.value, u"fs12"_s));
    return line;
}

QWidget* newDetails(const StockRecord& record)
{
    auto* card = new BackgroundRect;
    card->setObjectName("expandState");
    auto* grid = new QGridLayout(card);
    grid->setHorizontalSpacing(2 * Metrics::margin);
    grid->setVerticalSpacing(Metrics::gap / 2);
    int place = 0;
    for (const StockRecord::Detail& detail : record.details()) {
        grid->setColumnStretch(place % detailsInARow, 1);
        // Fills the grid row by row: with two details in a row, place 3 lands in row 1, column 1.
        grid->addLayout(newDetail(detail), place / detailsInARow, place % detailsInARow);
        ++place;
    }
    return card;
}

} // namespace

StockViewDetailsG::StockViewDetailsG(const StockGroup& group, QWidget* parent)
    : QWidget(parent)
{
    auto* grpDetailsbtn = new QGridLayout;
    // Columns 0 to 2 hold buttons. The empty column 3 takes the spare width, which keeps the
    // buttons together on the left.
    grpDetailsbtn->setColumnStretch(buttonsInARow, 1);
    for (const StockRecord& record : group.records) {
        const auto place = int(m_buttons.size());
        auto* button = new Button(record.member());
        button->setFixedWidth(buttonWidth);
        // The lambda keeps its own copy of the record, so a later click does not depend on the
        // group passed in.
        connect(button, &Button::clicked, this, [this, record, button] { onDetailsClick(record, button); });
        grpDetailsbtn->addWidget(button, place / buttonsInARow, place % buttonsInARow);
        m_buttons.append(button);
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(Metrics::gap, 0, Metrics::gap, Metrics::gap);
    column->setSpacing(Metrics::gap);
    column->addLayout(grpDetailsbtn);
}

void StockViewDetailsG::fadeOutDetails()
{
    if (m_details)
        Transition::fadeOut(this);
}

void StockViewDetailsG::onDetailsClick(const StockRecord& record, const Button* pressed)
{
    // The focus would slip to the next button, which would then look like the chosen one.
    setFocus();
    for (Button* button : std::as_const(m_buttons))
        button->setEnabled(button != pressed);
    const bool isFirst = !m_details;
    // The new card is built and stored before the old one is deleted. On the first click the old
    // pointer is null, which delete accepts, and a deleted widget leaves its layout by itself.
    delete std::exchange(m_details, newDetails(record));
    layout()->addWidget(m_details);
    // A child added to a parent that is already visible stays hidden until it is shown.
    m_details->show();
    if (isFirst)
        Transition::fadeIn(m_details);
}
