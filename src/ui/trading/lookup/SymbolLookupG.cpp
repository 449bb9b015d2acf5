#include "ui/trading/lookup/SymbolLookupG.h"

#include "common/ScreenValues.h"
#include "css/Theme.h"
#include "skins/Skin.h"
#include "ui/components/BusyIndicator.h"
#include "ui/components/CallDown.h"
#include "ui/components/Label.h"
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

template <typename T>
T* withName(T* control, const char* name)
{
    control->setObjectName(name);
    return control;
}

TextInput* textField(const char* name, int maxChars, const QString& characters)
{
    auto* field = withName(new TextInput, name);
    field->setMaxChars(maxChars);
    field->setRestrict(characters);
    return field;
}

void addField(QGridLayout& grid, int row, int column, const QString& caption, QWidget* control)
{
    auto* label = new Label(caption, u"fs12"_s);
    label->setColor(themeColors().mutedText);
    control->setAccessibleName(caption);

    auto* cell = new QVBoxLayout;
    cell->setSpacing(Metrics::gap / 4);
    cell->addWidget(label);
    cell->addWidget(control);
    grid.addLayout(cell, row, column);
}

} // namespace

SymbolLookupG::SymbolLookupG(const LookupPurpose& purpose, Callback<> closeCallback)
    : SymbolLookupGCB(purpose, std::move(closeCallback))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(Metrics::gap * 3 / 2);
    column->addLayout(createForm());
    column->addLayout(createButtons());
    grList = new LookupResults(purpose.bOrderEntryVisible, ZunoCB::getInstance()->iScreenHeight.value() / 3, this);
    column->addWidget(grList, 1);

    connect(ddlExch, &CallDown::change, this, &SymbolLookupG::onExchangeChange);
    connect(ddlInstrument, &CallDown::change, this, &SymbolLookupG::onInstrumentChange);
    connect(btnSubmit, &Button::clicked, this, &SymbolLookupG::onSearch);
    connect(btnClear, &Button::clicked, this, &SymbolLookupG::onClear);
    connect(grList, &LookupResults::pageWanted, this, &SymbolLookupG::sendRequest);
}

QLayout* SymbolLookupG::createForm()
{
    ddlExch = withName(new CallDown, "ddlExch");
    ddlInstrument = withName(new CallDown, "ddlInstrument");
    txtSymbol = textField("txtSymbol", 12, {});
    txtName = textField("txtName", 12, freeText);
    txtCode = textField("txtCode", 10, TextInputRestrictNumeric);
    txtExpiryDate = textField("txtExpiryDate", 9, freeText);
    ddlOptionType = withName(new CallDown, "ddlOptionType");
    txtStrikePrice = textField("txtStrikePrice", 8, freeText);
    txtExpiryDate->setPrompt(u"DDMMMYYYY"_s);

    auto* grid = new QGridLayout;
    grid->setSpacing(Metrics::gap);
    for (int column = 0; column < formColumns; ++column)
        grid->setColumnStretch(column, 1);
    addField(*grid, 0, 0, u"Exchange"_s, ddlExch);
    addField(*grid, 0, 1, u"Instrument"_s, ddlInstrument);
    addField(*grid, 1, 0, u"Symbol"_s, txtSymbol);
    addField(*grid, 1, 1, u"Name"_s, txtName);
    addField(*grid, 1, 2, u"Code"_s, txtCode);
    addField(*grid, 2, 0, u"Expiry Date"_s, txtExpiryDate);
    addField(*grid, 2, 1, u"Option Type"_s, ddlOptionType);
    addField(*grid, 2, 2, u"Strike Price"_s, txtStrikePrice);
    return grid;
}

QLayout* SymbolLookupG::createButtons()
{
    busyMark = withName(new BusyIndicator(Metrics::iconSize, this), "busyMark");
    busyMark->hide();
    btnSubmit = withName(new Button(u"Search"_s, Button::Kind::Primary), "btnSubmit");
    btnClear = withName(new Button(u"Clear"_s), "btnClear");

    auto* row = new QHBoxLayout;
    row->setSpacing(Metrics::gap);
    row->addStretch();
    row->addWidget(busyMark);
    for (Button* button : {btnSubmit, btnClear}) {
        button->setMinimumWidth(buttonWidth);
        row->addWidget(button);
    }
    return row;
}
