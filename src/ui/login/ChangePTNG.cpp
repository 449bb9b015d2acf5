#include "ui/login/ChangePTNG.h"

#include "bl/user/AccountAnswers.h"
#include "bl/user/AccountRequests.h"
#include "bl/user/FormChecks.h"
#include "common/Settings.h"
#include "ui/components/TextInput.h"
#include "ui/shell/ZunoCB.h"

#include <QMap>

using namespace Constants;
using namespace Qt::StringLiterals;

void ChangePTNGCB::submit()
{
    if (validatePTN())
        setPTN();
}

bool ChangePTNGCB::validatePTN()
{
    const auto fault = FormChecks::checkPtnChange({txtPTN->text(), txtNewPTN->text(), txtConfirmPTN->text()});
    if (!fault)
        return true;
    using enum PtnForm::Field;
    const QMap<PtnForm::Field, QWidget*> boxes{{Ptn, txtPTN}, {NewPtn, txtNewPTN}, {ConfirmPtn, txtConfirmPTN}};
    oZuno->displayPopup(fault->text, ALERTYPE_INFO, boxes.value(fault->field));
    return false;
}

void ChangePTNGCB::setPTN()
{
    const auto [onAnswer, onFailure] =
        beginRequest({this, &ChangePTNGCB::successCallbackAuthStatus}, {this, &ChangePTNGCB::failCallbackAuthStatus});
    if (!AccountRequests::GetChangePTNResponse(oZuno->session, txtPTN->text(), txtNewPTN->text(), onAnswer,
                                               onFailure)) {
        endRequest();
        oZuno->displayPopup(C_S_INVALID_VALUE, ALERTYPE_INFO);
    }
}

void ChangePTNGCB::successCallbackAuthStatus(const QString& answer)
{
    if (reportServerFailure(answer))
        return;
    const auto outcome = AccountAnswers::readChangeAnswer(answer);
    if (!outcome) {
        failCallbackAuthStatus();
        return;
    }
    oZuno->displayPopup(outcome->message, ALERTYPE_INFO);
    if (outcome->changed)
        closePanel();
}

void ChangePTNGCB::failCallbackAuthStatus()
{
    oZuno->displayPopup(u"Unable to change PTN"_s, ALERTYPE_INFO);
}

ChangePTNG::ChangePTNG()
{
    txtPTN = addSecretInput("txtPTN", u"PTN"_s, C_V_PTN_LENGTH);
    txtNewPTN = addSecretInput("txtNewPTN", u"New PTN"_s, C_V_PTN_LENGTH);
    txtConfirmPTN = addSecretInput("txtConfirmPTN", u"Confirm PTN"_s, C_V_PTN_LENGTH);
}
