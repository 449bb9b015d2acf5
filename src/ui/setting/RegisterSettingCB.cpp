/*
 * Runs the broker settings screen, from viewing the stored values through editing to downloading
 * new settings. The update button first opens the inputs; pressed again, it checks them and starts
 * the download. The request then passes from startDownload through download to onAnswer or
 * onFailure. An accepted answer leads to the login screen, while a refusal is tried once more
 * before it is reported.
 */
#include "ui/setting/RegisterSettingCB.h"

#include "bl/user/BrokerAddresses.h"
#include "bl/user/Registration.h"
#include "bl/user/StoredSettings.h"
#include "common/MessageCodes.h"
#include "common/Settings.h"
#include "common/Validation.h"
#include "common/WireValues.h"
#include "communication/Communicator.h"
#include "ui/components/Button.h"
#include "ui/components/Label.h"
#include "ui/components/TextInput.h"
#include "ui/components/ViewStack.h"
#include "ui/shell/ZunoCB.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int longestAddressPiece = 50;
constexpr int longestCode = 5;
constexpr auto updatingText = "Updating Settings"_L1;

} // namespace

// The network watch is built from oZuno, which the base class has already set by then. It runs
// only between activation and deactivation of the view.
RegisterSettingCB::RegisterSettingCB()
    : FormScreen(u"Broker Settings"_s)
    , m_network(*oZuno)
{
    connect(this, &View::activated, this, &RegisterSettingCB::viewActivate);
    connect(this, &View::deactivated, &m_network, &NetworkWatch::stop);
}

void RegisterSettingCB::createCompleteHandler()
{
    // Label and input start with the same text. Later typing changes the input alone.
    const auto fill = [](const Value& value, const QString& text, int longest) {
        value.label->setText(text);
        value.input->setText(text);
        value.input->setMaxChars(longest);
    };
    const auto stored = SettingsAddress::fromUrl(StoredSettings::brokerUrl());
    fill(brokerIPOrDNS, stored.host, longestAddressPiece);
    fill(brokerVDir, stored.directory, longestAddressPiece);
    fill(brokerCode, StoredSettings::brokerCode(), longestCode);
    (StoredSettings::isEmpty() ? btnBack : btnClose)->hide();
    // Starts in the viewing state, which also hides the input rows and gives the update button its
    // first caption.
    setEditable(false);
}

void RegisterSettingCB::viewActivate()
{
    // Back is of use only when another view lies below this one.
    btnCancel->setVisible(navigator()->length() > 1);
    btnUpdate->setFocus();
    m_network.start();
}

void RegisterSettingCB::setEditable(bool editable)
{
    bEditable = editable;
    // The list copies the Value structs, but these hold only pointers, so the real controls are
    // changed.
    for (const Value& value : {brokerIPOrDNS, brokerVDir, brokerCode}) {
        setRowVisible(value.label, !editable);
        setRowVisible(value.input, editable);
    }
    btnUpdate->setCaption(editable ? u"Update Settings"_s : u"Edit Settings"_s);
    btnClear->setEnabled(editable);
}

void RegisterSettingCB::btnUpdate_clickHandler()
{
    if (!bEditable) {
        setEditable(true);
        brokerIPOrDNS.input->setFocus();
    } else if (isValidData()) {
        startDownload();
    }
}

void RegisterSettingCB::btnClear_clickHandler()
{
    for (const Value& value : {brokerIPOrDNS, brokerVDir, brokerCode})
        value.input->clear();
    brokerIPOrDNS.input->setFocus();
}

void RegisterSettingCB::btnBack_clickHandler()
{
    oZuno->navigator().popToFirstView();
}

// Reports just the first problem found, and passes the input concerned so that it gets the focus
// afterwards. The virtual directory is not checked, so it may be left empty.
bool RegisterSettingCB::isValidData()
{
    const QString code = brokerCode.input->text().trimmed();
    if (brokerIPOrDNS.input->text().trimmed().isEmpty())
        oZuno->displayPopup(u"Enter IP/DNS"_s, ALERTYPE_INFO, brokerIPOrDNS.input);
    else if (code.isEmpty())
        oZuno->displayPopup(u"Enter Broker Code"_s, ALERTYPE_INFO, brokerCode.input);
    else if (!Utilities::IsNumeric(code))
        oZuno->displayPopup(u"Broker code contains invalid characters"_s, ALERTYPE_INFO, brokerCode.input);
    else
        return true;
    return false;
}

void RegisterSettingCB::startDownload()
{
    // Address and code are kept in members because download may run twice, and both requests must
    // carry the same values. They are trimmed again here, as isValidData trims only its own
    // copies.
    sBrokerURL = SettingsAddress{brokerIPOrDNS.input->text().trimmed(), brokerVDir.input->text().trimmed()}.url();
    sBrokerCode = brokerCode.input->text().trimmed();
    oZuno->displayIndicator(updatingText);
    // The monitor may be watching the very broker that is gone, and would then never let a new one be asked.
    Communicator::lookForNetworkAt(sBrokerURL, {this, [this] {
                                                    oZuno->displayIndicator(updatingText);
                                                    IS_INITIAL_REQ = true;
                                                    download();
                                                }});
}

void RegisterSettingCB::download()
{
    Registration::downloadBrokerSetting(sBrokerURL, sBrokerCode, ZUNO_VEVAZU_APP, {this, &RegisterSettingCB::onAnswer},
                                        {this, &RegisterSettingCB::onFailure});
}

void RegisterSettingCB::onAnswer(const QString& answer)
{
    // Cleared before the answer is looked at, so that no branch can leave it set; onFailure does
    // the same.
    IS_INITIAL_REQ = false;
    // Error codes arrive as plain decimal text, so the answer is compared with the number written
    // out.
    const auto is = [&answer](int code) { return answer == QString::number(code); };
    if (is(C_V_SERVER_NOT_FOUND) || is(C_V_SERVER_UNAVAILABLE))
        endDownload(MsgServerNotFound, ALERTYPE_INFO);
    else if (is(C_V_HTTP_CONNECT_EXCEPTION))
        oZuno->handleHTTPException(C_V_HTTP_CONNECT_EXCEPTION);
    else if (const QStringList fields = Registration::acceptedFields(answer); !fields.isEmpty())
        applySettings(fields);
    else if (attemptCount++ == 0) // A plain refusal has switched the cipher off, so the code now goes out plain.
        download();
    else
        endDownload(u"Invalid broker code"_s, ALERTYPE_INFO);
}

void RegisterSettingCB::onFailure()
{
    IS_INITIAL_REQ = false;
    endDownload(MsgServerNotFound, ALERTYPE_ERROR);
}

void RegisterSettingCB::applySettings(const QStringList& fields)
{
    oZuno->displayIndicator(u"Downloading broker settings"_s);
    // The settings in use take the new address and code only now that the broker has accepted
    // them, and before the response is processed.
    C_S_BROKER_URL = sBrokerURL;
    C_S_BROKER_CODE = sBrokerCode;
    if (!Registration::processRegistrationResponse(oZuno->session, fields, {oZuno, &ZunoCB::downloadLinks})) {
        endDownload(u"Unable to download broker settings."_s, ALERTYPE_INFO);
        return;
    }
    oZuno->bAutoSettingsDownloaded = true;
    oZuno->closeIndicator();
    oZuno->replaceScreens(Screen::Login);
}

// Closes the indicator before the popup opens, and names the code input as the place for the
// focus.
void RegisterSettingCB::endDownload(const QString& text, int type)
{
    oZuno->closeIndicator();
    oZuno->displayPopup(text, type, brokerCode.input);
}
