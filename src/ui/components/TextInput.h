#pragma once

#include <QLineEdit>
#include <QRegularExpression>

#include <optional>

/// A single-line text box. Its limits bind only what the user enters: text that the program sets is never cut, since
/// a shortened price is another price. For the same reason a paste that breaks a limit is refused whole.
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

private:
    class Limits;
    using QLineEdit::setMaxLength;

    bool allows(const QString& edited) const;

    std::optional<QRegularExpression> m_forbidden;
    int m_maxChars = 0;
    QString m_accepted;
    QString m_prompt;
};
