/*
 * Shows one order record in a callout and keeps it current. The constructor creates a label pair
 * for each detail line, then the buttons, and ends with `refresh`, which fills them in; later
 * calls to `refresh` reuse the same labels. A click on Modify or Cancel closes the callout and
 * raises an event with the record, or tells the user that the order is no longer pending.
 */
#include "ui/renderers/OrderBookDetailsCallout.h"

#include "bl/trading/orders/OrderTerms.h"
#include "common/OrderVocabulary.h"
#include "common/Texts.h"
#include "css/Customization.h"
#include "skins/Skin.h"
#include "ui/components/Button.h"
#include "ui/components/Label.h"
#include "ui/renderers/BookTexts.h"
#include "ui/renderers/OrderBookDetails.h"
#include "ui/shell/ZunoCB.h"

#include <QGridLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int calloutWidth = 560;
constexpr int linesAbreast = 2;

} // namespace

OrderBookDetailsCallout::OrderBookDetailsCallout(OrderDetailsPtr record)
    : oData(std::move(record))
    , lblSscripDesc(new Label({}, u"sym_fc"_s))
    , lbltxtSide(new Label({}, u"fs14 txtbd"_s))
    , lblReason(new Label({}, u"fs12"_s))
    , m_grid(new QGridLayout)
{
    setPreferredSize({calloutWidth, 0});
    lblReason->setColor(themeColors().error);
    lblReason->setWordWrap(true);
    m_grid->setHorizontalSpacing(Metrics::margin);
    m_grid->setVerticalSpacing(Metrics::gap / 2);
    // Columns 1 and 3 hold the values and share the spare width; the captions in columns 0 and 2
    // keep their natural width.
    for (int place = 0; place < linesAbreast; ++place)
        m_grid->setColumnStretch(2 * place + 1, 1);
    // The texts are ignored here except for the captions. `showLines` later pairs lines and labels
    // by position, which works because the list has the same length and order each time. The
    // labels get this widget as parent at once, since those of a line that does not apply are in
    // no layout.
    for (const OrderDetailLine& line : orderDetailLines(*oData)) {
        m_lines.append(Line{new Label(line.caption, u"fs12"_s, this), new Label({}, u"fs12 txtbd"_s, this)});
        m_lines.last().caption->setColor(themeColors().mutedText);
    }

    auto* column = new QVBoxLayout(this);
    column->setSpacing(Metrics::gap);
    column->addLayout(createHeading());
    column->addLayout(m_grid);
    column->addWidget(lblReason);
    column->addLayout(createButtons());
    // Has to come last: it uses the labels and the buttons set up above.
    refresh();
}

QLayout* OrderBookDetailsCallout::createHeading()
{
    auto* close = new IconButton(Img_close, u"Close"_s);
    connect(close, &Button::clicked, this, &Callout::closePopUp);
    lblSscripDesc->setElided(true);
    lblSscripDesc->setColor(themeColors().accent);

    auto* heading = new QHBoxLayout;
    heading->addWidget(lbltxtSide);
    heading->addWidget(lblSscripDesc, 1);
    heading->addWidget(close);
    return heading;
}

QLayout* OrderBookDetailsCallout::createButtons()
{
    auto* btnModifyOrder = new Button(u"Modify"_s, Button::Kind::Primary);
    auto* btnCancelOrder = new Button(u"Cancel"_s);
    btnModifyOrder->setObjectName("btnModifyOrder");
    btnCancelOrder->setObjectName("btnCancelOrder");
    connect(btnModifyOrder, &Button::clicked, this,
            [this] { request(CustomEvent::MODIFY_ORDER, u"Modify failed. Not a pending order"_s); });
    connect(btnCancelOrder, &Button::clicked, this,
            [this] { request(CustomEvent::CANCEL_ORDER, u"Cancel failed. Not a pending order"_s); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (Button* button : {btnModifyOrder, btnCancelOrder}) {
        // Disabled until `refresh` finds the order changeable, so an order that is already closed
        // when the callout opens offers neither action.
        button->setEnabled(false);
        buttons->addWidget(button);
        m_buttons.append(button);
    }
    return buttons;
}

void OrderBookDetailsCallout::refresh()
{
    const QString side = oData->oIOrder->getOrderSide();
    lbltxtSide->setText(side);
    lbltxtSide->setColor(BookTexts::sideColor(side));
    lblSscripDesc->setText(BookTexts::description(*oData));
    lblReason->setText(oData->sReason);
    lblReason->setVisible(!oData->sReason.isEmpty());
    showLines();

    // Never taken away again: one who reaches for Cancel as the order fills is told that it is too late.
    if (OrderTerms::isChangeable(*oData)) {
        for (Button* button : std::as_const(m_buttons))
            button->setEnabled(true);
    }
    // Lines and the reason may have appeared or gone, which changes the height the callout needs.
    reposition();
}

void OrderBookDetailsCallout::showLines()
{
    // `place` counts just the lines shown, while `index` counts all of them. A skipped line thus
    // leaves no hole in the grid, and the labels still match their lines.
    int place = 0;
    for (int index = 0; const OrderDetailLine& line : orderDetailLines(*oData)) {
        const Line& labels = m_lines[index++];
        for (Label* label : {labels.caption, labels.value}) {
            // Each pair is taken out before it is placed again, because a line that appears or
            // vanishes shifts those after it.
            m_grid->removeWidget(label);
            label->setVisible(line.value.has_value());
        }
        if (!line.value)
            continue;
        labels.value->setText(Utilities::orHyphen(*line.value));
        // With two lines abreast, place 3 goes to row 3 / 2 = 1, its caption to column 3 % 2 * 2 =
        // 2 and its value to column 3.
        m_grid->addWidget(labels.caption, place / linesAbreast, place % linesAbreast * 2);
        m_grid->addWidget(labels.value, place / linesAbreast, place % linesAbreast * 2 + 1);
        ++place;
    }
}

void OrderBookDetailsCallout::request(QLatin1StringView event, const QString& refusal)
{
    // If the callout does not close, nothing is sent.
    if (!closePopUp())
        return;
    ZunoCB& zuno = *ZunoCB::getInstance();
    // Tested again at the click, as the buttons stay enabled after the order has been filled or
    // cancelled.
    if (OrderTerms::isChangeable(*oData))
        zuno.session.root.dispatchEvent({.type = event, .oData = oData});
    else
        zuno.displayPopup(refusal, ALERTYPE_INFO);
}
