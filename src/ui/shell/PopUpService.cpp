/*
 * Opens message boxes, questions, the time selector and the progress indicator on one layer. The
 * members alert and confirm remember the latest box of their kind, so that the shared callbacks
 * can close it when the user answers. Notices are instead tracked by number, which lets a caller
 * close its own later.
 */
#include "ui/shell/PopUpService.h"

#include "common/Clock.h"
#include "ui/components/Alerts.h"
#include "ui/components/Confirmations.h"
#include "ui/components/ProgessIndicator.h"
#include "ui/components/TimeSelector.h"

#include <limits>

using namespace Constants;
using namespace std::chrono_literals;

namespace {

constexpr auto noticeLifetime = 5s;

} // namespace

PopUpService::PopUpService()
    : m_layer(new PopUpLayer(this))
{
}

void PopUpService::displayPopup(const QString& text, int type)
{
    displayPopup(text, type, {this, &PopUpService::popUpCallBack});
}

void PopUpService::displayPopup(const QString& text, int type, Callback<> onOk)
{
    auto* box = new Alerts;
    box->setMessage(text, type, std::move(onOk));
    alert = m_layer->open(box);
}

// The component travels with the callback to setFocusToUIComp, which closes the box and then gives
// it the focus.
void PopUpService::displayPopup(const QString& text, int type, QWidget* component)
{
    auto* box = new Alerts;
    box->setMessage(text, type, {this, &PopUpService::setFocusToUIComp}, component);
    alert = m_layer->open(box);
}

void PopUpService::displayPopupScrollable(const QString& text, int type, Callback<> onOk)
{
    auto* box = new AlertsScrollable;
    // An empty callback is replaced by the standard one. This box is not kept in alert.
    box->setMessage(text, type, onOk ? std::move(onOk) : Callback<>(this, &PopUpService::popUpCallBack));
    m_layer->open(box);
}

int PopUpService::displayNotice(const QString& text)
{
    auto* box = new Alerts;
    box->setMessage(text, ALERTYPE_INFO, {this, &PopUpService::popUpCallBack});
    m_layer->open(box);
    // Wrapping round skips 0, which stands for no box.
    m_lastNotice = m_lastNotice == std::numeric_limits<int>::max() ? 1 : m_lastNotice + 1;
    const int handle = m_lastNotice;
    m_notices.insert(handle, box);
    // A notice that is closed in another way drops its entry, so the map holds no closed boxes.
    connect(box, &PopUp::closed, this, [this, handle] { m_notices.remove(handle); });
    return handle;
}

void PopUpService::closeNotice(int handle)
{
    // take removes the entry before the box closes and gives null for an unknown number, so 0 or a
    // notice already closed does nothing.
    if (const QPointer<PopUp> box = m_notices.take(handle))
        box->closePopUp();
}

void PopUpService::ShowTriggeredAlert(const QString& text)
{
    auto* notice = new Alerts;
    notice->setMessage(text, ALERTYPE_WARNING);
    m_layer->open(notice);
    // Closes itself after five seconds. It is not kept in alert, so an ordinary popup opened
    // before it stays the one that setFocusToUIComp closes.
    Clock::current().schedule(noticeLifetime, notice, [notice] { notice->closePopUp(); });
}

void PopUpService::displayConfirmation(const QString& text, Callback<> onYes, Callback<> onNo)
{
    auto* question = new ConfirmationAlerts;
    question->setMessage(text, std::move(onYes), std::move(onNo));
    confirm = m_layer->open(question);
}

void PopUpService::displayCautiousConfirmation(const QString& text, Callback<> onYes, Callback<> onNo)
{
    auto* question = new ConfirmationAlerts;
    question->setMessage(text, std::move(onYes), std::move(onNo));
    // Differs from displayConfirmation only in this: No becomes the default answer.
    question->makeNoTheDefault();
    confirm = m_layer->open(question);
}

void PopUpService::displayOrderConfirmation(const OrderSummary& order, Callback<> onYes, Callback<> onNo)
{
    auto* question = new ConfirmationOrder;
    question->setMessage(order, std::move(onYes), std::move(onNo));
    // Not kept in confirm, so confirmSuccessCallback does not close this box.
    m_layer->open(question);
}

void PopUpService::displayTimeSelector(const QString& hours, const QString& minutes, const QString& seconds,
                                       Callback<const QString&> onPicked)
{
    m_layer->open(new TimeSelector)->setTime(std::move(onPicked), hours, minutes, seconds);
}

void PopUpService::displayIndicator(const QString& text)
{
    openSingle<ProgessIndicator>()->setMessage(text);
}

// RegisterSettingCB shows the indicator at several steps and calls this once at the end.
void PopUpService::closeIndicator()
{
    closeEvery<ProgessIndicator>();
}

void PopUpService::setFocusToUIComp(QWidget* component)
{
    // The box closes first, so that the focus is set last. Both the box and the component may be
    // null.
    if (alert)
        alert->closePopUp();
    if (component)
        component->setFocus();
}

void PopUpService::confirmSuccessCallback()
{
    if (confirm)
        confirm->closePopUp();
    popUpCallBack();
}
