#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

/// Anything shown on the pop-up layer. It is made with `new`, opened once, and deletes itself when it has closed.
class PopUp : public QWidget {
    Q_OBJECT

public:
    PopUp();

    bool isOpen() const { return m_open; }
    /// Takes the pop-up off the screen at once and deletes it later. False, with no effect, when it is not open.
    bool closePopUp();

    /// Whether what lies behind is out of the mouse's reach. The keyboard always belongs to the top pop-up.
    virtual bool blocksInput() const { return true; }
    /// Message boxes outlive the return to the login screen.
    virtual bool isMessageBox() const { return false; }

    /// The size to take where the window has room for it. A side of 0 follows the content.
    void setPreferredSize(QSize size);
    /// The control that takes the focus on opening. Without one no control has it, so a stray key presses nothing.
    void setInitialFocus(QWidget* control) { m_initialFocus = control; }
    /// The button that Enter presses when the focus is not on another button.
    void setDefaultButton(QAbstractButton* button) { m_defaultButton = button; }
    /// The button that the back key, Esc on a desktop, presses: the pop-up's Back, No, OK, Cancel or close. Without
    /// one the key does nothing here, and it never reaches the screen behind.
    void setBackButton(QAbstractButton* button) { m_backButton = button; }

signals:
    void opened();
    /// Raised once, whoever closes the pop-up: the end of a session does too.
    void closed();
    /// For the layer, which must have let go of the pop-up by the time anyone hears `closed`.
    void leaving(QPrivateSignal);

protected:
    /// Where the pop-up belongs in a window whose area is `window`: centred, unless overridden.
    virtual QRect placeIn(const QRect& window);
    /// A press or a turn of the wheel somewhere else, while this is the top pop-up.
    virtual void pressedOutside() {}
    /// The window has turned from portrait to landscape or back.
    virtual void orientationChanged() {}
    /// The back key was pressed while this was the top pop-up. Presses the back button, if there is one.
    virtual void backPressed();

    /// The preferred size, cut down to `room`.
    QSize sizeWithin(QSize room) const;
    void reposition();

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class PopUpLayer;

    bool holds(const QWidget* widget) const { return widget == this || isAncestorOf(widget); }
    void takeFocus();

    bool m_open = false;
    QSize m_preferredSize{0, 0};
    QPointer<QWidget> m_initialFocus;
    QPointer<QAbstractButton> m_defaultButton;
    QPointer<QAbstractButton> m_backButton;
};
