/*
 * Reads one input, as UTF-8 text, first as a login answer and then as a settings answer, and
 * requires of each what must hold afterwards. The settings are global, so a run starts by
 * resetting them and no input depends on the one before it. The settings reader sees whatever the
 * login reader has left there.
 */
#include "Fuzz.h"
#include "SilentHost.h"
#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/reports/BrokerageDetails.h"
#include "bl/user/LoginAnswer.h"
#include "bl/user/Session.h"
#include "bl/user/SettingsAnswer.h"
#include "common/Segments.h"
#include "common/Settings.h"
#include "common/WebAddress.h"
#include "common/WireValues.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

void readLoginAnswer(const QString& text)
{
    SilentHost host;
    Session session(host);
    session.user = makeOwned<User>();
    session.user->iLoginMode = VAL_MODE_STREAMING;

    const LoginAnswer::Outcome outcome = LoginAnswer::processLoginResponse(session, text);
    require(session.isLoggedOn() == (outcome != LoginAnswer::Outcome::Refused), "only a refusal needs no logoff");
    if (outcome == LoginAnswer::Outcome::Accepted) {
        require(session.oOrderList && session.MessageMgr, "an accepted login has every root");
        require(ZAVIZADOR_NOS_OF_INDEX_DISPLAY > 0, "some index may be shown");
        // The amount is not looked at: reading the brokerage text of an accepted login just has to
        // finish.
        BrokerageDetails(session.user->sBrokerageDetails).getValue(C_V_ADX_CASH, 100, 2.5, u"BUY"_s);
    }
}

void readSettingsAnswer(const QString& text)
{
    // The address is noted before the answer is applied, so that an incomplete answer which has
    // already changed it is checked like a complete one.
    const QString address = C_S_WEBSERVER_URL;
    const bool complete = SettingsAnswer::apply(text.split(u'|'));
    if (complete || C_S_WEBSERVER_URL != address)
        require(Utilities::webAddress(C_S_WEBSERVER_URL).has_value(), "the web server is an http or https address");
    require(VAL_MAX_NO_OF_PROFILES >= 0 && C_V_PASSWORD_LENGTH >= 0, "no limit is negative");
}

} // namespace

void fuzz(QByteArrayView input)
{
    resetAllSettings();
    const QString text = QString::fromUtf8(input);
    readLoginAnswer(text);
    readSettingsAnswer(text);
}
