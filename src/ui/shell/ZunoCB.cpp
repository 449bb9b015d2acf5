/*
 * Builds the application's window, makes it the host of the message bus and shows screens on one
 * `ViewStack`. Start-up reads the window's size and then pushes the first screen, chosen by what
 * the stored settings yield. Later screens go through `pushScreen`, which passes on a maker that
 * calls the subclass's `createScreen`. The pop-ups opened here sit on the layer inherited from
 * `PopUpService`, and the broker's pages come from `LinksAndHelp`.
 */
#include "ui/shell/ZunoCB.h"

#include "bl/user/StoredSettings.h"
#include "common/Editions.h"
#include "common/Environment.h"
#include "common/MessageCodes.h"
#include "common/Settings.h"
#include "common/WebAddress.h"
#include "common/WireValues.h"
#include "communication/Communicator.h"
#include "css/Customization.h"
#include "ui/components/AboutPopUpG.h"
#include "ui/components/LinksUI.h"
#include "ui/components/ViewStack.h"
#include "ui/shell/LinksAndHelp.h"

#include <QBoxLayout>

using namespace Constants;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr QSize firstSize(1024, 768);
constexpr auto crossFade = 250ms;

// The match is exact and in lower case: "ios" gives `DEVICE_OS_IOS`, while "windows" or "iOS"
// gives 0.
int deviceOS(const QString& productType)
{
    if (productType == "ios"_L1)
        return DEVICE_OS_IOS;
    if (productType == "android"_L1)
        return DEVICE_OS_ANDROID;
    return productType == "qnx"_L1 ? DEVICE_OS_QNX : 0;
}

} // namespace

ZunoCB::ZunoCB(const QString& productType)
    : iDeviceOS(deviceOS(productType))
    , m_navigator(new ViewStack)
    , m_pages(std::make_unique<LinksAndHelp>(session))
{
    initialise();
    Customization::setCustomizationConstants();
    instance = this;
    DataManager::setHost(this);
    EventTarget::of(this).setEventParent(&session.root);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(m_navigator);
    resize(firstSize);
    C_S_PRODUCT_NAME.bind(this, [this](const QString& name) { setWindowTitle(name); });

    Communicator::startHttpMonitor(session.application);
}

ZunoCB::~ZunoCB()
{
    // Screens and pop-ups use the session to the last, so they go before it.
    while (const auto* popUp = findChild<PopUp*>(QString(), Qt::FindDirectChildrenOnly))
        delete popUp;
    // Left to the `QWidget` base class, the stack would be deleted only after the members,
    // `session` among them, were gone.
    delete m_navigator;
    DataManager::setHost(nullptr);
    instance = nullptr;
}

void ZunoCB::displayAppStartScreen()
{
    // Read before the first screen is made, so that it finds real sizes. On Android this is the
    // reading that counts, since `resizeEvent` skips its own there.
    readScreenSize();
    C_S_DEVICE_TYPE = u"T"_s;
    m_navigator->setCrossFade(crossFade);
    DataManager::subscribe(this, C_V_MSGCODES_LOGOFFRESPONSE);
    pushScreen(StoredSettings::applyAtStartUp() ? Screen::Login : Screen::RegisterSetting);
}

void ZunoCB::pushScreen(Screen screen, std::any data)
{
    m_navigator->pushView([this, screen] { return createScreen(screen); }, std::move(data));
}

void ZunoCB::replaceScreens(Screen screen)
{
    m_navigator->popAll();
    pushScreen(screen);
}

void ZunoCB::resizeEvent(QResizeEvent* /*event*/)
{
    // On Android the screens keep the layout that they started with.
    if (iDeviceOS != DEVICE_OS_ANDROID)
        readScreenSize();
}

void ZunoCB::readScreenSize()
{
    // Both values are set before the signal, so a slot of `screenResized` never pairs a new width
    // with an old height.
    iScreenWidth = width();
    iScreenHeight = height();
    emit screenResized();
}

void ZunoCB::popUpCallBack()
{
    session.application.dispatchEvent({.type = CustomEvent::FOCUS_CHANGE});
}

void ZunoCB::displayAboutPopup()
{
    // Stays empty while the session has no user, so the pop-up can be opened before a login too.
    std::optional<AboutUser> about;
    if (const User* user = session.user.get())
        about = AboutUser{user->bLogonSuccess, user->sUserId, user->sUserName, user->sGroupId};
    popUpLayer().open(new AboutPopUpG(about));
}

void ZunoCB::downloadLinks()
{
    m_pages->downloadLinks();
}

void ZunoCB::displayLinks()
{
    popUpLayer().open(new LinksUI(m_pages->aLinks(), {this, [this](const QString& address) { openAddress(address); }}));
}

void ZunoCB::displayHelp()
{
    m_pages->displayHelp();
}

bool ZunoCB::openAddress(const QString& address)
{
    const auto url = Utilities::webAddress(address);
    const auto& opener = environment().addressOpener;
    // True needs a usable address, an opener that is set and the opener's own success. The order
    // matters: `*url` is read only once `url` is known to hold a value.
    return url && opener && opener(*url);
}
