/*
 * Hosts the management panel and turns both ways out of it, a newly named profile and a plain
 * close, into one event. An empty payload means that no profile was named.
 */
#include "ui/trading/marketwatch/ProfilePopUp.h"

#include "common/bus/EventTarget.h"
#include "ui/components/TextInput.h"
#include "ui/trading/marketwatch/ProfileG.h"

using namespace Qt::StringLiterals;

ProfilePopUp::ProfilePopUp(Session& session)
    : PopUpPanel(u"Manage Profiles"_s)
{
    setPreferredSize({460, 440});
    addCloseControl();
    auto* panel = new ProfileG(session);
    body()->addWidget(panel, 1);
    setInitialFocus(panel->txtProfileName);
    setDefaultButton(panel->btnAddProfile);
    connect(panel, &ProfileG::profileCreated, this, [this](const Profile& profile) { closeWith(profile); });
}

void ProfilePopUp::closeWith(std::any newProfile)
{
    // The event depends on the result of closing: if closePopUp() returns false, listeners hear
    // nothing.
    if (closePopUp())
        EventTarget::of(this).dispatchEvent({.type = CustomEvent::NEW_PROFILE, .oData = std::move(newProfile)});
}
