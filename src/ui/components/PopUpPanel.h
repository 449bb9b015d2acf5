#pragma once

#include "ui/components/Button.h"
#include "ui/components/PopUp.h"

#include <QBoxLayout>
#include <QColor>

class Label;

/// The frame of every modal pop-up: a title bar if it has a title, the body, and a row of buttons if it has any.
class PopUpPanel : public PopUp {
    Q_OBJECT

public:
    explicit PopUpPanel(const QString& title = {});

    void setTitle(const QString& title);
    /// Puts a close control, named "btnClose", at the end of the title bar. It calls `closeRequested`, and the back key
    /// presses it.
    IconButton* addCloseControl();
    /// Takes over a widget and puts it into the title bar, before the close control.
    void addTitleControl(QWidget* control);

    /// The column that takes the pop-up's content.
    QVBoxLayout* body() const { return m_body; }
    /// Adds a button to the right end of the row under the body.
    Button* addButton(const QString& caption, Button::Kind kind = Button::Kind::Normal);
    /// Adds "OK", named "btnOk", as the default button and the back button. It does not take the focus, so a space
    /// typed as the pop-up appears does not dismiss it unread.
    Button* addOkButton();

    void setTitleColor(const QColor& color);
    void setBackgroundColor(const QColor& color);

protected:
    /// The close control was pressed. Closes the pop-up, unless overridden.
    virtual void closeRequested() { closePopUp(); }

    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_titleBar;
    QHBoxLayout* m_titleRow;
    Label* m_title;
    IconButton* m_closeControl = nullptr;
    QVBoxLayout* m_body;
    QHBoxLayout* m_buttons;
    QColor m_titleColor;
    QColor m_background;
};
