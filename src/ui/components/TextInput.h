#pragma once

#include <QLineEdit>
#include <QRegularExpression>

#include <optional>

/// A single-line text box. Its limits bind only what the user enters: text that the program sets is never cut, since
/// a shortened price is another price. For the same reason a paste that breaks a limit is refused whole.
///
/// A box restricted to a number's characters selects all that it holds whenever it is entered, by a click, a tap, the
/// Tab key or the program, so that the first key typed replaces the value: clicked before a right-aligned "0", 102
/// would otherwise become 1020. The first click in the box keeps that selection; a later one places the caret, so that
/// one digit can still be mended.
class TextInput : public QLineEdit {
    Q_OBJECT

public:
    explicit TextInput(QWidget* parent = nullptr);

    /// One of the `TextInputRestrict...` sets; empty allows every character.
    void setRestrict(const QString& characters);
    /// 0 lifts the limit.
    void setMaxChars(int count) { m_maxChars = count; }
    void setMasked(bool masked);
    /// A hint shown while the box is empty and does not have the focus.
    void setPrompt(const QString& prompt);
    void setStyleName(const QString& styleName);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class Limits;
    using QLineEdit::setMaxLength;

    bool allows(const QString& edited) const;

    std::optional<QRegularExpression> m_forbidden;
    int m_maxChars = 0;
    /// The box takes only digits, and perhaps the point and the minus.
    bool m_numberBox = false;
    /// A number box was entered, and the user has neither clicked nor typed in it since.
    bool m_entering = false;
    /// The press under way is the first in the box that was entered: until its release it neither places the caret
    /// nor selects.
    bool m_enteringClick = false;
    QString m_accepted;
    QString m_prompt;
};
