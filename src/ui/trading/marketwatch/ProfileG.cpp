/*
 * Arranges the controls that the base class has created: a form row, a status row, and the list
 * under a separator. Its constructor also routes the add button and taps on rows to the base
 * class, which by then has filled the list. A mouse press on the panel's content clears the last
 * message.
 */
#include "ui/trading/marketwatch/ProfileG.h"

#include "skins/Skin.h"
#include "ui/components/Backgrounds.h"
#include "ui/components/Label.h"
#include "ui/components/RowList.h"
#include "ui/components/TextInput.h"

#include <QBoxLayout>
#include <QEvent>

using namespace Qt::StringLiterals;

ProfileG::ProfileG(Session& session)
    : ProfileGCB(session)
{
    txtProfileName->setObjectName("txtProfileName");
    txtProfileName->setPrompt(u"New profile name"_s);
    lstProfile->setObjectName("lstProfile");
    lstProfile->setSelectionMode(RowList::NoSelection);
    lstProfile->setNoDataText(u"You have no profiles of your own yet."_s);
    lblMessage->setObjectName("lblMessage");
    // Keeps the status row's height while the label is empty and the indicator hidden, so that the
    // list below does not jump.
    lblMessage->setMinimumHeight(Metrics::iconSize);
    lblMessage->setElided(true);

    auto* form = new QHBoxLayout;
    form->addWidget(txtProfileName, 1);
    form->addWidget(chkBoxDefaultProfile);
    form->addWidget(btnAddProfile);
    auto* status = new QHBoxLayout;
    status->addWidget(lblMessage, 1);
    status->addWidget(grpBusy);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(Metrics::gap);
    column->addLayout(form);
    column->addLayout(status);
    column->addWidget(new Separator);
    column->addWidget(lstProfile, 1);
    setTabOrder(txtProfileName, chkBoxDefaultProfile);
    setTabOrder(chkBoxDefaultProfile, btnAddProfile);

    connect(btnAddProfile, &Button::clicked, this, &ProfileG::addProfile);
    connect(lstProfile, &RowList::tapped, this, &ProfileG::rowTapped);
    // The rows' presses arrive at the list's viewport, not at the list itself, so the filter goes
    // there.
    for (QWidget* content :
         std::initializer_list<QWidget*>{this, txtProfileName, chkBoxDefaultProfile, lstProfile->viewport()})
        content->installEventFilter(this);
}

bool ProfileG::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        clearMessage();
    // False lets the press go on to the control under it.
    return false;
}
