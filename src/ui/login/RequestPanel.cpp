/*
 * Provides the frame for small request forms: rows of boxes, an error line and a button row, which
 * derived classes fill through the add functions. Submit and Enter both lead to the derived
 * submit(), which wraps its callbacks with beginRequest() before sending. A count of outstanding
 * requests drives the busy sign and the Submit button. Closing or hiding the panel replaces the
 * object that the callbacks are bound to and sets the count to zero.
 */
#include "ui/login/RequestPanel.h"

#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "css/Theme.h"
#include "skins/Skin.h"
#include "ui/components/BusyIndicator.h"
#include "ui/components/Button.h"
#include "ui/components/FormField.h"
#include "ui/components/Label.h"
#include "ui/components/TextInput.h"
#include "ui/shell/ZunoCB.h"

#include <QFormLayout>
#include <QKeyEvent>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int buttonWidth = 100;

Label* newText(const char* name, const QString& text = {})
{
    auto* label = new Label(text, u"fs13"_s);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

} // namespace

RequestPanel::RequestPanel()
    : oZuno(ZunoCB::getInstance())
    , btnSubmit(withName(new Button(u"Submit"_s, Button::Kind::Primary), "btnSubmit"))
    , m_rows(new QFormLayout)
    , m_sideControls(new QHBoxLayout)
    , lblError(newText("lblError"))
    , busySubmit(new BusyIndicator(Metrics::iconSize))
    , btnCancel(withName(new Button(u"Cancel"_s), "btnCancel"))
{
    m_rows->setHorizontalSpacing(Metrics::margin);
    m_rows->setVerticalSpacing(Metrics::gap);
    busySubmit->setObjectName("busySubmit");

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(Metrics::gap);
    buttons->addLayout(m_sideControls);
    buttons->addStretch();
    buttons->addWidget(busySubmit);
    for (Button* button : {btnSubmit, btnCancel}) {
        // A style sheet's min-width covers the content without the padding, so the side margins
        // are taken off first: with a margin of 10 it would be 100 - 20 = 80.
        button->setStyleSheet(u"min-width: %1px"_s.arg(buttonWidth - 2 * Metrics::margin));
        buttons->addWidget(button);
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(Metrics::gap);
    column->addLayout(m_rows);
    column->addWidget(lblError);
    column->addLayout(buttons);
    busySubmit->hide();

    connect(btnSubmit, &Button::clicked, this, &RequestPanel::submit);
    connect(btnCancel, &Button::clicked, this, &RequestPanel::cancel);
}

Label* RequestPanel::addText(const char* name, const QString& text)
{
    Label* label = newText(name, text);
    m_rows->addRow(label);
    return label;
}

TextInput* RequestPanel::addInput(const char* name, const QString& caption)
{
    auto* input = new TextInput;
    input->setObjectName(name);
    input->setAccessibleName(caption);
    auto* label = new Label(caption, u"fs13"_s);
    label->setMinimumHeight(Metrics::controlHeight);
    m_rows->addRow(label, input);
    // The buttons were made first, but Tab is to reach them last.
    setTabOrder(input, btnSubmit);
    // Both calls are needed for each new box. With A, Submit, Cancel in place, a new B joins at
    // the end; the first call gives A, Cancel, B, Submit and this one A, B, Submit, Cancel. The
    // box must already be in the form, since tab order works only within one window.
    setTabOrder(btnSubmit, btnCancel);
    return input;
}

TextInput* RequestPanel::addSecretInput(const char* name, const QString& caption, int maxChars)
{
    TextInput* input = addInput(name, caption);
    input->setMasked(true);
    input->setMaxChars(maxChars);
    // The first secret box becomes the panel's focus proxy, and later ones leave it so. A plain
    // setFocus() on the panel then lands in that box.
    if (!focusProxy())
        setFocusProxy(input);
    return input;
}

void RequestPanel::setRowVisible(QWidget* field, bool visible)
{
    // Hides the whole row, caption included; the field must be one that was added to the form.
    m_rows->setRowVisible(field, visible);
}

void RequestPanel::addSideControl(QWidget* control, const char* name)
{
    control->setObjectName(name);
    m_sideControls->addWidget(control);
}

RequestPanel::Callbacks RequestPanel::beginRequest(const SuccessCallback& onAnswer, const FailureCallback& onFailure)
{
    setOutstanding(m_outstanding + 1);
    // The request is ended before the caller's function runs, because that function may close or
    // even destroy the panel. In the other order, closing would set the count to 0 and ending
    // would then take it to -1.
    const auto answered = [this, onAnswer](const QString& answer) {
        endRequest();
        onAnswer(answer);
    };
    const auto failed = [this, onFailure] {
        endRequest();
        onFailure();
    };
    return {{m_requests.get(), answered}, {m_requests.get(), failed}};
}

void RequestPanel::endRequest()
{
    setOutstanding(m_outstanding - 1);
}

void RequestPanel::setOutstanding(int count)
{
    m_outstanding = count;
    // Requests can overlap: with two outstanding, the first answer brings the count to 1 and the
    // panel stays busy. Submit comes back only at 0.
    busySubmit->setVisible(count > 0);
    setButtonEnabled(btnSubmit, count == 0);
}

void RequestPanel::dropAnswers()
{
    // Destroying the old object drops the callbacks bound to it. They will not lower the count any
    // more, so it is reset by hand.
    m_requests = std::make_unique<QObject>();
    setOutstanding(0);
}

void RequestPanel::closePanel()
{
    // Answers are dropped first, since the container may destroy the panel in closeCallback and no
    // member may be used after that.
    dropAnswers();
    closeCallback();
}

void RequestPanel::showError(const QString& text)
{
    // Errors and good news share one label, so each sets its own colour; an empty text clears the
    // line.
    lblError->setColor(themeColors().error);
    lblError->setText(text);
}

void RequestPanel::showSuccess(const QString& text)
{
    lblError->setColor(themeColors().up);
    lblError->setText(text);
}

void RequestPanel::setButtonEnabled(Button* button, bool enabled)
{
    // Focus has to move before the button is disabled, because Qt passes it on to the next widget
    // at that moment.
    if (!enabled && button->hasFocus())
        setFocus();
    button->setEnabled(enabled);
}

bool RequestPanel::reportServerFailure(const QString& answer)
{
    // An answer with any other code gives false and is left for the caller to read.
    const int code = Utilities::toInt(answer);
    if (code == C_V_WEBSERVER_EXCEPTION)
        oZuno->handleHTTPException(code);
    else if (code == C_V_SESSION_EXPIRE)
        oZuno->sessionExpired();
    else
        return false;
    return true;
}

void RequestPanel::hideEvent(QHideEvent* event)
{
    // A spontaneous one only says that the window was minimised, perhaps to read the token elsewhere.
    if (!event->spontaneous())
        dropAnswers();
}

// Key events arrive accepted, so not passing Enter to QWidget is enough to keep it from the
// parent. A held key submits once, because its repeats are swallowed, and click() does nothing
// while Submit is disabled.
void RequestPanel::keyPressEvent(QKeyEvent* event)
{
    // Enter stops here even while busy: around an order ticket it would press the ticket's own button.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QWidget::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        btnSubmit->click();
}
