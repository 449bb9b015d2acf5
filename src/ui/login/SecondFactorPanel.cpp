/*
 * Holds what second-factor panels have in common: the prompt they answer, the reporting of failed
 * transfers, and the closing step after a confirmed value. On confirmation the event that matches
 * the prompt's mode is dispatched, so that whoever started the login, password change or order can
 * go on.
 */
#include "ui/login/SecondFactorPanel.h"

#include "bl/user/AccountRequests.h"
#include "common/MessageCodes.h"
#include "common/Settings.h"
#include "common/WireValues.h"
#include "common/bus/WebAnswer.h"
#include "ui/components/TextInput.h"
#include "ui/shell/ZunoCB.h"

#include <array>

using namespace Constants;

namespace {

struct Occasion {
    int mode;
    QLatin1StringView event;
};

constexpr std::array occasions{
    Occasion{SecondLevelAuth_Login, CustomEvent::SECONDLEVELAUTH_LOGIN},
    Occasion{SecondLevelAuth_ChangePwd, CustomEvent::SECONDLEVELAUTH_CHANGE_PWD},
    Occasion{SecondLevelAuth_SubmitOrder, CustomEvent::SECONDLEVELAUTH_ORDREQ},
    Occasion{SecondLevelAuth_SubmitCancelOrder, CustomEvent::SECONDLEVELAUTH_CANCEL_ORDREQ},
};

} // namespace

SecondFactorPanel::SecondFactorPanel(SecondFactorPrompt request)
    : prompt(std::move(request))
{
}

QString SecondFactorPanel::sessionToken() const
{
    // Without a user the token is an empty string, so callers need no check of their own.
    return oZuno->session.user ? oZuno->session.user->sOCToken : QString();
}

bool SecondFactorPanel::reportChannelFailure(const QString& answer)
{
    const WebAnswer::Kind kind = WebAnswer::classify(answer);
    if (kind == WebAnswer::Kind::NoNetwork)
        oZuno->handleHTTPException(C_V_HTTP_CONNECT_EXCEPTION);
    else if (kind == WebAnswer::Kind::HttpStatus)
        showError(MsgServerNotFound);
    else
        return false;
    return true;
}

void SecondFactorPanel::offerToRetype(TextInput* box)
{
    box->setFocus();
    box->selectAll();
}

void SecondFactorPanel::refuseValue()
{
    // Takes back the count that beginRequest() added, as no callback will come for a request that
    // was not sent.
    endRequest();
    showError(C_S_INVALID_VALUE);
}

void SecondFactorPanel::confirm()
{
    // A listener may destroy the panel while the event is dispatched, so the pointer is checked
    // before closing. A mode that is not in the table sends no event, but the panel still closes.
    const QPointer<SecondFactorPanel> alive(this);
    const auto* occasion = std::ranges::find(occasions, prompt.mode, &Occasion::mode);
    if (occasion != occasions.end())
        EventTarget::of(this).dispatchEvent({.type = occasion->event});
    if (alive)
        closePanel();
}
