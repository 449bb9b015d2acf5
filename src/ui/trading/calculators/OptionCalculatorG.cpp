/*
 * Prices an option from typed texts and shows the outcome on a second page of the same panel.
 * Calculating validates the texts, fills one column of labels for the call and one for the put,
 * and turns the page; Done turns it back. The base class handles the buttons but relies on the
 * derived constructor, which adds the form as page 0 and the results as page 1 and makes the
 * labels of both columns. Until then the columns hold null pointers.
 */
#include "ui/trading/calculators/OptionCalculatorG.h"

#include "bl/trading/calculators/CalculatorValidation.h"
#include "bl/trading/calculators/Figures.h"
#include "skins/Skin.h"
#include "ui/components/Backgrounds.h"
#include "ui/components/FormField.h"
#include "ui/components/Label.h"
#include "ui/components/TextInput.h"
#include "ui/components/Transition.h"
#include "ui/trading/calculators/CalculatorForm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QStackedWidget>

using namespace OptionCalc;
using namespace Qt::StringLiterals;

namespace {

struct ResultRow {
    QLatin1StringView name;
    QLatin1StringView caption;
};

// showValuation writes by position, so the order must stay price, delta, gamma, theta, vega, rho.
// The number of rows must also equal the size of Column in the header, or the label arrays no
// longer match its parameter type.
constexpr std::array resultRows{
    ResultRow{"lblTherotical"_L1, "Theoretical Price"_L1},
    ResultRow{"lblDelta"_L1, "Delta"_L1},
    ResultRow{"lblGamma"_L1, "Gamma"_L1},
    ResultRow{"lblTheta"_L1, "Theta"_L1},
    ResultRow{"lblVega"_L1, "Vega"_L1},
    ResultRow{"lblRho"_L1, "Rho"_L1},
};

void showValuation(const std::array<Label*, resultRows.size()>& labels, const Valuation& value)
{
    labels[0]->setText(Figures::priceText(value.price));
    std::size_t row = 1;
    for (const double greek : {value.delta, value.gamma, value.theta, value.vega, value.rho})
        labels[row++]->setText(Utilities::shortestText(greek));
}

/// Adds a row of two choices that exclude each other, with the first one chosen.
void addChoice(CalculatorForm* form, const QString& caption, RadioButton* first, RadioButton* second)
{
    // Each pair has a group of its own, so that picking Put leaves the choice of method alone. The
    // form owns the group.
    auto* pair = new QButtonGroup(form);
    pair->addButton(first);
    pair->addButton(second);
    first->setChecked(true);
    form->addChoice(caption, first, second);
}

} // namespace

OptionCalculatorGCB::OptionCalculatorGCB()
    : CalculatorPanel(u"Option Calculator"_s)
    , txtSpotPrice(createField("txtSpotPrice", u"Spot Price"_s))
    , txtStrikePrice(createField("txtStrikePrice", u"Strike Price"_s))
    , txtVolatility(createField("txtVolatility", u"Volatility (%)"_s))
    , txtInterestRate(createField("txtInterestRate", u"Interest Rate (%)"_s))
    , txtDividendYield(createField("txtDividendYield", u"Dividend Yield (%)"_s))
    , txtDaysUntilExpiration(createField("txtDaysUntilExpiration", u"Days to Expiry"_s))
    , txtMarketValue(createField("txtMarketValue", u"Market Value"_s))
    , rBtnPut(new RadioButton(u"Put"_s, this))
    , rBtnCoxRoss(new RadioButton(u"Cox-Ross-Rubinstein"_s, this))
    , lblMarketValueResult(withName(new Label({}, u"fs14 txtbd"_s), "lblMarketValueResult"))
    , m_pages(setContent(new QStackedWidget))
{
}

void OptionCalculatorGCB::calculate_clickHandler()
{
    const OptionTexts texts{txtSpotPrice->text(),    txtStrikePrice->text(),   txtVolatility->text(),
                            txtInterestRate->text(), txtDividendYield->text(), txtDaysUntilExpiration->text(),
                            txtMarketValue->text()};
    if (warns(CalculatorValidation::ValidateOptionValue(texts)))
        return;
    // Both valuations come back whichever option is chosen, so that choice doesn't decide which
    // column is filled. An unchecked rBtnPut means Call, and an unchecked rBtnCoxRoss means
    // Black-Scholes.
    const Result result =
        CalculateOptionPrice(texts, rBtnPut->isChecked() ? Option::Put : Option::Call,
                             rBtnCoxRoss->isChecked() ? Method::CoxRossRubinstein : Method::BlackScholes);
    showValuation(m_callResults, result.call);
    showValuation(m_putResults, result.put);
    lblMarketValueResult->setText(Figures::priceText(result.marketPrice));
    // Turned last, so that the results already hold the new figures when they fade in.
    rotateResults();
}

void OptionCalculatorGCB::clear_clickHandler()
{
    for (TextInput* field :
         {txtSpotPrice, txtStrikePrice, txtVolatility, txtInterestRate, txtDividendYield, txtDaysUntilExpiration})
        field->setText(u"0"_s);
    // This field is the optional one, so it goes blank instead of 0. The option and method choices
    // stay as they are.
    txtMarketValue->clear();
}

void OptionCalculatorGCB::rotateResults()
{
    Transition::fadeOut(m_pages->currentWidget());
    // With two pages, 1 - 0 gives 1 and 1 - 1 gives 0; a third page would break this.
    // currentWidget() is the leaving page before this line and the arriving one after it.
    m_pages->setCurrentIndex(1 - m_pages->currentIndex());
    Transition::fadeIn(m_pages->currentWidget());
}

OptionCalculatorG::OptionCalculatorG()
{
    m_pages->addWidget(createInputPage());
    m_pages->addWidget(createResultPage());
}

QWidget* OptionCalculatorG::createInputPage()
{
    txtMarketValue->setPrompt(u"optional"_s);
    CalculatorForm* form = createForm({txtSpotPrice, txtStrikePrice, txtVolatility, txtInterestRate, txtDividendYield,
                                       txtDaysUntilExpiration, txtMarketValue});
    addChoice(form, u"Option"_s, new RadioButton(u"Call"_s), rBtnPut);
    addChoice(form, u"Method"_s, new RadioButton(u"Black-Scholes"_s), rBtnCoxRoss);
    return createPage({createButtons()}, form);
}

QWidget* OptionCalculatorG::createResultPage()
{
    auto* table = new QGridLayout;
    table->setSpacing(Metrics::gap);
    table->addWidget(new Label(u"Call"_s, u"fs13 txtbd"_s), 0, 1, Qt::AlignRight);
    table->addWidget(new Label(u"Put"_s, u"fs13 txtbd"_s), 0, 2, Qt::AlignRight);
    table->addWidget(new Separator, 1, 0, 1, 3);
    for (std::size_t figure = 0; figure < resultRows.size(); ++figure) {
        const QString style = figure == 0 ? u"fs14 txtbd"_s : u"fs13"_s;
        m_callResults[figure] = withName(new Label({}, style), resultRows[figure].name + "Call"_L1);
        m_putResults[figure] = withName(new Label({}, style), resultRows[figure].name + "Put"_L1);
        // Read before the row's widgets go in, so that all three share it: headings and separator
        // fill rows 0 and 1, the price lands in row 2, rho in row 7, and the closing separator in
        // row 8.
        const int row = table->rowCount();
        table->addWidget(new Label(resultRows[figure].caption, u"fs13"_s), row, 0);
        table->addWidget(m_callResults[figure], row, 1, Qt::AlignRight);
        table->addWidget(m_putResults[figure], row, 2, Qt::AlignRight);
    }
    table->addWidget(new Separator, table->rowCount(), 0, 1, 3);

    auto* done = new Button(u"Done"_s, Button::Kind::Primary);
    connect(done, &Button::clicked, this, &OptionCalculatorG::rotateResults);
    auto* footer = new QHBoxLayout;
    footer->addWidget(new Label(u"Market Value"_s, u"fs13"_s));
    footer->addWidget(lblMarketValueResult, 1);
    footer->addWidget(done);
    return createPage({table, footer});
}
