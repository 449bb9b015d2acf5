/*
 * Builds the settings panel and passes each change on to where it is kept. The drop-downs hand a
 * pick straight to a `ToolSettings` function, while the switch sends a request and waits for the
 * answer. During that wait the panel is busy and further clicks are undone. Answer and failure
 * both end in `showWarningInForce`, which sets the switch from the session's user, so that flag
 * and not the click decides what is shown. The base class owns this behaviour and the derived
 * class arranges the controls.
 */
#include "ui/login/UserSettingsG.h"

#include "bl/trading/reports/ReportsBL.h"
#include "bl/user/ToolSettings.h"
#include "common/Settings.h"
#include "common/bus/WebAnswer.h"
#include "skins/Skin.h"
#include "ui/components/Button.h"
#include "ui/components/CallDown.h"
#include "ui/components/Label.h"
#include "ui/components/ScrollPane.h"
#include "ui/components/ToggleSwitch.h"
#include "ui/shell/ZunoCB.h"

#include <QGridLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int dropDownWidth = 170;
/// Where the panel is narrow, the drop-downs give way to their captions, down to this.
constexpr int narrowestDropDown = 110;

/// Shows `current` if it is among the choices, else the first of them. Only the user's pick reaches `keep`.
void offer(CallDown* dropDown, const QStringList& choices, const QString& current, void (*keep)(const QString&))
{
    dropDown->setDataProvider(itemsOf(choices));
    dropDown->setSelectedItemByData(current);
    // Connected last, so that filling the list and selecting the current value cannot call `keep`.
    QObject::connect(dropDown, &CallDown::change, dropDown, [dropDown, keep] { keep(dropDown->selectedData()); });
}

} // namespace

UserSettingsGCB::UserSettingsGCB()
    : HostedPanel(u"User Settings"_s)
    , oZuno(ZunoCB::getInstance())
    , ddlEQProductType(new CallDown(this))
    , ddlDERProductType(new CallDown(this))
    , ddlAdminMsgType(new CallDown(this))
    , toggleSwitchBannedScripWarning(new ToggleSwitch(ToggleSwitch::Skin::OnOff, this))
{
    // Without a user the list is empty, and both product drop-downs are left without choices.
    const QStringList classes = oZuno->session.user ? oZuno->session.user->saProductAllowedForUser : QStringList();
    // Entry 0 holds the equity products and entry 1 the derivative ones, separated by dollar
    // signs: "A$B$" gives A and B. A missing entry gives no choices, since `value` returns an
    // empty string past the end.
    const auto products = [&classes](int index) { return classes.value(index).split(u'$', Qt::SkipEmptyParts); };
    offer(ddlEQProductType, products(0), C_S_DEFAULT_EQUITY_PRODUCT_TYPE, ToolSettings::setEquityProductType);
    offer(ddlDERProductType, products(1), C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE, ToolSettings::setDerivativeProductType);
    offer(ddlAdminMsgType, {ToolSettings::off, ToolSettings::on}, DISABLE_ADMIN_MSG_POPUP,
          ToolSettings::setAdminMsgPopup);
    showWarningInForce();
}

void UserSettingsGCB::setBannedScripWarning(bool warn)
{
    // Two requests could reach the server in either order, so the switch holds still until the first is answered.
    if (isBusy()) {
        // Puts the switch back to where it stood before this click.
        toggleSwitchBannedScripWarning->setChecked(!warn);
        return;
    }
    // Set before the request goes out; `showWarningInForce` clears it, so each way of ending the
    // request has to pass through there.
    setBusy(true);
    ReportsBL::SaveBannedScripUserConfig(oZuno->session, warn, {this, &UserSettingsGCB::onWarningAnswer},
                                         {this, &UserSettingsGCB::onWarningFailed});
}

void UserSettingsGCB::onWarningAnswer(const QString& answer)
{
    const QString status = answer.trimmed();
    // The user may be gone by the time the answer comes. The state stored is the one answered, not
    // the one asked for: a request to warn that is answered "0" leaves the switch off.
    if (User* user = oZuno->session.user.get(); user && (status == "1"_L1 || status == "0"_L1)) {
        user->bBannedScripUserStatus = status == "1"_L1;
        showWarningInForce();
    } else if (WebAnswer::classify(status) == WebAnswer::Kind::Expired) {
        // Releases the switch before the shell deals with the expired session.
        showWarningInForce();
        oZuno->sessionExpired();
    } else {
        // Any other answer, or one that finds no user, counts as a failure.
        onWarningFailed();
    }
}

void UserSettingsGCB::onWarningFailed()
{
    // The stored flag has not changed, so this returns the switch to its former position.
    showWarningInForce();
    oZuno->displayPopup(u"Unable to Set Banned Scrip Warning Setting"_s, ALERTYPE_INFO);
}

// Ends the wait and shows the stored flag, or off when there is no user. The constructor uses it
// too, for the first state.
void UserSettingsGCB::showWarningInForce()
{
    setBusy(false);
    toggleSwitchBannedScripWarning->setChecked(oZuno->session.user && oZuno->session.user->bBannedScripUserStatus);
}

UserSettingsG::UserSettingsG()
{
    auto* vGrpMainGroup = new QWidget;
    auto* column = new QVBoxLayout(vGrpMainGroup);
    // Adding a number to empty margins sets all four sides to it.
    column->setContentsMargins(QMargins() + Metrics::margin);
    column->setSpacing(Metrics::margin);
    column->addLayout(makeSettings());
    column->addLayout(makeButtons());
    column->addStretch();
    setContent(new ScrollPane(vGrpMainGroup));

    connect(toggleSwitchBannedScripWarning, &ToggleSwitch::clicked, this, &UserSettingsG::setBannedScripWarning);
}

QLayout* UserSettingsG::makeSettings()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(Metrics::gap);
    // The controls' column grows with the captions' until it is as wide as a drop-down may be.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    const auto add = [grid](QWidget* control, const char* name, const QString& caption) {
        control->setObjectName(name);
        control->setAccessibleName(caption);
        // Each call adds a caption and a control, so the count is 0, 2, 4 and so on, and half of
        // it is the next free row.
        const int row = grid->count() / 2;
        grid->addWidget(new Label(caption, u"fs13"_s), row, 0);
        // With no alignment a drop-down fills its cell, up to its maximum width; the switch keeps
        // its own size at the right.
        grid->addWidget(control, row, 1, qobject_cast<CallDown*>(control) ? Qt::Alignment() : Qt::AlignRight);
    };
    add(ddlEQProductType, "ddlEQProductType", u"Default equity product"_s);
    add(ddlDERProductType, "ddlDERProductType", u"Default derivative product"_s);
    add(ddlAdminMsgType, "ddlAdminMsgType", u"Disable admin message pop-ups"_s);
    add(toggleSwitchBannedScripWarning, "toggleSwitchBannedScripWarning", u"Banned scrip warning"_s);
    for (CallDown* dropDown : {ddlEQProductType, ddlDERProductType, ddlAdminMsgType}) {
        dropDown->setMinimumWidth(narrowestDropDown);
        dropDown->setMaximumWidth(dropDownWidth);
        // Expanding lets the width move between 110 and 170 with the room available.
        dropDown->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    return grid;
}

QLayout* UserSettingsG::makeButtons()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(Metrics::gap);
    // `open` is a member function of `ZunoCB`, called on the shell itself, so a button needs no
    // handler in this panel.
    const auto add = [this, row](const QString& caption, auto open) {
        auto* button = new Button(caption);
        row->addWidget(button);
        connect(button, &Button::clicked, oZuno, open);
    };
    add(u"Change Password"_s, &ZunoCB::displayChangePasswdPopup);
    // Read once, while the panel is built; a later change shows only in a new panel.
    if (bShowChangePTN.value())
        add(u"Change PTN"_s, &ZunoCB::displayChangePTNPopup);
    row->addStretch();
    return row;
}
