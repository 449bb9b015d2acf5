/*
 * Two dialogs that ask for a Yes or No and run the callback that belongs to the answer.
 * ConfirmationCB makes the buttons and keeps the callbacks, while its subclasses fill the body,
 * one with a wrapped text and the other with a grid of an order's fields. Their setMessage fills
 * in the texts, stores the callbacks and has the dialog placed again.
 */
#include "ui/components/Confirmations.h"

#include "css/Theme.h"
#include "skins/Skin.h"
#include "ui/components/Label.h"

#include <QGridLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Ties a caption to the member that fills its line, so the constructor and setMessage of
// ConfirmationOrder run over one table and cannot get out of step.
struct OrderRow {
    QLatin1StringView caption;
    QString OrderSummary::*field;
};

constexpr std::array orderRows{
    OrderRow{"Side"_L1, &OrderSummary::Side},         OrderRow{"Scrip"_L1, &OrderSummary::ScripDescription},
    OrderRow{"Quantity"_L1, &OrderSummary::Qty},      OrderRow{"Price"_L1, &OrderSummary::Price},
    OrderRow{"Value"_L1, &OrderSummary::Value},       OrderRow{"Order Type"_L1, &OrderSummary::Type},
    OrderRow{"Validity"_L1, &OrderSummary::Validity}, OrderRow{"Fill"_L1, &OrderSummary::Fill},
};

} // namespace

ConfirmationCB::ConfirmationCB()
    : btnYes(addButton(u"Yes"_s, Button::Kind::Primary))
    , btnNo(addButton(u"No"_s))
{
    setPreferredSize({420, 0});
    btnYes->setObjectName("btnYes");
    btnNo->setObjectName("btnNo");
    setDefaultButton(btnYes);
    setBackButton(btnNo);
    connect(btnYes, &Button::clicked, this, &ConfirmationCB::btnYes_clickHandler);
    connect(btnNo, &Button::clicked, this, &ConfirmationCB::btnNo_clickHandler);
}

void ConfirmationCB::setCallbacks(Callback<> success, Callback<> fail)
{
    m_success = std::move(success);
    m_fail = std::move(fail);
}

void ConfirmationCB::btnYes_clickHandler()
{
    // Closing comes first, so the callback no longer runs under an open dialog. When closePopUp
    // returns false, nothing is called.
    if (closePopUp())
        m_success();
}

void ConfirmationCB::btnNo_clickHandler()
{
    if (closePopUp())
        m_fail();
}

ConfirmationAlerts::ConfirmationAlerts()
    : txtaMessage(new Label({}, u"fs14"_s))
{
    txtaMessage->setObjectName("txtaMessage");
    txtaMessage->setWordWrap(true);
    // The explicit width of 1 overrides the label's own minimum, so the text wraps to the panel
    // instead of widening it.
    txtaMessage->setMinimumSize(1, 48);
    body()->addWidget(txtaMessage);
}

void ConfirmationAlerts::setMessage(const QString& text, Callback<> success, Callback<> fail)
{
    txtaMessage->setText(text);
    setCallbacks(std::move(success), std::move(fail));
    // The new text may wrap to another number of lines and so need another height.
    reposition();
}

void ConfirmationAlerts::makeNoTheDefault()
{
    // No remains the back button as well, so Return and the back key then give the same answer.
    setDefaultButton(btnNo);
    btnYes->setKind(Button::Kind::Normal);
    btnNo->setKind(Button::Kind::Primary);
}

ConfirmationOrder::ConfirmationOrder()
{
    setTitle(u"Confirm Order"_s);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(2 * Metrics::margin);
    grid->setColumnStretch(1, 1);
    for (const OrderRow& row : orderRows) {
        auto* caption = new Label(row.caption, u"fs12"_s);
        caption->setColor(themeColors().mutedText);
        auto* value = new Label({}, u"fs14 txtbd"_s);
        value->setWordWrap(true);
        // The number of values so far is the next free line, which makes m_values[line] the value
        // in that line of the grid.
        const int line = static_cast<int>(m_values.size());
        grid->addWidget(caption, line, 0);
        grid->addWidget(value, line, 1);
        m_values << value;
    }
    body()->addLayout(grid);
}

void ConfirmationOrder::setMessage(const OrderSummary& oOrderObject, Callback<> success, Callback<> fail)
{
    for (int line = 0; const OrderRow& row : orderRows)
        m_values[line++]->setText(oOrderObject.*row.field);

    const auto sideIs = [&](QLatin1StringView side) {
        return oOrderObject.Side.compare(side, Qt::CaseInsensitive) == 0;
    };
    // Inside the branch a side that is not a buy must be a sell. Any other text leaves the title's
    // colour and the Yes button as they are.
    if (const bool buy = sideIs("BUY"_L1); buy || sideIs("SELL"_L1)) {
        setTitleColor(buy ? themeColors().buy : themeColors().sell);
        btnYes->setKind(buy ? Button::Kind::Buy : Button::Kind::Sell);
    }
    setCallbacks(std::move(success), std::move(fail));
    reposition();
}
