#include "ui/trading/calculators/CalculatorPanel.h"

#include "common/ScreenValues.h"
#include "skins/Skin.h"
#include "ui/components/Button.h"
#include "ui/components/Label.h"
#include "ui/components/ScrollPane.h"
#include "ui/components/TextInput.h"
#include "ui/shell/ZunoCB.h"

#include <QGridLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

TextInput* CalculatorPanel::createField(const char* name, const QString& caption)
{
    auto* field = new TextInput(this);
    field->setObjectName(name);
    field->setAccessibleName(caption);
    field->setRestrict(TextInputRestrictDecimal);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(field, &TextInput::returnPressed, this, &CalculatorPanel::calculate_clickHandler);
    return field;
}

QGridLayout* CalculatorPanel::createForm(const QList<TextInput*>& fields)
{
    constexpr int fieldWidth = 90;
    // A caption, its field and a gutter.
    constexpr int columnsPerField = 3;
    auto* grid = new QGridLayout;
    grid->setSpacing(Metrics::gap);
    grid->setColumnMinimumWidth(columnsPerField - 1, Metrics::gap);
    for (int place = 0; place < fields.size(); ++place) {
        const int column = place % 2 * columnsPerField;
        fields[place]->setMinimumWidth(fieldWidth);
        grid->addWidget(new Label(fields[place]->accessibleName(), u"fs13"_s), place / 2, column);
        grid->addWidget(fields[place], place / 2, column + 1);
    }
    return grid;
}

QLayout* CalculatorPanel::createButtons()
{
    auto* calculate = new Button(u"Calculate"_s, Button::Kind::Primary);
    auto* clear = new Button(u"Clear"_s);
    connect(calculate, &Button::clicked, this, &CalculatorPanel::calculate_clickHandler);
    connect(clear, &Button::clicked, this, &CalculatorPanel::clear_clickHandler);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(calculate);
    row->addWidget(clear);
    return row;
}

QWidget* CalculatorPanel::createPage(const QList<QLayout*>& parts)
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(Metrics::margin, Metrics::margin, Metrics::margin, Metrics::gap);
    column->setSpacing(Metrics::gap);
    for (QLayout* part : parts)
        column->addLayout(part);
    column->addStretch();
    return new ScrollPane(page);
}

bool CalculatorPanel::warns(const std::optional<QString>& warning)
{
    if (warning)
        ZunoCB::getInstance()->displayPopup(*warning, ALERTYPE_WARNING);
    return warning.has_value();
}
