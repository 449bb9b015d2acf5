/*
 * Builds the header and the condition rows of one scanner table. The controls write each change
 * straight into the table's conditions, so there is no step that collects the input. The table
 * must therefore outlive the group, and its list of conditions must not be reallocated meanwhile.
 */
#include "ui/trading/alerts/EventScannerGroup.h"

#include "common/Numbers.h"
#include "common/ScreenValues.h"
#include "skins/Skin.h"
#include "ui/components/Button.h"
#include "ui/components/FormField.h"
#include "ui/components/Label.h"
#include "ui/components/TextInput.h"

#include <QBoxLayout>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

constexpr int percentageChars = 6;
constexpr int percentageWidth = 68;

TextInput* createPercentage(EventScannnerCondition& condition)
{
    auto* input = withName(new TextInput, "priceDisplay");
    input->setAccessibleName(u"Percentage"_s);
    input->setRestrict(TextInputRestrictDecimal);
    input->setMaxChars(percentageChars);
    input->setFixedWidth(percentageWidth);
    input->setAlignment(Qt::AlignRight);
    // An unset percentage shows as an empty field, not as 0.
    input->setText(condition.nPrice ? shortestText(*condition.nPrice) : QString());
    input->setEnabled(condition.isAlertSet);
    QObject::connect(input, &TextInput::textEdited, input, [input, &condition](const QString& edited) {
        const QString text = ScannerTexts::normalisedPercentage(edited);
        // Parsed from the normalised text, so that the stored number agrees with what the field
        // shows.
        condition.nPrice = leadingReal(text);
        // Written back only when it differs, so that an edit which is already in normal form
        // leaves the field alone.
        if (text != input->text())
            input->setText(text);
    });
    return input;
}

QWidget* createRow(EventScannnerCondition& condition)
{
    auto* box = withName(new CheckBox, "setAlertES");
    box->setAccessibleName(condition.sCondition);
    box->setChecked(condition.isAlertSet);
    QObject::connect(box, &CheckBox::toggled, box, [&condition](bool ticked) { condition.isAlertSet = ticked; });
    auto* text = new Label(condition.sCondition, u"fs12"_s);
    text->setWordWrap(true);

    auto* row = new QWidget;
    // The id makes the name distinct: id "7" gives "condition7".
    row->setObjectName(u"condition"_s + condition.sScannerId);
    auto* cells = new QHBoxLayout(row);
    cells->setContentsMargins(Metrics::gap, 0, Metrics::gap, 0);
    cells->setSpacing(Metrics::gap / 2);
    // Gives rows without a percentage field the same minimum height as those with one.
    cells->addStrut(Metrics::controlHeight);
    cells->addWidget(box);
    cells->addWidget(text, 1);
    if (condition.nPriceDisplay != 0) {
        TextInput* input = createPercentage(condition);
        cells->addWidget(input);
        // Unticking only disables the field; `nPrice` stays, and shows again when the box is
        // ticked.
        QObject::connect(box, &CheckBox::toggled, input, &QWidget::setEnabled);
    }
    return row;
}

} // namespace

EventScannerGroup::EventScannerGroup(EventScannerTable& table)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, Metrics::gap);
    column->setSpacing(Metrics::gap);
    column->addWidget(new HeaderLabelBG(table.tableName));
    for (EventScannnerCondition& condition : table.conditions)
        column->addWidget(createRow(condition));
    // Takes up spare height, so the rows stay together at the top.
    column->addStretch();
}
