/*
 * Places captioned fields and pairs of choices in a grid of one or two fields per row. The owner
 * calls fitTo with the available width, which compares it with the measured need of the wide
 * layout and rebuilds the grid only if the choice changes.
 */
#include "ui/trading/calculators/CalculatorForm.h"

#include "skins/Skin.h"
#include "ui/components/Label.h"
#include "ui/components/TextInput.h"

#include <QAbstractButton>
#include <QGridLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int fieldWidth = 90;
/// A caption, its field and a gutter.
constexpr int columnsPerField = 3;

} // namespace

CalculatorForm::CalculatorForm(const QList<TextInput*>& fields, QWidget* parent)
    : QWidget(parent)
{
    for (TextInput* field : fields) {
        field->setMinimumWidth(fieldWidth);
        m_fields.append({new Label(field->accessibleName(), u"fs13"_s, this), {field}});
    }
    arrange(true);
}

void CalculatorForm::addChoice(const QString& caption, QAbstractButton* first, QAbstractButton* second)
{
    m_choices.append({new Label(caption, u"fs13"_s, this), {first, second}});
    // A new choice may widen the form, so the old measurement no longer holds.
    m_twoAbreastWidth.reset();
    arrange(m_twoAbreast);
}

void CalculatorForm::fitTo(int width)
{
    // The wide layout can only be measured while it is in place, so it is restored briefly if no
    // measurement exists. After this the width is known: if it were 400, a room of 400 would stay
    // two abreast and one of 399 would not.
    if (!m_twoAbreast && !m_twoAbreastWidth)
        arrange(true);
    if (m_twoAbreast)
        m_twoAbreastWidth = layout()->minimumSize().width();
    const bool twoAbreast = width >= *m_twoAbreastWidth;
    if (twoAbreast != m_twoAbreast)
        arrange(twoAbreast);
}

void CalculatorForm::arrange(bool twoAbreast)
{
    // The widgets stay where they are; only the grid that places them is made anew.
    delete layout();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(Metrics::gap);
    m_twoAbreast = twoAbreast;
    int row = 0;
    if (twoAbreast) {
        grid->setColumnMinimumWidth(columnsPerField - 1, Metrics::gap);
        // Field 3, the fourth, lands in row 1 with its caption in column 3 and its input in column
        // 4; column 2 is the gutter.
        for (qsizetype place = 0; place < m_fields.size(); ++place) {
            const int column = static_cast<int>(place % 2) * columnsPerField;
            row = static_cast<int>(place / 2);
            grid->addWidget(m_fields[place].caption, row, column);
            grid->addWidget(m_fields[place].controls.first(), row, column + 1);
        }
        // Choices start below the last field row: five fields end in row 2, so the first choice
        // takes row 3.
        for (const Entry& choice : std::as_const(m_choices)) {
            ++row;
            grid->addWidget(choice.caption, row, 0);
            grid->addWidget(choice.controls[0], row, 1, 1, 2);
            grid->addWidget(choice.controls[1], row, columnsPerField, 1, 2);
        }
        return;
    }
    for (const Entry& field : std::as_const(m_fields)) {
        grid->addWidget(field.caption, row, 0);
        grid->addWidget(field.controls.first(), row++, 1);
    }
    // Two choices side by side may be wider than the fields, so each has a line of its own.
    for (const Entry& choice : std::as_const(m_choices)) {
        grid->addWidget(choice.caption, row, 0);
        // The first control shares the caption's line and the second goes beneath it.
        for (QWidget* control : choice.controls)
            grid->addWidget(control, row++, 1);
    }
}
