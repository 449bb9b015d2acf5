/*
 * Keeps one caption, a check list and an optional sum of mode bits together. The arrow and the
 * caption button both open or close the list, and each such click recounts the sum from the ticked
 * boxes; ticking a box alone does not. Modes passed in from outside replace the sum and the
 * caption but not the ticks, so these may differ until the next recount.
 */
#include "ui/trading/alerts/ScannerModes.h"

#include "bl/trading/alerts/ScannerCatalogue.h"
#include "common/Tags.h"
#include "skins/Skin.h"
#include "ui/components/FormField.h"

#include <QBoxLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

ScannerModes::ScannerModes()
    : lblMessageMode(withName(new Button, "lblMessageMode"))
    , m_arrow(new IconButton(u"chevronDown"_s, u"Alert modes"_s))
    , lstMessageModes(withName(new QWidget, "lstMessageModes"))
    , m_boxes{{C_V_TAG_MSGBOX, new CheckBox(ScannerTexts::messageBox)},
              {C_V_TAG_SMS, new CheckBox(ScannerTexts::sms)},
              {C_V_TAG_EMAIL, new CheckBox(ScannerTexts::email)}}
{
    auto* all = new CheckBox(u"All"_s);
    auto* ticks = new QHBoxLayout(lstMessageModes);
    ticks->setContentsMargins({});
    ticks->setSpacing(Metrics::margin);
    ticks->addWidget(all);
    for (const auto& mode : std::as_const(m_boxes)) {
        CheckBox* box = mode.second;
        ticks->addWidget(box);
        // A box that is unticked clears All, and the signal which that sends back leaves the other
        // boxes ticked, because a false from All only sets each box to the state it already has.
        connect(all, &CheckBox::toggled, box, [box](bool ticked) { box->setChecked(ticked || box->isChecked()); });
        connect(box, &CheckBox::toggled, all, [all](bool ticked) { all->setChecked(ticked && all->isChecked()); });
    }
    ticks->addStretch();

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(Metrics::gap);
    grid->addWidget(lblMessageMode, 0, 0);
    grid->addWidget(m_arrow, 0, 1);
    grid->addWidget(lstMessageModes, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    lstMessageModes->hide();

    connect(lblMessageMode, &Button::clicked, this, &ScannerModes::lblMessageModeSelectionToggle);
    connect(m_arrow, &Button::clicked, this, &ScannerModes::lblMessageModeSelectionToggle);
    setMsgModeListSelection();
}

void ScannerModes::setRunningModes(int modes)
{
    messageMode = modes;
    lblMessageMode->setCaption(ScannerTexts::runningModes(modes));
}

std::optional<int> ScannerModes::commit()
{
    // Ticks made in an open list are not yet counted. A closed list is not read again, so modes
    // set by setRunningModes survive.
    if (!lstMessageModes->isHidden())
        setMsgModeListSelection();
    return messageMode;
}

void ScannerModes::lblMessageModeSelectionToggle()
{
    const bool opens = lstMessageModes->isHidden();
    lstMessageModes->setVisible(opens);
    m_arrow->setPicture(opens ? u"chevronUp"_s : u"chevronDown"_s);
    setMsgModeListSelection();
}

void ScannerModes::setMsgModeListSelection()
{
    // Starting from nothing keeps "no mode" apart from a sum. If two ticked boxes had the bits 1
    // and 4, the sum would be 5.
    messageMode.reset();
    QStringList names;
    for (const auto& [bit, box] : std::as_const(m_boxes)) {
        if (box->isChecked()) {
            messageMode = messageMode.value_or(0) | bit;
            names << box->caption();
        }
    }
    lblMessageMode->setCaption(messageMode ? names.join(u' ') : u"Click to Select Information Alert Mode"_s);
}
