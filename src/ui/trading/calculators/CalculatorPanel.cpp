/*
 * Supplies the parts from which a calculator is assembled: number fields, the form that arranges
 * them, the button row and the scrolling page around them. Fields are created first, then the
 * form, then the page. Enter in a field and the Calculate button lead to the same handler.
 */
#include "ui/trading/calculators/CalculatorPanel.h"

#include "common/ScreenValues.h"
#include "skins/Skin.h"
#include "ui/components/Button.h"
#include "ui/components/Label.h"
#include "ui/components/ScrollPane.h"
#include "ui/components/TextInput.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/calculators/CalculatorForm.h"

#include <QBoxLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

/// A scrolling page whose form follows its width.
class FormPage final : public ScrollPane {
public:
    FormPage(QWidget* content, CalculatorForm* form)
        : ScrollPane(content)
        , m_form(form)
    {
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // The scroll bar's room is kept whether it shows or not, so that its coming or going cannot undo the choice.
        const QMargins margins = widget()->layout()->contentsMargins();
        // With a width of 400, a bar of 10 and side margins of 12, the form is offered 366. It is
        // fitted before the base class handles the event, so that the base works with the new
        // layout.
        if (m_form)
            m_form->fitTo(event->size().width() - verticalScrollBar()->sizeHint().width() - margins.left()
                          - margins.right());
        ScrollPane::resizeEvent(event);
    }

private:
    // Becomes null when the form is destroyed, so a later resize leaves it out.
    QPointer<CalculatorForm> m_form;
};

} // namespace

TextInput* CalculatorPanel::createField(const char* name, const QString& caption)
{
    auto* field = new TextInput(this);
    field->setObjectName(name);
    // CalculatorForm takes its visible caption from this name, so it has to be set before the
    // field is passed to createForm.
    field->setAccessibleName(caption);
    field->setRestrict(TextInputRestrictDecimal);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(field, &TextInput::returnPressed, this, &CalculatorPanel::calculate_clickHandler);
    return field;
}

CalculatorForm* CalculatorPanel::createForm(const QList<TextInput*>& fields)
{
    // Has no parent yet; createPage gives it one by adding it to the page's layout.
    return new CalculatorForm(fields);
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

QWidget* CalculatorPanel::createPage(const QList<QLayout*>& parts, CalculatorForm* form)
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(Metrics::margin, Metrics::margin, Metrics::margin, Metrics::gap);
    column->setSpacing(Metrics::gap);
    if (form)
        column->addWidget(form);
    for (QLayout* part : parts)
        column->addLayout(part);
    // Takes up the spare height, so the parts stay together at the top.
    column->addStretch();
    return form ? new FormPage(page, form) : new ScrollPane(page);
}

// True means that a warning was shown and the caller should stop. An optional that holds an empty
// text still counts as a warning; only an absent one gives false.
bool CalculatorPanel::warns(const std::optional<QString>& warning)
{
    if (warning)
        ZunoCB::getInstance()->displayPopup(*warning, ALERTYPE_WARNING);
    return warning.has_value();
}
