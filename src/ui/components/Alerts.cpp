/*
 * Implements message boxes that differ only in how they lay out the text. The shared base creates
 * the label and the OK button, keeps the callback and runs it after closing; each box then sizes
 * itself and places the label in its body.
 */
#include "ui/components/Alerts.h"

#include "ui/components/Label.h"
#include "ui/components/ScrollPane.h"

#include <QScreen>

using namespace Qt::StringLiterals;

AlertsCB::AlertsCB()
    : txtaMessage(new Label({}, u"fs14"_s))
    , btnOk(addOkButton())
{
    txtaMessage->setObjectName("txtaMessage");
    txtaMessage->setWordWrap(true);
    connect(btnOk, &Button::clicked, this, &AlertsCB::btnOk_clickHandler);
}

void AlertsCB::setMessage(const QString& text, int /*type*/, Callback<> callback)
{
    txtaMessage->setText(text);
    m_callback = std::move(callback);
    reposition();
}

void AlertsCB::setMessage(const QString& text, int type, const Callback<QWidget*>& callback, QWidget* component)
{
    // The guarded pointer is read when OK is clicked, not now, so a component deleted meanwhile
    // arrives as null.
    setMessage(text, type, {this, [callback, component = QPointer(component)] { callback(component); }});
}

void AlertsCB::btnOk_clickHandler()
{
    // If the pop-up refuses to close, the callback does not run.
    if (closePopUp())
        m_callback();
}

Alerts::Alerts()
{
    setPreferredSize({420, 0});
    txtaMessage->setMinimumSize(1, 48);
    body()->addWidget(txtaMessage);
}

AlertsScrollable::AlertsScrollable()
{
    setPreferredSize({560, 400});
    txtaMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* pane = new ScrollPane(txtaMessage);
    body()->addWidget(pane);
    setInitialFocus(pane);

    const qreal dpi = screen()->physicalDotsPerInch();
    // At 300 dpi the button is 55 pixels high, which the sheet below states as 53 plus a border of
    // one pixel above and below.
    const int height = dpi <= 240 ? 45 : dpi <= 320 ? 55 : 75;
    // The skin's own minimum would undo `setFixedHeight`. A sheet's height leaves out the border.
    btnOk->setStyleSheet(u"min-height: %1px"_s.arg(height - 2));
}
