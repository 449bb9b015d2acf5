#include "ui/components/TextInput.h"

#include "css/TextStyle.h"
#include "skins/Skin.h"

#include <QValidator>

using namespace Qt::StringLiterals;

class TextInput::Limits : public QValidator {
public:
    explicit Limits(TextInput* input)
        : QValidator(input)
        , m_input(input)
    {
    }

    State validate(QString& text, int&) const override
    {
        if (m_input->isModified() && !m_input->allows(text))
            return Invalid;
        m_input->m_accepted = text;
        return Acceptable;
    }

private:
    TextInput* m_input;
};

TextInput::TextInput(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new Limits(this));
}

void TextInput::setRestrict(const QString& characters)
{
    m_forbidden.reset();
    if (!characters.isEmpty())
        m_forbidden.emplace("[^%1]"_L1.arg(characters));
}

void TextInput::setMasked(bool masked)
{
    setEchoMode(masked ? Password : Normal);
}

void TextInput::setPrompt(const QString& prompt)
{
    m_prompt = prompt;
    setPlaceholderText(hasFocus() ? QString() : prompt);
}

void TextInput::setStyleName(const QString& styleName)
{
    const TextStyle& style = textStyle(styleName, ControlKind::TextInput);
    setFont(style.font);
    setAlignment(style.alignment);
    setStyleSheet(
        "QLineEdit:enabled { color: %1; background: %2; selection-background-color: %1; selection-color: %3; %4 }"_L1
            .arg(sheetColor(style.color), sheetColor(style.contentBackground), style.contentBackground.name(),
                 style.hasBorder ? ""_L1 : "border-color: transparent;"_L1));
}

void TextInput::focusInEvent(QFocusEvent* event)
{
    if (!m_prompt.isEmpty())
        setPlaceholderText({});
    QLineEdit::focusInEvent(event);
}

void TextInput::focusOutEvent(QFocusEvent* event)
{
    if (!m_prompt.isEmpty())
        setPlaceholderText(m_prompt);
    QLineEdit::focusOutEvent(event);
}

// An edit may leave a limit broken as long as it does not make it worse, or the user could not correct such a text.
bool TextInput::allows(const QString& edited) const
{
    if (m_maxChars > 0 && edited.size() > std::max<qsizetype>(m_maxChars, m_accepted.size()))
        return false;
    return !m_forbidden || edited.count(*m_forbidden) <= m_accepted.count(*m_forbidden);
}
