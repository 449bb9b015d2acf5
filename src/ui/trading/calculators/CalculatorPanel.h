#pragma once

#include "ui/trading/marketwatch/HostedPanel.h"

#include <optional>

class QGridLayout;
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
    static QGridLayout* createForm(const QList<TextInput*>& fields);
    QLayout* createButtons();
    /// A scrolling page that holds `parts` one under the other.
    static QWidget* createPage(const QList<QLayout*>& parts);

    /// Shows the warning, if there is one.
    static bool warns(const std::optional<QString>& warning);
};
