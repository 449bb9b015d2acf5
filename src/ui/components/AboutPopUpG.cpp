/*
 * Wraps a new About panel in a fixed-width pop-up whose OK button closes it.
 */
#include "ui/components/AboutPopUpG.h"

using namespace Qt::StringLiterals;

AboutPopUpG::AboutPopUpG(const std::optional<AboutUser>& user)
    : PopUpPanel(u"About"_s)
{
    setPreferredSize({460, 0});
    body()->addWidget(new AboutG(user));
    connect(addOkButton(), &Button::clicked, this, &AboutPopUpG::closePopUp);
}
