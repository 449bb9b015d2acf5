#include "ui/trading/ticket/TicketQuoteStrip.h"

#include "bl/trading/watch/MWRObject.h"
#include "common/Numbers.h"
#include "common/Texts.h"
#include "css/Theme.h"
#include "skins/Skin.h"
#include "ui/components/Label.h"

#include <QGridLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct Figure {
    QLatin1StringView caption;
    QLatin1StringView name;
    QString MWRObject::*text;
};

/// Column by column.
constexpr auto figures = std::to_array<Figure>({
    {"Bid"_L1, "lblBuyPrice"_L1, &MWRObject::sBuyPrice},
    {"Bid Qty"_L1, "lblBuyQty"_L1, &MWRObject::sBuyQty},
    {"Offer"_L1, "lblSellPrice"_L1, &MWRObject::sSellPrice},
    {"Offer Qty"_L1, "lblSellQty"_L1, &MWRObject::sSellQty},
    {"Open"_L1, "lblOpen"_L1, &MWRObject::sOpen},
    {"Close"_L1, "lblClose"_L1, &MWRObject::sClose},
    {"High"_L1, "lblHigh"_L1, &MWRObject::sHigh},
    {"Low"_L1, "lblLow"_L1, &MWRObject::sLow},
    {"ATP"_L1, "lblATP"_L1, &MWRObject::sATP},
    {"Volume"_L1, "lblVolume"_L1, &MWRObject::sVolume},
});

Label* captionLabel(const QString& text)
{
    auto* label = new Label(text, u"fs11"_s);
    label->setColor(themeColors().mutedText);
    return label;
}

/// Takes the width that it is given, so that the columns stand still while the figures tick.
Label* figureLabel(QLatin1StringView name, const QString& style)
{
    auto* label = new Label({}, style);
    label->setObjectName(name);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace

TicketQuoteStrip::TicketQuoteStrip()
    : lblLTP(figureLabel("lblLTP"_L1, u"fs20 txtbd"_s))
    , lblNetChg(figureLabel("lblNetChg"_L1, u"fs13 txtbd"_s))
{
    setLook({.fill = themeColors().raised, .outline = themeColors().border, .radius = Metrics::radius});

    auto* last = new QVBoxLayout;
    last->setSpacing(2);
    last->addWidget(captionLabel(u"Last Price"_s));
    last->addWidget(lblLTP);
    last->addWidget(lblNetChg);
    last->addStretch();

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(Metrics::gap / 2);
    grid->setVerticalSpacing(1);
    grid->setRowMinimumHeight(2, Metrics::gap);
    for (int index = 0; const Figure& figure : figures) {
        const int row = index % 2 * 3;
        const int column = index++ / 2;
        Label* caption = captionLabel(figure.caption);
        Label* value = m_figures.emplaceBack(figureLabel(figure.name, u"fs13 txtbd"_s));
        for (Label* label : {caption, value})
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(caption, row, column);
        grid->addWidget(value, row + 1, column);
        grid->setColumnStretch(column, 1);
    }

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, Metrics::gap, 12, Metrics::gap);
    row->addLayout(last, 2);
    row->addLayout(grid, 7);
}

void TicketQuoteStrip::showQuote(const MWRObject& quote)
{
    const ThemeColors& colors = themeColors();
    const double change = Utilities::leadingReal(quote.sNetChg).value_or(0);
    lblLTP->setText(Utilities::orHyphen(quote.sLTP));
    lblNetChg->setText(quote.sNetChg);
    lblNetChg->setColor(change > 0 ? colors.up : change < 0 ? colors.down : colors.mutedText);
    for (int index = 0; const Figure& figure : figures)
        m_figures[index++]->setText(Utilities::orHyphen(quote.*figure.text));
}
