/*
 * Turns four typed texts into a fair value, or into a warning when they fail validation. The base
 * class makes the fields and the result label and answers the buttons, passing the texts on
 * unparsed; the derived class only arranges those widgets on a page, which it can do because the
 * base constructor has already made them.
 */
#include "ui/trading/calculators/FairValueG.h"

#include "bl/trading/calculators/CalculatorValidation.h"
#include "skins/Skin.h"
#include "ui/components/Label.h"
#include "ui/components/TextInput.h"

#include <QBoxLayout>

using namespace Qt::StringLiterals;

FairValueGCB::FairValueGCB()
    : CalculatorPanel(u"Fair Value Calculator"_s)
    , txtIndexPrice(createField("txtIndexPrice", u"Index Price"_s))
    , txtInterestRate(createField("txtInterestRate", u"Interest Rate (%)"_s))
    , txtDividend(createField("txtDividend", u"Dividend"_s))
    , txtContractDays(createField("txtContractDays", u"Contract Days"_s))
    , lblFairValue(new Label(FairValue::noResult, u"fs18 txtbd"_s, this))
{
}

void FairValueGCB::calculate_clickHandler()
{
    const FairValueTexts texts{txtIndexPrice->text(), txtInterestRate->text(), txtDividend->text(),
                               txtContractDays->text()};
    // After a warning the label keeps whatever it showed before.
    if (!warns(CalculatorValidation::ValidateFairValue(texts)))
        lblFairValue->setText(FairValue::CalculateFairValue(texts));
}

void FairValueGCB::clear_clickHandler()
{
    // Clearing gives zeros, not blanks, and the same no-result text as at the start.
    for (TextInput* field : {txtIndexPrice, txtInterestRate, txtDividend, txtContractDays})
        field->setText(u"0"_s);
    lblFairValue->setText(FairValue::noResult);
}

FairValueG::FairValueG()
{
    lblFairValue->setObjectName("lblFairValue");
    auto* result = new QHBoxLayout;
    result->setContentsMargins(0, Metrics::gap, 0, Metrics::gap);
    result->addWidget(new Label(u"Fair Value"_s, u"fs14 txtbd"_s), 1);
    result->addWidget(lblFairValue);
    setContent(createPage({result, createButtons()},
                          createForm({txtIndexPrice, txtInterestRate, txtDividend, txtContractDays})));
}
