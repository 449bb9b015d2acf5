/*
 * Creates the widgets of the symbol lookup, lays them out and connects them to the handlers of the
 * base class. The widgets are kept in members inherited from SymbolLookupGCB, which reads and
 * changes them, so they must all exist before the connections are made. The drop-downs stay empty
 * here, until the base's createCompleteHandler() fills them.
 */
#include "ui/trading/lookup/SymbolLookupG.h"

#include "common/ScreenValues.h"
#include "skins/Skin.h"
#include "ui/components/BusyIndicator.h"
#include "ui/components/CallDown.h"
#include "ui/components/FormField.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/lookup/LookupResults.h"

#include <QGridLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int formColumns = 3;
constexpr int buttonWidth = 100;
/// Every printable character but "^" and "|", which delimit the request.
constexpr auto freeText = R"( -\]_-{}~\x{A0}-\x{10FFFF})"_L1;

// Length and permitted characters are limited at the input itself, ahead of the checks made on
// Search.
TextInput* textField(const char* name, int maxChars, const QString& characters)
{
    auto* field = withName(new TextInput, name);
    field->setMaxChars(maxChars);
    field->setRestrict(characters);
    return field;
}

} // namespace

SymbolLookupG::SymbolLookupG(const LookupPurpose& purpose, Callback<> closeCallback)
    : SymbolLookupGCB(purpose, std::move(closeCallback))
{
    // The layouts made by the two helpers have no owner yet; adding them to this column gives them
    // and their widgets to the panel.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(Metrics::gap * 3 / 2);
    column->addLayout(createForm());
    column->addLayout(createButtons());
    // The list asks for a third of the screen height, read once: 900 gives 300. A later change of
    // the screen does not alter it.
    grList = new LookupResults(purpose.bOrderEntryVisible, ZunoCB::getInstance()->iScreenHeight.value() / 3, this);
    column->addWidget(grList, 1);

    connect(ddlExch, &CallDown::change, this, &SymbolLookupG::onExchangeChange);
    connect(ddlInstrument, &CallDown::change, this, &SymbolLookupG::onInstrumentChange);
    connect(btnSubmit, &Button::clicked, this, &SymbolLookupG::onSearch);
    connect(btnClear, &Button::clicked, this, &SymbolLookupG::onClear);
    // A page button goes straight to sendRequest(), which uses the criteria of the last search and
    // does not read the form again.
    connect(grList, &LookupResults::pageWanted, this, &SymbolLookupG::sendRequest);
}

QLayout* SymbolLookupG::createForm()
{
    ddlExch = withName(new CallDown, "ddlExch");
    ddlInstrument = withName(new CallDown, "ddlInstrument");
    txtSymbol = textField("txtSymbol", 12, {});
    txtName = textField("txtName", 12, freeText);
    txtCode = textField("txtCode", 10, TextInputRestrictNumeric);
    // Nine characters are just enough for the prompt's pattern: two for the day, three for the
    // month and four for the year.
    txtExpiryDate = textField("txtExpiryDate", 9, freeText);
    ddlOptionType = withName(new CallDown, "ddlOptionType");
    txtStrikePrice = textField("txtStrikePrice", 8, freeText);
    txtExpiryDate->setPrompt(u"DDMMMYYYY"_s);

    auto* grid = new QGridLayout;
    grid->setSpacing(Metrics::gap);
    // Equal stretch keeps the fields in line from row to row, though the first row fills only two
    // of the three columns.
    for (int column = 0; column < formColumns; ++column)
        grid->setColumnStretch(column, 1);
    grid->addLayout(captioned(u"Exchange"_s, ddlExch), 0, 0);
    grid->addLayout(captioned(u"Instrument"_s, ddlInstrument), 0, 1);
    grid->addLayout(captioned(u"Symbol"_s, txtSymbol), 1, 0);
    grid->addLayout(captioned(u"Name"_s, txtName), 1, 1);
    grid->addLayout(captioned(u"Code"_s, txtCode), 1, 2);
    grid->addLayout(captioned(u"Expiry Date"_s, txtExpiryDate), 2, 0);
    grid->addLayout(captioned(u"Option Type"_s, ddlOptionType), 2, 1);
    grid->addLayout(captioned(u"Strike Price"_s, txtStrikePrice), 2, 2);
    return grid;
}

QLayout* SymbolLookupG::createButtons()
{
    busyMark = withName(new BusyIndicator(Metrics::iconSize, this), "busyMark");
    // Shown only while a request is running; setBusy() in the base class switches it.
    busyMark->hide();
    btnSubmit = withName(new Button(u"Search"_s, Button::Kind::Primary), "btnSubmit");
    btnClear = withName(new Button(u"Clear"_s), "btnClear");

    auto* row = new QHBoxLayout;
    row->setSpacing(Metrics::gap);
    // The stretch comes first and so pushes the mark and the buttons to the right edge.
    row->addStretch();
    row->addWidget(busyMark);
    for (Button* button : {btnSubmit, btnClear}) {
        // Gives both buttons the same width as long as neither caption needs more.
        button->setMinimumWidth(buttonWidth);
        row->addWidget(button);
    }
    return row;
}
