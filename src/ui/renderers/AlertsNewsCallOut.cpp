/*
 * Shows one button for each permitted choice, and a click closes the call-out with that choice as
 * the result. With neither permitted it has no buttons.
 */
#include "ui/renderers/AlertsNewsCallOut.h"

#include "css/Customization.h"
#include "skins/Pictures.h"
#include "ui/components/Button.h"

#include <QBoxLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

AlertsNewsCallOut::AlertsNewsCallOut(bool bAlertsAllowed, bool bNewsAllowed)
{
    setLayout(new QHBoxLayout);
    if (bAlertsAllowed)
        addChoice(u"Alerts"_s, Img_btn_alert, alerts);
    if (bNewsAllowed)
        addChoice(u"News"_s, Img_btn_news, news);
}

void AlertsNewsCallOut::addChoice(const QString& caption, const QString& picture, QLatin1StringView choice)
{
    auto* button = new Button(caption, Button::Kind::Primary);
    button->setIcon(pictureIcon(picture, themeColors().onFill));
    layout()->addWidget(button);
    // The captured view points at a static literal, so it stays valid after this call.
    connect(button, &Button::clicked, this, [this, choice] { closeWith(choice); });
}
