/*
 * Shows the user's own profiles as rows and turns taps and the add button into requests. Deleting
 * a list or making it the default takes two taps: the first stores a question in the shared row
 * state, the second confirms it and sends the request. While a request runs the panel is busy, and
 * its callback shows the outcome. A new list is not sent from here but announced by a signal.
 */
#include "ui/trading/marketwatch/ProfileGCB.h"

#include "bl/user/Session.h"
#include "css/Theme.h"
#include "skins/Skin.h"
#include "ui/components/BusyIndicator.h"
#include "ui/components/Label.h"
#include "ui/components/RowList.h"
#include "ui/components/TextInput.h"

#include <QStringListModel>

using namespace Qt::StringLiterals;
using ProfileChanges::Outcome;
using Question = ProfileRows::Question;

ProfileGCB::ProfileGCB(Session& session)
    : txtProfileName(new TextInput(this))
    , btnAddProfile(new Button(u"Add"_s, Button::Kind::Primary, this))
    , lstProfile(new RowList(this))
    , chkBoxDefaultProfile(new CheckBox(u"Default"_s, this))
    , lblMessage(new Label({}, u"fs12"_s, this))
    , grpBusy(new BusyIndicator(Metrics::iconSize, this))
    , m_session(session)
    , m_names(new QStringListModel(this))
{
    lstProfile->setRenderer(new PrListRenderer(m_rows));
    lstProfile->setModel(m_names);
    setBusy(false);
    showProfiles();
    if (session.user)
        session.user->alProfileList.addEventListener(CustomEvent::MARKETWATCH_UPDATE, this, &ProfileGCB::showProfiles);
}

void ProfileGCB::showProfiles()
{
    // Starting afresh also drops the pending question, whose row may have moved or gone.
    m_rows = {};
    if (m_session.user)
        m_rows.alProfiles = m_session.user->alProfileList.all();
    // Row numbers index this filtered list, both in the names model and in rowTapped().
    m_rows.alProfiles.removeIf([](const Profile& profile) { return profile.isSystemDefined; });

    QStringList names;
    for (const Profile& profile : std::as_const(m_rows.alProfiles))
        names.append(profile.sProfileName);
    m_names->setStringList(names);
}

void ProfileGCB::addProfile()
{
    if (!m_session.user)
        return;
    const QString typed = txtProfileName->text();
    // The name is checked against the whole list, including the system-defined profiles that the
    // rows leave out.
    const QString refusal = ProfileChanges::newListRefusal(m_session.user->alProfileList.all(), typed);
    if (refusal.isEmpty())
        emit profileCreated(
            {.sProfileName = ProfileChanges::listName(typed), .bDefault = chkBoxDefaultProfile->isChecked()});
    else
        showMessage(refusal, themeColors().error);
}

void ProfileGCB::rowTapped(int row, const QString& area)
{
    if (area.isEmpty())
        return;
    // This is a copy, so setting its default flag below changes what is sent and not the row on
    // show.
    Profile profile = m_rows.alProfiles.value(row);
    // A tap on any area uses up the pending question. After Delete, a confirming tap finds `asked`
    // set to Delete and sends the request; a second one finds None and does nothing.
    const Question asked = std::exchange(m_rows.question, Question::None);
    m_rows.askedId = profile.sProfileId;
    lstProfile->viewport()->update();

    if (area == PrListRenderer::deleteArea) {
        m_rows.question = Question::Delete;
    } else if (area == PrListRenderer::defaultArea && !profile.bDefault) {
        m_rows.question = Question::MakeDefault;
    } else if (area == PrListRenderer::confirmArea && asked == Question::Delete) {
        ProfileChanges::remove(m_session, profile,
                               beginRequest(u"Profile deleted successfully."_s, u"Failed to delete Profile."_s));
    } else if (area == PrListRenderer::confirmArea && asked == Question::MakeDefault) {
        profile.bDefault = true;
        ProfileChanges::save(m_session, profile, beginRequest(ProfileChanges::savedText, ProfileChanges::notSavedText));
    }
}

ProfileChanges::OnOutcome ProfileGCB::beginRequest(const QString& doneText, const QString& refusedText)
{
    setBusy(true);
    clearMessage();
    return {this, [this, doneText, refusedText](Outcome outcome, const QString& /*id*/) {
                setBusy(false);
                // An outcome that is neither Done nor Refused ends the busy state without a
                // message.
                if (outcome == Outcome::Done)
                    showMessage(doneText, themeColors().up);
                else if (outcome == Outcome::Refused)
                    showMessage(refusedText, themeColors().error);
            }};
}

void ProfileGCB::setBusy(bool busy)
{
    grpBusy->setVisible(busy);
    // With the list and the button disabled, the user cannot start a second request during the
    // first.
    lstProfile->setEnabled(!busy);
    btnAddProfile->setEnabled(!busy);
}

void ProfileGCB::showMessage(const QString& text, const QColor& color)
{
    lblMessage->setColor(color);
    lblMessage->setText(text);
}

void ProfileGCB::clearMessage()
{
    lblMessage->clear();
}
