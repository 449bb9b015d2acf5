/*
 * Sends a token value or PTN to the broker and confirms the second factor once the answer accepts
 * it. Submitting checks the boxes, then sends one of two requests; the result arrives later in a
 * success or failure callback, which confirms or shows an error. The flag `synchronizeVisible`
 * decides both whether the second box must be filled and which request goes out. The controls are
 * created by the derived class, so the base's methods may run only after its constructor.
 */
#include "ui/login/SecondLevelAuthG.h"

#include "bl/user/AccountAnswers.h"
#include "bl/user/AccountRequests.h"
#include "common/Settings.h"
#include "common/WireValues.h"
#include "ui/components/Button.h"
#include "ui/components/TextInput.h"
#include "ui/shell/ZunoCB.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr auto synchronizeCaption = "Synchronize"_L1;

} // namespace

void SecondLevelAuthGCB::submit()
{
    if (validateToken())
        AuthenticateUser();
}

bool SecondLevelAuthGCB::validateToken()
{
    const auto isFilled = [this](TextInput* input, const QString& complaint) {
        if (!input->text().isEmpty())
            return true;
        showError(complaint);
        input->setFocus();
        return false;
    };
    // The first box is checked first, so with both empty only its complaint shows. A hidden second
    // box may be empty.
    return isFilled(txtToken1, C_S_CIPHER_BLANK_ERROR_MSG)
           && (!synchronizeVisible || isFilled(txtToken2, C_S_PTN_INVLAID_PWDTOKENSYNC));
}

void SecondLevelAuthGCB::AuthenticateUser()
{
    using namespace AccountRequests;
    showError({});
    offerToRetype(txtToken1);
    // Must come before the send, because `refuseValue` expects a request that has begun.
    const auto [onAnswer, onFailure] = beginRequest({this, &SecondLevelAuthGCB::successCallbackAuthStatus},
                                                    {this, &SecondLevelAuthGCB::failCallbackAuthStatus});
    Session& session = oZuno->session;
    const QString value = txtToken1->text();
    const bool sent = synchronizeVisible ? GetSecondLevelSyncResponse(session, prompt.userId, prompt.memberId, value,
                                                                      txtToken2->text(), onAnswer, onFailure)
                                         : GetSecondLevelAuthResponse(session, prompt.userId, prompt.memberId, value,
                                                                      onAnswer, onFailure);
    if (!sent)
        refuseValue();
}

void SecondLevelAuthGCB::successCallbackAuthStatus(const QString& answer)
{
    // An answer that either check recognises as a failure has been reported by then and must not
    // be read as a verdict.
    if (reportServerFailure(answer) || reportChannelFailure(answer))
        return;
    const SecondFactorVerdict verdict = AccountAnswers::readTokenAnswer(answer, sessionToken());
    if (verdict.confirmed)
        confirm();
    else
        showError(verdict.error.value_or(QString()));
}

void SecondLevelAuthGCB::failCallbackAuthStatus()
{
    showError(MsgServerNotFound);
}

void SecondLevelAuthGCB::btnSynchronize_clickHandler()
{
    // Clears a complaint that may concern the box about to be hidden.
    showError({});
    synchronizeVisible = !synchronizeVisible;
    setRowVisible(txtToken2, synchronizeVisible);
    btnSynchronize->setCaption(synchronizeVisible ? "Back"_L1 : synchronizeCaption);
    setFocus();
}

// At login, leaving also sends a logout request; in other modes the panel just closes.
void SecondLevelAuthGCB::cancel()
{
    if (prompt.mode == SecondLevelAuth_Login)
        oZuno->sendLogoutRequest();
    closePanel();
}

SecondLevelAuthG::SecondLevelAuthG(const SecondFactorPrompt& request)
    : SecondLevelAuthGCB(request)
{
    addText("lblAuthHeading", request.vendor == C_V_VENDOR_PTN ? u"Enter your PTN to continue."_s
                                                               : u"Enter the value from your token to continue."_s);
    txtToken1 = addSecretInput("txtToken1", C_S_PTN_SYNC_TEXT_FIELD_LABEL, C_V_PTN_LENGTH);
    txtToken2 = addSecretInput("txtToken2", u"Next value"_s, C_V_PTN_LENGTH);
    // Matches the initial false of `synchronizeVisible`; the two must change together.
    setRowVisible(txtToken2, false);

    btnSynchronize = new Button(synchronizeCaption);
    addSideControl(btnSynchronize, "btnSynchronize");
    connect(btnSynchronize, &Button::clicked, this, &SecondLevelAuthG::btnSynchronize_clickHandler);
}
