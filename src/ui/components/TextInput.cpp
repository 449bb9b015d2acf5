#include "ui/components/TextInput.h"

#include "common/ScreenValues.h"
#include "css/TextStyle.h"
#include "skins/Skin.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QValidator>

#include <algorithm>
#include <array>
#include <utility>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

const std::array numberCharacters{TextInputRestrictNumeric, TextInputRestrictNumericNegative, TextInputRestrictDecimal,
                                  TextInputRestrictDecimalNegative};

/// The focus comes back to a box, rather than the user entering it, when the window is activated again or a menu of
/// the system closes; the caret stays where the user left it.
bool entersTheBox(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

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
    m_numberBox = std::find(numberCharacters.begin(), numberCharacters.end(), characters) != numberCharacters.end();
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
    if (!m_numberBox || !entersTheBox(event->reason()))
        return;
    selectAll();
    // A click or a tap gives the focus before its press arrives, and the press would place the caret. A box that the
    // program or the Tab key entered is clicked by a user who has not seen that it was.
    m_entering = true;
}

void TextInput::focusOutEvent(QFocusEvent* event)
{
    if (!m_prompt.isEmpty())
        setPlaceholderText(m_prompt);
    m_entering = false;
    m_enteringClick = false;
    QLineEdit::focusOutEvent(event);
}

void TextInput::keyPressEvent(QKeyEvent* event)
{
    // A modifier alone types nothing: on some keyboards a digit needs Shift.
    static constexpr std::array modifiers{Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_AltGr, Qt::Key_Meta};
    const bool typesNothingYet = std::ranges::find(modifiers, event->key()) != modifiers.end();
    // A value that the program put in the box after it was entered, such as a quote's price after a Tab, is replaced
    // by the first key typed as the value that was there would have been.
    if (!typesNothingYet && std::exchange(m_entering, false) && !hasSelectedText() && !event->text().isEmpty()
        && event->text().at(0).isPrint())
        selectAll();
    QLineEdit::keyPressEvent(event);
}

// The keyboard of a touch screen types through the input method.
void TextInput::inputMethodEvent(QInputMethodEvent* event)
{
    m_entering = false;
    QLineEdit::inputMethodEvent(event);
}

void TextInput::mousePressEvent(QMouseEvent* event)
{
    m_enteringClick = m_enteringClick || std::exchange(m_entering, false);
    if (!m_enteringClick) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    selectAll();
    event->accept();
}

void TextInput::mouseMoveEvent(QMouseEvent* event)
{
    // A finger moves a little during a tap, and a held button would stretch the selection from the point.
    if (m_enteringClick)
        event->accept();
    else
        QLineEdit::mouseMoveEvent(event);
}

void TextInput::mouseReleaseEvent(QMouseEvent* event)
{
    // The release still goes to the box, which asks for the keyboard of a touch screen on it.
    QLineEdit::mouseReleaseEvent(event);
    if (event->buttons() == Qt::NoButton)
        m_enteringClick = false;
}

// An edit may leave a limit broken as long as it does not make it worse, or the user could not correct such a text.
bool TextInput::allows(const QString& edited) const
{
    if (m_maxChars > 0 && edited.size() > std::max<qsizetype>(m_maxChars, m_accepted.size()))
        return false;
    return !m_forbidden || edited.count(*m_forbidden) <= m_accepted.count(*m_forbidden);
}
