#pragma once

#include "ui/shell/BaseView.h"

class Button;
class IconButton;
class QFormLayout;
class QVBoxLayout;
class TextInput;

/// The look that the screens before a login share: a titled form on a card, centred on the edition's backdrop.
class FormScreen : public BaseView {
    Q_OBJECT

protected:
    explicit FormScreen(const QString& title);

    /// Adds a captioned row to the card's fields.
    void addRow(const QString& caption, QWidget* field);
    TextInput* addInput(const QString& caption, const char* name);
    /// Shows or hides a row with its caption; a hidden one takes no room.
    void setRowVisible(QWidget* field, bool visible);
    /// The column of the card, which begins with the fields.
    QVBoxLayout* card() const { return m_card; }
    /// Puts a panel at the foot of the screen.
    void setFooter(QWidget* footer);

    static Button* newButton(const QString& caption, const char* name);
    /// The screen's main button, which Enter presses.
    Button* newDefaultButton(const QString& caption, const char* name);
    /// Ends the card with a row of buttons, the first of them twice as wide as the others.
    void addButtonRow(const QList<Button*>& buttons);

    IconButton* addBackControl();
    /// Ends the program. iOS lets no program do that, so there it stays hidden.
    IconButton* addCloseControl();

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QVBoxLayout* m_page;
    QVBoxLayout* m_card;
    QFormLayout* m_fields;
    Button* m_defaultButton = nullptr;
};
