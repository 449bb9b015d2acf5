/*
 * Drives the cipher step of the second factor: the typed value is sent for checking, and a new
 * cipher can be requested. Both kinds of answer, and the message that came with the prompt, are
 * read into a SecondFactorVerdict, which showVerdict() puts on screen. A cooling timer rests the
 * Regenerate button between requests. QuorixG creates the controls and then calls
 * createCompleteHandler(), before which the base class must not touch them.
 */
#include "ui/login/QuorixG.h"

#include "bl/user/AccountAnswers.h"
#include "bl/user/AccountRequests.h"
#include "common/Settings.h"
#include "common/WireValues.h"
#include "css/Theme.h"
#include "ui/components/Button.h"
#include "ui/components/Label.h"
#include "ui/components/TextInput.h"
#include "ui/shell/ZunoCB.h"

using namespace Constants;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// "1 : 02 : 05", "02 : 05" or "05".
QString countdownText(int seconds)
{
    const auto twoDigits = [](int value) { return QString::number(value).rightJustified(2, u'0'); };
    // The parts are built from the right. 3725 seconds give 5, then 62 % 60 = 2, then 1, so "1 :
    // 02 : 05"; 60 gives "01 : 00" and 59 just "59".
    QStringList parts{twoDigits(seconds % 60)};
    if (seconds >= 60)
        parts.prepend(twoDigits(seconds / 60 % 60));
    if (seconds >= 3600)
        parts.prepend(QString::number(seconds / 3600));
    return parts.join(" : "_L1);
}

} // namespace

QuorixGCB::QuorixGCB(const SecondFactorPrompt& request)
    : SecondFactorPanel(request)
    , nCoolingSeconds(C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS == 1 ? C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS
                                                                       : 0)
    , m_showsCountdown(C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE == 1)
{
}

void QuorixGCB::createCompleteHandler()
{
    // Has to precede showVerdict(), because it enables Regenerate and a verdict with
    // regenerateBlocked must have the last word.
    setTimerValue(0);
    setRowVisible(lblMatrixMsg, false);
    btnRegenerate->setVisible(mayRegenerate());
    showVerdict(AccountAnswers::readCipherLoginMessage(prompt.cipherMessage));
}

bool QuorixGCB::mayRegenerate() const
{
    return prompt.cipherLinkEnabled && prompt.cipherValidity != QUORIX_VAL_SESSION;
}

void QuorixGCB::submit()
{
    if (txtCipher->text().isEmpty()) {
        showError(u"* "_s + C_S_CIPHER_BLANK_ERROR_MSG.value());
        return;
    }
    showError({});
    offerToRetype(txtCipher);
    // The request is counted before it is sent. If the call below returns false, refuseValue()
    // takes the count back, or the panel would stay busy.
    const auto [onAnswer, onFailure] =
        beginRequest({this, &QuorixGCB::successCallbackAuthStatus}, failWith("Failed to generate chiper"_L1));
    if (!AccountRequests::GetSecondLevelAuthResponse(oZuno->session, prompt.userId, prompt.memberId, txtCipher->text(),
                                                     onAnswer, onFailure))
        refuseValue();
}

void QuorixGCB::successCallbackAuthStatus(const QString& answer)
{
    // A reported failure is not a verdict, so nothing further is read from such an answer.
    if (reportServerFailure(answer) || reportChannelFailure(answer))
        return;
    const SecondFactorVerdict verdict = AccountAnswers::readCipherAnswer(answer, sessionToken());
    btnRegenerate->setVisible(mayRegenerate() && !verdict.regenerateWithdrawn);
    showVerdict(verdict);
    // Comes last, since confirming closes the panel and may destroy it.
    if (verdict.confirmed)
        confirm();
}

void QuorixGCB::btnRegenerate_ClickHandler()
{
    showError({});
    offerToRetype(txtCipher);
    // The rest begins with the press and not with the answer, so it runs on even if the request
    // fails. With 30 seconds the label starts at 30 and each tick takes one off, until 0 enables
    // the button again.
    if (nCoolingSeconds > 0) {
        setTimerValue(nCoolingSeconds);
        m_cooling.repeat(1s, [this] { setTimerValue(m_secondsLeft - 1); });
    }
    const auto [onAnswer, onFailure] =
        beginRequest({this, &QuorixGCB::successCallbackRegenStatus}, failWith("Failed to regenerate chiper"_L1));
    AccountRequests::GetRegenerateCipherResponse(oZuno->session, prompt.userId, prompt.memberId, onAnswer, onFailure);
}

void QuorixGCB::successCallbackRegenStatus(const QString& answer)
{
    if (!reportChannelFailure(answer))
        showVerdict(AccountAnswers::readRegenerateAnswer(answer));
}

// The view does not own its characters and is read only when the failure arrives, so pass string
// literals, which outlive every request.
FailureCallback QuorixGCB::failWith(QLatin1StringView text)
{
    return {this, [this, text] { showError(u"* "_s + text + u'\n' + MsgServerNotFound); }};
}

void QuorixGCB::showVerdict(const SecondFactorVerdict& verdict)
{
    // Message and error are optional: an absent one leaves on screen what is there, while an empty
    // message hides its row.
    if (verdict.message) {
        lblMatrixMsg->setText(*verdict.message);
        setRowVisible(lblMatrixMsg, !verdict.message->isEmpty());
    }
    if (verdict.error)
        showError(*verdict.error);
    if (verdict.regenerateBlocked)
        setButtonEnabled(btnRegenerate, false);
}

void QuorixGCB::setTimerValue(int secondsLeft)
{
    m_secondsLeft = secondsLeft;
    const bool cooling = secondsLeft > 0;
    lblTimer->setText(countdownText(secondsLeft));
    lblTimer->setVisible(cooling && m_showsCountdown);
    setButtonEnabled(btnRegenerate, !cooling);
    // At zero the repeating timer stops itself from within its own tick, so the count does not go
    // below zero.
    if (!cooling)
        m_cooling.stop();
}

void QuorixGCB::cancel()
{
    // Does more than the inherited cancel(), which only closes: a logout request goes out first.
    oZuno->sendLogoutRequest();
    closePanel();
}

QuorixG::QuorixG(const SecondFactorPrompt& request)
    : QuorixGCB(request)
{
    addText("lblCipher", C_S_CIPHER_LABEL_VALUE);
    lblMatrixMsg = addText("lblMatrixMsg");
    lblMatrixMsg->setColor(themeColors().accent);
    txtCipher = addSecretInput("txtCipher", C_S_CIPHER_TEXT_FIELD_LABEL, 0);
    btnSubmit->setCaption(C_S_CIPHER_BUTTON_CAPTION);

    btnRegenerate = new Button(C_S_CIPHER_GENERATE_CIPHER_CAPTION.value());
    // A tool tip takes markup, and this text is a server's.
    if (const QString& tip = C_S_CIPHER_REGENERATE_TIP; !tip.isEmpty())
        btnRegenerate->setToolTip(u"<p>%1</p>"_s.arg(tip.toHtmlEscaped()));
    addSideControl(btnRegenerate, "btnRegenerate");
    connect(btnRegenerate, &Button::clicked, this, &QuorixG::btnRegenerate_ClickHandler);
    lblTimer = new Label({}, u"fs13 txtbd"_s);
    addSideControl(lblTimer, "lblTimer");

    // Must stay at the end, as it uses the labels and the button made above.
    createCompleteHandler();
}
