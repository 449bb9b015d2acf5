/*
 * Builds the ticket's widgets once, in the constructor, and from then on only repaints them from
 * the form. The helpers for lists, boxes, checks and the time button create a control, send what
 * the user does straight to the ticket, and add a binding that copies one form field back to the
 * control. When the ticket emits `changed`, `showForm` runs the bindings and `showStage` then
 * locks or unlocks the controls for the current stage. The ticket decides whether input counts, so
 * a control can be set back to the form's value. Quotes take a separate path through `m_quotePace`
 * to the quote strip.
 */
#include "ui/trading/ticket/OrderEntryG.h"

#include "css/Theme.h"
#include "skins/Skin.h"
#include "ui/components/Button.h"
#include "ui/components/CallDown.h"
#include "ui/components/Label.h"
#include "ui/components/ScrollPane.h"
#include "ui/components/TextInput.h"
#include "ui/components/Transition.h"
#include "ui/login/SecondLevelAuthG.h"
#include "ui/trading/ticket/OrderEntryGCB.h"
#include "ui/trading/ticket/TicketQuoteStrip.h"

#include <QBoxLayout>
#include <QEvent>

using namespace Constants;
using namespace Qt::StringLiterals;
using Stage = OrderEntryGCB::Stage;

namespace {

/// Room for this many rows is kept, so that the ticket does not jump when the order type changes.
constexpr int usualRows = 5;
constexpr int buttonWidth = 110;

Button* namedButton(const char* name, const QString& caption)
{
    auto* button = new Button(caption);
    button->setObjectName(name);
    // A minimum and not a fixed width, so a longer caption can still widen the button.
    button->setMinimumWidth(buttonWidth);
    return button;
}

/// A raised panel with a column layout.
QWidget* newCard(const char* name, int padding)
{
    auto* card =
        new Background({.fill = themeColors().raised, .outline = themeColors().border, .radius = Metrics::radius});
    card->setObjectName(name);
    (new QVBoxLayout(card))->setContentsMargins(QMargins() + padding);
    return card;
}

QBoxLayout* newColumnIn(QWidget* widget)
{
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins({});
    column->setSpacing(Metrics::margin);
    return column;
}

} // namespace

// The widgets created in the initialisers have no parent yet; the layouts filled below give them
// one.
OrderEntryG::OrderEntryG(OrderEntryGCB& ticket)
    : btnSubmit(namedButton("btnSubmit", u"Submit"_s))
    , btnBack(namedButton("btnBack", u"Back"_s))
    , m_ticket(ticket)
    , m_quote(new TicketQuoteStrip)
    , hGrpMainOrderEntryFields(new QWidget)
    , grpSecondLevelAuth(newCard("grpSecondLevelAuth", Metrics::margin))
    , btnClear(namedButton("btnClear", u"Clear"_s))
{
    auto* fields = new QHBoxLayout(hGrpMainOrderEntryFields);
    fields->setContentsMargins({});
    fields->setSpacing(Metrics::margin);
    // While the second leg is shown, the two parts share the width 7 to 3. Once it is hidden it
    // takes no room, and the main fields get the whole width.
    fields->addWidget(makeMainFields(), 7);
    fields->addWidget(makeSecondLeg(), 3);

    // In a low window the quote and the fields scroll, and the token panel and the buttons stay in reach.
    auto* sheet = new QWidget;
    QBoxLayout* scrolled = newColumnIn(sheet);
    scrolled->addWidget(m_quote);
    scrolled->addWidget(hGrpMainOrderEntryFields);
    auto* pane = new ScrollPane(sheet);
    pane->setFocusPolicy(Qt::NoFocus);

    QBoxLayout* column = newColumnIn(this);
    column->addWidget(pane, 1);
    column->addWidget(grpSecondLevelAuth);
    // Takes no room until `showTokenPanel` fills and shows it.
    grpSecondLevelAuth->hide();
    column->addLayout(makeButtons());

    // Quotes can come far more often than the form changes, so they repaint only the strip and run
    // none of the bindings.
    connect(&ticket, &OrderEntryGCB::quoteChanged, this, [this] { m_quotePace.changed(); });
    connect(&ticket, &OrderEntryGCB::changed, this, &OrderEntryG::showForm);
    // The signals bring only later changes, so the first state is painted here. This has to follow
    // the three make functions, since `showForm` can fill only the controls whose bindings exist
    // by then.
    showQuote();
    showForm();
}

QWidget* OrderEntryG::makeMainFields()
{
    auto* group = new QWidget;
    auto* columns = new QHBoxLayout(group);
    columns->setContentsMargins({});
    columns->setSpacing(Metrics::margin);
    // The strut sets the least height of the row of columns: five controls and the four gaps
    // between them. With a control height of 30 and a gap of 6, that would be 5 * 36 - 6 = 174.
    columns->addStrut(usualRows * (Metrics::controlHeight + Metrics::gap) - Metrics::gap);
    const BoxLimits quantity{8, TextInputRestrictNumeric};
    const BoxLimits price{10, TextInputRestrictDecimal};

    const Column left = addColumn(columns, 96);
    addList(left, "ddlBuySell", u"Buy / Sell :"_s, &TicketForm::side);
    addList(left, "ddlOrderType", u"Order Type :"_s, &TicketForm::orderType);
    // The caption is empty because the form supplies it through `TicketBox::label`. The box is
    // kept in a member as the one to focus when no other field had the focus before a lock.
    txtQty = addBox(left, "txtQty", {}, &TicketForm::qty, quantity);
    // Only this box is filtered, which is why `eventFilter` need not ask which object the event is
    // for.
    addBox(left, "txtPrice", u"Price :"_s, &TicketForm::price, price)->installEventFilter(this);
    addBox(left, "txtTriggerPrice", u"Trigger Price :"_s, &TicketForm::triggerPrice, price);
    addBox(left, "txtProtPer", u"Mkt Prot % :"_s, &TicketForm::protection, {5, TextInputRestrictDecimal},
           makeHint("imgMktProtToolTip", u"About market protection"_s, &OrderEntryGCB::toolTipMktProt));

    const Column right = addColumn(columns, 70);
    addList(right, "ddlProductType", u"Product :"_s, &TicketForm::product);
    addList(right, "ddlFill", u"Fill :"_s, &TicketForm::fill);
    addList(right, "ddlValidity", u"Validity :"_s, &TicketForm::validity);
    addBox(right, "txtDay", u"Days :"_s, &TicketForm::days, {3, TextInputRestrictNumeric});
    addGoodTillTime(right);
    addBox(right, "txtDiscQty", {}, &TicketForm::discQty, quantity);
    addCheck(right, "chkPrivateOrder", u"Private Order"_s, &TicketForm::privateOrder);
    addCheck(right, "chkCOL", u"COL"_s, &TicketForm::col,
             makeHint("imgCOLToolTip", u"About COL"_s, &OrderEntryGCB::toolTipCOL));
    return group;
}

QWidget* OrderEntryG::makeSecondLeg()
{
    QWidget* panel = newCard("grpSecondLegOrder", Metrics::gap);
    const BoxLimits price{10, TextInputRestrictDecimal};

    // The cast is unchecked and holds because `newCard` installs a `QVBoxLayout`; another kind of
    // layout there would break it.
    const Column column = addColumn(static_cast<QBoxLayout*>(panel->layout()), 58);
    column.layout->addWidget(new Label(u"Second Leg"_s, u"fs13 txtbd"_s));
    // Adds a line of text that the form computes. The outer lambda may capture by reference
    // because it is called only within this function, but the binding outlives the function and so
    // copies the label and the member pointer.
    const auto addRange = [&](const char* name, QString (TicketForm::*text)() const) {
        auto* label = new Label({}, u"fs11"_s);
        label->setObjectName(name);
        label->setColor(themeColors().mutedText);
        label->setAlignment(Qt::AlignRight);
        column.layout->addWidget(label);
        m_bindings.emplace_back([label, text](const TicketForm& form) { label->setText((form.*text)()); });
    };
    addList(column, "ddlSecondLegOrderType", u"Type :"_s, &TicketForm::secondLegOrderType);
    addBox(column, "txtSecondLegPrice", u"Price :"_s, &TicketForm::secondLegPrice, price);
    addRange("lblLPR", &TicketForm::limitRangeText);
    addBox(column, "txtSecondLegTriggerPrice", u"Trigger :"_s, &TicketForm::secondLegTriggerPrice, price);
    addRange("lblTPR", &TicketForm::triggerRangeText);

    // One binding hides the whole panel, while the rows inside still follow their own `shown`
    // flags.
    m_bindings.emplace_back([panel](const TicketForm& form) { panel->setVisible(form.secondLegShown); });
    return panel;
}

// The row is returned without a parent, and the constructor's `addLayout` takes it over.
QBoxLayout* OrderEntryG::makeButtons()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(Metrics::gap);
    row->addStretch();
    for (Button* button : {btnSubmit, btnClear, btnBack})
        row->addWidget(button);
    connect(btnSubmit, &Button::clicked, &m_ticket, &OrderEntryGCB::btnSubmit_clickHandler);
    connect(btnClear, &Button::clicked, &m_ticket, &OrderEntryGCB::btnClear_clickHandler);
    // Back closes the ticket and not this widget; the ticket's `closed` signal then takes the
    // window down.
    connect(btnBack, &Button::clicked, &m_ticket, &OrderEntryGCB::close);
    m_bindings.emplace_back(
        [this](const TicketForm& form) { btnSubmit->setKind(form.isBuy() ? Button::Kind::Buy : Button::Kind::Sell); });
    return row;
}

// Every column gets the same stretch. Rows are kept at the top, so hiding some leaves the space
// below the others and does not spread them apart.
OrderEntryG::Column OrderEntryG::addColumn(QBoxLayout* parent, int captionWidth)
{
    auto* rows = new QVBoxLayout;
    rows->setSpacing(Metrics::gap);
    rows->setAlignment(Qt::AlignTop);
    parent->addLayout(rows, 1);
    return {rows, captionWidth};
}

// The caption, the control and the optional hint sit in one widget, so a binding shows or hides
// the entire row with a single call. The returned pointers are for those bindings; the layouts own
// the widgets.
OrderEntryG::Row OrderEntryG::addRow(const Column& column, const QString& caption, QWidget* control, QWidget* hint)
{
    const Row row{new QWidget, new Label(caption, u"fs13"_s)};
    row.widget->setFixedHeight(Metrics::controlHeight);
    row.caption->setFixedWidth(column.captionWidth);
    // The columns share the width evenly, whatever the lists hold.
    control->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* layout = new QHBoxLayout(row.widget);
    layout->setContentsMargins({});
    layout->setSpacing(Metrics::gap / 2);
    layout->addWidget(row.caption);
    layout->addWidget(control, 1);
    if (hint)
        layout->addWidget(hint);
    column.layout->addWidget(row.widget);
    return row;
}

// The member pointer says which list of the form this control stands for, both when it reports a
// choice and when it is repainted.
void OrderEntryG::addList(const Column& column, const char* name, const QString& caption,
                          TicketChoice TicketForm::*field)
{
    auto* list = new CallDown;
    list->setObjectName(name);
    const Row row = addRow(column, caption, list);
    // The selected item is dereferenced unchecked, so `change` must come only while an item is
    // selected.
    connect(list, &CallDown::change, this, [this, list, field] { m_ticket.choose(field, *list->selectedItem()); });
    m_bindings.emplace_back([list, row, field](const TicketForm& form) {
        const TicketChoice& choice = form.*field;
        // The items go in before the selection, which is looked up among them by its label.
        list->setDataProvider(choice.items);
        list->setSelectedItemByLabel(choice.selected.label);
        list->setEnabled(choice.enabled);
        row.widget->setVisible(choice.shown);
    });
}

TextInput* OrderEntryG::addBox(const Column& column, const char* name, const QString& caption,
                               TicketBox TicketForm::*field, BoxLimits limits, QWidget* hint)
{
    auto* input = new TextInput;
    input->setObjectName(name);
    input->setMaxChars(limits.maxChars);
    input->setRestrict(limits.characters);
    input->setStyleName(u"fs14 txtbd"_s);
    input->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    input->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    const Row row = addRow(column, caption, input, hint);
    // Qt's line edits raise `textEdited` for typing but not for `setText`, so a repaint does not
    // come back as an edit.
    connect(input, &TextInput::textEdited, this, [this, field](const QString& text) { m_ticket.edit(field, text); });
    m_bindings.emplace_back([input, row, field](const TicketForm& form) {
        const TicketBox& box = form.*field;
        // Every keystroke comes back here through `changed`, and setting equal text again would
        // move the cursor to the end. Typing 5 after the 1 of "120" gives "1520" in both the box
        // and the form, so the box is left alone. If the ticket did not accept the edit, the texts
        // differ and the box returns to the form's text.
        if (input->text() != box.text)
            input->setText(box.text);
        // An empty label means that the caption given at construction stays.
        if (!box.label.isEmpty())
            row.caption->setText(box.label);
        input->setEnabled(box.enabled);
        row.widget->setVisible(box.shown);
    });
    return input;
}

void OrderEntryG::addCheck(const Column& column, const char* name, const QString& caption,
                           TicketCheck TicketForm::*field, QWidget* hint)
{
    auto* box = new CheckBox(caption);
    box->setObjectName(name);
    // The row's caption is left empty, so the check box lines up with the controls above it and
    // carries its own text.
    const Row row = addRow(column, {}, box, hint);
    // In Qt `clicked` comes from the user and not from `setChecked`, so the binding below cannot
    // start a loop.
    connect(box, &CheckBox::clicked, this, [this, field](bool ticked) { m_ticket.tick(field, ticked); });
    m_bindings.emplace_back([box, row, field](const TicketForm& form) {
        box->setChecked((form.*field).ticked);
        row.widget->setVisible((form.*field).shown);
    });
}

// The time is picked in a selector and not typed, so the control is a button whose caption is the
// chosen time. The binding fills the caption in.
void OrderEntryG::addGoodTillTime(const Column& column)
{
    Button* button = namedButton("toggleButtonTime", {});
    const Row row = addRow(column, u"Time :"_s, button);
    connect(button, &Button::clicked, &m_ticket, &OrderEntryGCB::pickGoodTillTime);
    m_bindings.emplace_back([button, row](const TicketForm& form) {
        button->setCaption(form.goodTillTime.text);
        row.widget->setVisible(form.goodTillTime.shown);
    });
}

// The action is a member of the ticket, called directly on a click. The icon gets its parent when
// `addRow` puts it into a row.
QWidget* OrderEntryG::makeHint(const char* name, const QString& description, void (OrderEntryGCB::*action)())
{
    auto* hint = new IconButton(u"info"_s, description);
    hint->setObjectName(name);
    connect(hint, &Button::clicked, &m_ticket, action);
    return hint;
}

// A press in the price box already counts as the user taking over the price, so a quote that comes
// between the click and the first key does not fill it. Returning false lets the press go on to
// the box, which still needs it to place the cursor.
bool OrderEntryG::eventFilter(QObject* /*priceBox*/, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        m_ticket.priceTouched();
    return false;
}

void OrderEntryG::showQuote()
{
    m_quote->showQuote(m_ticket.quote());
}

void OrderEntryG::showForm()
{
    // `changed` can still come after the ticket has closed, for example at the end of
    // `takeRangeAnswer`. The controls then stay as they were.
    if (m_ticket.stage() == Stage::Closed)
        return;
    // The bindings run before `showStage`, which asks whether the control due for the focus is
    // enabled, and that is something they have just set.
    for (const auto& binding : m_bindings)
        binding(m_ticket.form());
    showStage();
}

// Locks the controls when the ticket leaves the open stages and unlocks them on its return, moving
// the focus on both occasions. If the user is in the price box as the ranges are requested, that
// box is remembered, this widget holds the focus meanwhile, and the box gets it back at `Idle`.
void OrderEntryG::showStage()
{
    const Stage stage = m_ticket.stage();
    // A confirmation keeps the user from the fields by itself, and they should stay legible under it.
    const bool open = stage == Stage::Idle || stage == Stage::Confirming;
    // Submit is enabled exactly while the ticket is open, so its state tells what the last call
    // left. It starts enabled, so the first call, at `NotLoaded`, counts as a lock and sets
    // `m_focusAfterLock` to the quantity box. The pointer is therefore set before any unlock uses
    // it.
    const bool wasOpen = btnSubmit->isEnabled();

    // Left to itself, Qt would pass the focus to some button that the next Enter would press.
    if (wasOpen && !open)
        m_focusAfterLock = hGrpMainOrderEntryFields->isAncestorOf(focusWidget()) ? focusWidget() : txtQty;
    if (wasOpen != open)
        setFocus();
    // Disabling the group disables everything inside it without touching the enabled state that
    // the bindings give each control.
    for (QWidget* widget : std::initializer_list<QWidget*>{hGrpMainOrderEntryFields, btnSubmit, btnClear})
        widget->setEnabled(open);
    // Back stays usable before loading and during the second factor, so that the user can leave
    // the ticket at those points.
    btnBack->setEnabled(stage != Stage::Ranges);
    // Comes after the focus was parked on this widget, because a new token panel takes the focus
    // for itself.
    showTokenPanel(stage == Stage::Token);
    // A field that the form has disabled is passed over, and this widget keeps the focus. With the
    // Tab reason a line edit selects its text, so typing replaces it.
    if (open && !wasOpen && m_focusAfterLock->isEnabled())
        m_focusAfterLock->setFocus(Qt::TabFocusReason);
}

/// Each attempt gets a new panel, so that the late answer to an abandoned one cannot confirm another order.
void OrderEntryG::showTokenPanel(bool shown)
{
    // `showForm` gets here on every change, and without this test each repaint during the second
    // factor would replace the panel the user is typing in.
    if (shown == (m_tokenPanel != nullptr))
        return;
    if (!shown) {
        Transition::fadeOut(grpSecondLevelAuth);
        grpSecondLevelAuth->hide();
        m_tokenPanel->hide();
        // The panel may be the caller, since its `closeCallback` leads here through
        // `closeSecondLevelAuth` and `changed`. It is therefore deleted only when control is back
        // in the event loop.
        std::exchange(m_tokenPanel, nullptr)->deleteLater();
        return;
    }
    auto* panel = new SecondLevelAuthG(m_ticket.secondFactorPrompt());
    // This reports only that the panel has finished. The ticket learns of a confirmation through
    // the `SECONDLEVELAUTH_ORDREQ` event.
    panel->closeCallback = {&m_ticket, &OrderEntryGCB::closeSecondLevelAuth};
    grpSecondLevelAuth->layout()->addWidget(panel);
    panel->show();
    grpSecondLevelAuth->show();
    Transition::fadeIn(grpSecondLevelAuth);
    panel->setFocus();
    m_tokenPanel = panel;
}
