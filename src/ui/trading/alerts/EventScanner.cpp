/*
 * Runs the event scanner's dialogue with the server. Opening the pop-up asks for the catalogue,
 * whose tables become groups of controls that edit `m_catalogue` in place; `start` then builds its
 * request from that same object. One button starts or stops, depending on `m_catalogue.isRunning`.
 * Each request puts up the busy indicator, and its answer or failure must take it down again,
 * mostly through `tell`. The state changes in `toggleLists`, after the server has accepted, so a
 * refused request leaves the controls as they were.
 */
#include "ui/trading/alerts/EventScanner.h"

#include "bl/trading/reports/ReportsBL.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "skins/Skin.h"
#include "ui/components/CallDown.h"
#include "ui/components/FormField.h"
#include "ui/components/ScrollPane.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/alerts/EventScannerGroup.h"
#include "ui/trading/alerts/ScannerModes.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr QSize landscapeSize{980, 520};
constexpr QSize portraitSize{640, 860};
constexpr auto notInitialised = "Unable to initialize event scanner"_L1;
constexpr auto failed = "Event Scanner failed"_L1;
constexpr auto accepted = "true"_L1;

// Each item carries the profile's id beside its name, since a running scanner's watch list is
// found again by id.
PickList watchLists(const User& user)
{
    PickList items;
    for (const Profile& profile : user.alProfileList.all())
        items.append({profile.sProfileId, profile.sProfileName});
    return items;
}

} // namespace

EventScanner::EventScanner()
    : PopUpPanel(u"Event Scanner"_s)
    , oZuno(ZunoCB::getInstance())
    , ddlProfile(withName(new CallDown, "ddlProfile"))
    , m_modes(new ScannerModes)
    , m_tables(new QWidget)
    , m_lists(new QBoxLayout(QBoxLayout::LeftToRight, m_tables))
    , btnSetEventScanner(withName(addButton({}, Button::Kind::Primary), "btnSetEventScanner"))
{
    addCloseControl();
    auto* choices = new QHBoxLayout;
    choices->setSpacing(Metrics::margin);
    QLayout* profile = captioned(u"Watch list"_s, ddlProfile);
    choices->addLayout(profile, 1);
    choices->setAlignment(profile, Qt::AlignTop);
    choices->addLayout(captioned(u"Alert mode"_s, m_modes), 2);
    body()->addLayout(choices);
    body()->addWidget(new ScrollPane(m_tables), 1);
    m_lists->setContentsMargins({});
    m_lists->setSpacing(Metrics::gap);

    // In the message box mode a box comes with every hit, and the user presses Return to close them.
    btnSetEventScanner->setPressedByEnter(false);
    ddlProfile->setDataProvider(watchLists(*oZuno->session.user));
    // Comes after the watch lists are filled in, because the Start button is enabled only if one
    // is selected.
    toggleLists(false);
    // Named with its class because virtual dispatch does not reach a subclass from a constructor.
    EventScanner::orientationChanged();

    connect(this, &PopUp::opened, this, &EventScanner::askCatalogue);
    connect(btnSetEventScanner, &Button::clicked, this, [this] { m_catalogue.isRunning ? stop() : start(); });
}

void EventScanner::orientationChanged()
{
    const bool portrait = isPortrait(oZuno);
    m_lists->setDirection(portrait ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    setPreferredSize(portrait ? portraitSize : landscapeSize);
}

void EventScanner::askCatalogue()
{
    oZuno->displayIndicator(u"Setting up Event Scanner"_s);
    ReportsBL::getEventScannerConditions(oZuno->session, {this, &EventScanner::onCatalogue}, telling(notInitialised));
}

void EventScanner::onCatalogue(const QString& answer)
{
    oZuno->closeIndicator();
    // One string carries either an error code or the catalogue, so the codes are ruled out before
    // it is read as a catalogue.
    const int code = Utilities::toInt(answer);
    if (code == C_V_SESSION_EXPIRE) {
        // This closes the open pop-ups, this one included, so nothing more is done here
        // afterwards.
        oZuno->sessionExpired();
    } else if (code == C_V_WEBSERVER_EXCEPTION) {
        oZuno->handleHTTPException(code);
    } else if (auto catalogue = ScannerCatalogue::read(answer)) {
        m_catalogue = std::move(*catalogue);
        // An empty answer matches no branch: the indicator goes, and no message appears.
        showTables();
    } else if (!answer.isEmpty()) {
        tell(notInitialised);
    }
}

void EventScanner::showTables()
{
    if (m_catalogue.isRunning)
        ddlProfile->setSelectedItemByData(m_catalogue.profileId);
    if (m_catalogue.modes)
        m_modes->setRunningModes(*m_catalogue.modes);
    // The groups keep references to the conditions inside `m_catalogue`. Its lists must not be
    // replaced or resized while the groups exist, or their controls would write into freed memory.
    for (QList<EventScannerTable>& tables : m_catalogue.lists) {
        auto* list = new QVBoxLayout;
        m_lists->addLayout(list, 1);
        for (EventScannerTable& table : tables) {
            auto* group = new EventScannerGroup(table);
            list->addWidget(group);
            // Called after `addWidget`, which has given the group its parent; without one it would
            // open as a window of its own.
            group->show();
        }
    }
    // Passes the field to its own setter, so that the controls follow the state that the server
    // reported.
    toggleLists(m_catalogue.isRunning);
}

void EventScanner::start()
{
    // Only the first obstacle is told, a missing mode before the catalogue's own refusal. A
    // missing watch list needs no test here, since the button is then disabled.
    const std::optional<int> modes = m_modes->commit();
    if (!modes) {
        tell(u"Select an information alert mode"_s);
    } else if (const QString refusal = m_catalogue.refusal(); !refusal.isEmpty()) {
        tell(refusal);
    } else {
        oZuno->displayIndicator(u"Sending event scanner request"_s);
        ReportsBL::setEventScannerConditions(oZuno->session, m_catalogue.startBody(ddlProfile->selectedData(), *modes),
                                             {this, &EventScanner::onStarted}, telling(failed));
    }
}

void EventScanner::onStarted(const QString& answer)
{
    if (answer != accepted) {
        tell(failed);
        return;
    }
    toggleLists(true);
    tell(u"Event Scanner Successfully set. Some alerts will not be generated as Bhav copy values not available"_s);
}

void EventScanner::stop()
{
    oZuno->displayIndicator(u"Sending stop event scanner request"_s);
    ReportsBL::stopEventScannerConditions(oZuno->session, {this, &EventScanner::onStopped}, telling(failed));
}

void EventScanner::onStopped(const QString& answer)
{
    if (answer != accepted) {
        // Unlike a failed start, a failed stop shows the server's own words if there are any.
        tell(answer.isEmpty() ? QString(failed) : answer);
        return;
    }
    toggleLists(false);
    tell(u"Event Scanner Successfully stopped"_s);
}

void EventScanner::toggleLists(bool running)
{
    m_catalogue.isRunning = running;
    btnSetEventScanner->setCaption(running ? u"Stop"_s : u"Start"_s);
    // Stop must work even with no watch list selected; Start must not. A user without watch lists
    // therefore sees a disabled Start.
    btnSetEventScanner->setEnabled(running || ddlProfile->selectedItem());
    ddlProfile->setEnabled(!running);
    m_modes->setEnabled(!running);
    m_tables->setEnabled(!running);
}

// `start` also comes here before it has opened an indicator, to refuse a request.
void EventScanner::tell(const QString& text)
{
    oZuno->closeIndicator();
    oZuno->displayPopup(text, ALERTYPE_INFO);
}

FailureCallback EventScanner::telling(const QString& text)
{
    // The text is captured by value, because the callback runs after the caller's string is gone.
    return {this, [this, text] { tell(text); }};
}
