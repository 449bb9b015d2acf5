#pragma once

#include "ui/trading/marketwatch/HostedPanel.h"

#include <optional>

class CalculatorForm;
class TextInput;

/// What the two calculators share: a form of number fields, two abreast, with Calculate and Clear.
class CalculatorPanel : public HostedPanel {
    Q_OBJECT

protected:
    using HostedPanel::HostedPanel;

    virtual void calculate_clickHandler() = 0;
    virtual void clear_clickHandler() = 0;

    /// A box for digits and the point, in which Enter calculates.
    TextInput* createField(const char* name, const QString& caption);
    /// The fields, each after the caption that it was created with.
    static CalculatorForm* createForm(const QList<TextInput*>& fields);
    QLayout* createButtons();
    /// A page that holds `parts` one under the other, after the form if there is one, and scrolls up and down when
    /// they are taller than its room. The form is laid out for the page's width, so that nothing needs a sideways
    /// scroll.
    static QWidget* createPage(const QList<QLayout*>& parts, CalculatorForm* form = nullptr);

    /// Shows the warning, if there is one.
    static bool warns(const std::optional<QString>& warning);
};
