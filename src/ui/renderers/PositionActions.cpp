/*
 * Offers conversions and the square-off of one position, on two faces of a stacked layout. A
 * conversion button opens the entry face and creates `m_conversion`; submitting checks the
 * quantity against it, and closing the entry drops it. Both kinds of request pass through
 * `askFirst`, whose answer may come after this widget is gone. What the answer needs is therefore
 * copied into the lambdas, and the widget is reached through a `QPointer`.
 */
#include "ui/renderers/PositionActions.h"

#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/watch/OrderLaunch.h"
#include "common/Numbers.h"
#include "common/ScreenValues.h"
#include "skins/Skin.h"
#include "ui/components/Button.h"
#include "ui/components/Label.h"
#include "ui/components/TextInput.h"
#include "ui/components/WrappingRow.h"
#include "ui/shell/SecondRequestQuestion.h"
#include "ui/shell/ZunoCB.h"

#include <QBoxLayout>
#include <QStackedLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

// Indexes into the stacked layout; the constructor must add the faces in this order.
enum Face { Buttons, Entry };

constexpr int quantityDigits = 8;
constexpr int quantityBoxWidth = 88;

QHBoxLayout* newRow(QWidget* face)
{
    auto* row = new QHBoxLayout(face);
    row->setContentsMargins(Metrics::gap, 0, Metrics::gap, Metrics::gap);
    row->setSpacing(Metrics::gap / 2);
    return row;
}

Button* addButton(QBoxLayout* row, const QString& name, const QString& caption,
                  Button::Kind kind = Button::Kind::Normal)
{
    auto* button = new Button(caption, kind);
    button->setObjectName(name);
    row->addWidget(button);
    return button;
}

} // namespace

PositionActions::PositionActions(NetPosition position, QWidget* parent)
    : QWidget(parent)
    , m_position(std::move(position))
    , m_faces(new QStackedLayout(this))
    , lblQty(new Label({}, u"fs12 txtbd"_s))
    , txtQty(new TextInput)
    , lblproductType(new Label({}, u"fs11 pA3"_s))
{
    setObjectName("grpConversion");
    m_faces->addWidget(newButtons());
    m_faces->addWidget(newEntry());
}

QWidget* PositionActions::newButtons()
{
    auto* face = new QWidget;
    QHBoxLayout* row = newRow(face);
    // One button for each part that `Conversion::offers` names for the position. The position is a
    // copy fixed at construction, so the set of buttons does not change afterwards.
    for (const Conversion::Part part : Conversion::offers(m_position)) {
        const QString name = Conversion::nameOf(part);
        connect(addButton(row, "btnConvert"_L1 + name, "Convert "_L1 + name), &Button::clicked, this,
                [this, part] { openEntry(part); });
    }
    row->addStretch();
    Button* btnSquareOff = addButton(row, u"btnSquareOff"_s, u"Square Off"_s, Button::Kind::Primary);
    // With a closing quantity of 0 there is nothing to square off.
    btnSquareOff->setEnabled(m_position.closingQuantity() != 0);
    connect(btnSquareOff, &Button::clicked, this, &PositionActions::squareOff);
    return face;
}

QWidget* PositionActions::newEntry()
{
    txtQty->setObjectName("txtQty");
    // Digits alone, at most 8 of them, so the entry cannot exceed 99999999. Whether the quantity
    // suits the conversion is decided in `submit`.
    txtQty->setRestrict(TextInputRestrictNumeric);
    txtQty->setMaxChars(quantityDigits);
    txtQty->setAlignment(Qt::AlignRight);
    txtQty->setFixedWidth(quantityBoxWidth);
    connect(txtQty, &TextInput::returnPressed, this, &PositionActions::submit);
    lblproductType->setWordWrap(true);

    // A long target ("CARRYFORWARD") cannot wrap: on a narrow panel the buttons go to a line of their own instead.
    auto* face = new QWidget;
    auto* row = new WrappingRow(face);
    row->setContentsMargins(Metrics::gap, 0, Metrics::gap, Metrics::gap);
    row->setSpacing(Metrics::gap / 2);
    row->addLeading(lblQty);
    row->addLeading(txtQty);
    row->addLeading(lblproductType, 1);
    auto* btCancel = new Button(u"Cancel"_s, Button::Kind::Normal);
    btCancel->setObjectName("btCancel");
    row->addTrailing(btCancel);
    auto* btnSubmit = new Button(u"Convert"_s, Button::Kind::Primary);
    btnSubmit->setObjectName("btnSubmit");
    row->addTrailing(btnSubmit);
    connect(btCancel, &Button::clicked, this, &PositionActions::closeEntry);
    connect(btnSubmit, &Button::clicked, this, &PositionActions::submit);
    return face;
}

void PositionActions::openEntry(Conversion::Part part)
{
    // Replaces any earlier conversion, then fills the labels from the new one. The quantity starts
    // at the bound and is selected, so the user can accept it with Return or type over it.
    m_conversion.emplace(m_position, part);
    lblQty->setText(m_conversion->caption());
    lblproductType->setText(m_conversion->sToProduct());
    txtQty->setText(QString::number(m_conversion->bound()));
    m_faces->setCurrentIndex(Entry);
    txtQty->setFocus();
    txtQty->selectAll();
}

void PositionActions::closeEntry()
{
    // An empty `m_conversion` marks the entry as closed, and `submit` then does nothing.
    m_conversion.reset();
    txtQty->clear();
    m_faces->setCurrentIndex(Buttons);
}

void PositionActions::submit()
{
    if (!m_conversion)
        return;
    ZunoCB& zuno = *ZunoCB::getInstance();
    // Each failure gets a popup tied to the quantity box. The entry stays open with its text, so
    // that the user can correct it.
    if (const QStringList failures = m_conversion->check(txtQty->text()); !failures.isEmpty()) {
        for (const QString& failure : failures)
            zuno.displayPopup(failure, ALERTYPE_INFO, txtQty);
        return;
    }
    // Copied before asking, because the answer closes the entry, which resets `m_conversion` and
    // clears the text box.
    const Conversion conversion = *m_conversion;
    const qint64 quantity = Utilities::toInt64(txtQty->text());
    askFirst(RequestLife::Kind::Conversion, [self = QPointer(this), conversion, quantity](bool send) {
        // The entry closes on a No as well, before the answer is looked at.
        if (self)
            self->closeEntry();
        if (!send)
            return;
        // A slow answer must not invite a second conversion of the same quantity.
        if (self)
            self->setEnabled(false);
        // Disabling covers the whole widget, the square-off button included, until the request
        // settles. If the widget is gone by the time of the answer, the conversion is still
        // submitted, with an empty callback.
        const Callback<> onSettled = self ? Callback<>(self, [self] { self->setEnabled(true); }) : Callback<>();
        conversion.submit(ZunoCB::getInstance()->session, quantity, onSettled);
    });
}

void PositionActions::squareOff()
{
    // Captures a copy of the position instead of `this`, so a Yes can be carried out after the
    // widget has been destroyed.
    askFirst(RequestLife::Kind::SquareOff, [position = m_position](bool send) {
        if (!send)
            return;
        // The event carries the opposite trade: the scrip, the closing side, the closing quantity
        // as text and the product, so that the new order closes the position under the same
        // product.
        ZunoCB::getInstance()->session.root.dispatchEvent({
            .type = CustomEvent::NEW_ORDER,
            .oData = position.oScrip,
            .oSource = position.closingSide(),
            .oAdditionalData = QString::number(position.closingQuantity()),
            .oObject = SquareOff{.ProductType = position.product},
        });
    });
}

// The answer is tied to the application, not to this drawer: a trade reloads the positions, and with them the
// drawers, while the question is open, and a Yes must still be carried out.
void PositionActions::askFirst(RequestLife::Kind kind, const std::function<void(bool send)>& go)
{
    ZunoCB& zuno = *ZunoCB::getInstance();
    // `value(0)` gives null when no request on the position is open, and the first one otherwise.
    const RequestLife* open = zuno.session.requests.openOn(RequestKeeper::positionOf(m_position)).value(0);
    SecondRequestQuestion::ask(zuno, &zuno, open, kind, go);
}
