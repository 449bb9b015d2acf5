/*
 * Joins the watch list's loader, editor and actions to the controls the user sees. Choices in the
 * drop-down and the rows go to the loader, edits go to the editor directly or through the actions,
 * and their signals come back to refresh the view. Which controls are visible and enabled is
 * worked out in one place from the current state, so each change of state just calls that method
 * again. Without a list, a page offering to create one takes the rows' place.
 */
#include "ui/trading/marketwatch/WatchListPane.h"

#include "bl/trading/watch/WatchListLoader.h"
#include "css/Customization.h"
#include "skins/Skin.h"
#include "ui/components/Button.h"
#include "ui/components/CallDown.h"
#include "ui/components/Label.h"
#include "ui/renderers/MWEditRenderer.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/alerts/SetAlertsPopup.h"
#include "ui/trading/marketwatch/PanelZoom.h"
#include "ui/trading/marketwatch/QuoteView.h"
#include "ui/trading/news/ScripNewsPopup.h"

#include <QBoxLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int dropDownWidth = 180;

} // namespace

// The session must already have a user, who is dereferenced here for the news permission.
WatchListPane::WatchListPane(WatchListLoader& watch)
    : m_watch(watch)
    , m_editor(ZunoCB::getInstance()->session, watch)
    , m_actions(m_editor)
    , ddlProfile(addControl(new CallDown))
    , lstScrips(new QuoteView(watch.oMWList, ZunoCB::getInstance()->session.user->isNewAllowed()))
    , grpNoProfile(createNoListPage())
{
    setObjectName("watchList");
    ddlProfile->setObjectName("ddlProfile");
    ddlProfile->setFixedWidth(dropDownWidth);
    lstScrips->setObjectName("lstScrips");
    auto* column = new QVBoxLayout(body());
    column->setContentsMargins({});
    column->addWidget(lstScrips);
    column->addWidget(grpNoProfile);
    // The icons must exist before the next two calls, which dress the zoom icon and set the
    // visibility of them all.
    addIcons();
    setMaximised(false);
    showControls();

    connectRows();
    connect(ddlProfile, &CallDown::change, this,
            [this] { m_watch.ddlProfile_changeHandler(ddlProfile->selectedData()); });
    connect(&watch, &WatchListLoader::listsChanged, this, &WatchListPane::showLists);
    connect(&watch, &WatchListLoader::detailsChanged, this, &WatchListPane::showSelectedRow);
    connect(&watch, &WatchListLoader::editModeChanged, this, &WatchListPane::showControls);
    // The signal's value goes straight to the rows, whereas showControls() reads the mode from the
    // loader.
    connect(&watch, &WatchListLoader::editModeChanged, lstScrips, &QuoteView::setEditing);
    connect(&m_editor, &WatchListEditor::savingChanged, this, &WatchListPane::showControls);
}

void WatchListPane::addIcons()
{
    btnMarketLookup = addIcon(Img_lookup, u"Look up a scrip"_s, [this] { m_actions.btnMarketLookup_clickHandler(); });
    btnEdit = addIcon(Img_edit_up, u"Edit profile"_s, [this] { m_editor.editProfile(); });
    btnManage = addIcon(Img_editProfile, u"Manage profiles"_s, [this] { m_actions.btnProfileManagement(); });

    // These five belong to edit mode, and showControls() shows them together. Deleting and
    // reordering are toggles in the editor; adding, saving and cancelling go through the actions,
    // which ask the user first.
    btnAddScrip = addIcon(Img_add, u"Add scrips"_s, [this] { m_actions.btnAddScrip_clickHandler(); });
    btnDeleteMode = addIcon(Img_delete_up, u"Delete scrips"_s, [this] { m_editor.DeleteScripToggle(); });
    btnReorderMode = addIcon(Img_ReOrder, u"Reorder scrips"_s, [this] { m_editor.ReorderScripToggle(); });
    btnSave = addIcon(Img_save, u"Save changes"_s, [this] { m_actions.UpdateChangesToProfile(); });
    btnCancel = addIcon(Img_cancel, u"Cancel changes"_s, [this] { m_actions.canceSaveProfileChanges(); });

    // The pane cannot refresh or zoom by itself, so these two icons just emit signals for its
    // owner.
    btnRefresh = addScreenIcon(Img_refresh, u"Refresh"_s, [this] { emit refreshRequested(); });
    // Created without picture or text, which setMaximised() supplies.
    btnZoom = addScreenIcon({}, {}, [this] { emit zoomRequested(); });
}

// The button leads to the same profile management as the icon does. The stretches above and below
// keep the text and button in the middle.
QWidget* WatchListPane::createNoListPage()
{
    auto* create = new Button(u"Create Profile"_s, Button::Kind::Primary);
    connect(create, &Button::clicked, this, [this] { m_actions.btnProfileManagement(); });
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setSpacing(Metrics::margin);
    column->addStretch();
    column->addWidget(new Label(u"Create a profile to watch scrips."_s, StyleNoData), 0, Qt::AlignHCenter);
    column->addWidget(create, 0, Qt::AlignHCenter);
    column->addStretch();
    return page;
}

void WatchListPane::connectRows()
{
    connect(lstScrips, &QuoteView::alertsRequested, this,
            [](const ScripPtr& scrip) { ZunoCB::getInstance()->popUpLayer().open(new SetAlertsPopup(scrip)); });
    // Setting a model gives a view a new selection model, so this relies on QuoteView having set
    // its model in its constructor. Rows chosen by showSelectedRow() pass through here too, and
    // the loader gets -1 when no row is current.
    connect(lstScrips->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { m_watch.selectionChangedHandler(current.row()); });
    connect(lstScrips, &QuoteView::newsRequested, this, [](const ScripPtr& scrip) {
        ZunoCB* oZuno = ZunoCB::getInstance();
        // The user is looked up when the news is asked for, and without one nothing opens.
        if (oZuno->session.user)
            oZuno->popUpLayer().open(new ScripNewsPopup(*scrip, *oZuno->session.user));
    });
    connect(lstScrips, &RowList::rowDropped, &m_editor, &WatchListEditor::moveScrip);
    // QuoteView listens to the same signal for the areas of its quote rows; here only the delete
    // area of an edit row counts.
    connect(lstScrips, &RowList::tapped, this, [this](int row, const QString& area) {
        if (area == MWEditRenderer::deleteArea)
            m_editor.deleteScrip(row);
    });
}

void WatchListPane::setPortrait(bool portrait)
{
    lstScrips->setPortrait(portrait);
}

void WatchListPane::setRefreshOffered(bool offered)
{
    // The wish is stored because the icon is also hidden while editing and has to come back
    // afterwards.
    m_refreshOffered = offered;
    showControls();
}

void WatchListPane::setMaximised(bool maximised)
{
    PanelZoom::dressIcon(btnZoom, maximised);
}

void WatchListPane::focusList()
{
    // The rows are hidden when there is no list, and the focus then stays where it is.
    if (lstScrips->isVisible())
        lstScrips->setFocus();
}

void WatchListPane::showLists()
{
    // The entries must be in place before one of them can be selected by its id.
    ddlProfile->setDataProvider(m_watch.ddlProfileList());
    ddlProfile->setSelectedItemByData(m_watch.selectedId());
    showControls();
}

void WatchListPane::showSelectedRow()
{
    // If the details belong to none of the rows, this is -1. A list model has no valid index for
    // that, so no row becomes current.
    const auto row = static_cast<int>(m_watch.oMWList.rows().indexOf(m_watch.oDetails()));
    lstScrips->setCurrentIndex(m_watch.oMWList.index(row));
}

void WatchListPane::showControls()
{
    const bool editing = m_watch.bProfileEditMode();
    const bool hasList = m_watch.bProfileAvailable();
    // The title stands in for the drop-down, which is hidden when there is no list.
    setTitle(hasList ? QString() : u"Profiles"_s);
    ddlProfile->setVisible(hasList);
    // While editing, the drop-down still names the list but cannot switch to another.
    ddlProfile->setEnabled(!editing);
    btnMarketLookup->setVisible(hasList && !editing);
    btnEdit->setVisible(hasList && !editing);
    // Managing does not need a list, since it is also the way to create the first one.
    btnManage->setVisible(!editing);
    btnRefresh->setVisible(m_refreshOffered && !editing);
    btnZoom->setVisible(!editing);

    // The busy indicator gives up on a save that stalls. From then on the user can wait or cancel.
    const bool saving = m_editor.isSaving();
    // During a save these stay visible but disabled, so the list cannot be changed or saved again
    // meanwhile.
    for (IconButton* icon : {btnAddScrip, btnDeleteMode, btnReorderMode, btnSave}) {
        icon->setVisible(editing);
        icon->setEnabled(!saving);
    }
    btnCancel->setVisible(editing);

    // Exactly one of this page and the rows is visible.
    grpNoProfile->setVisible(!hasList);
    lstScrips->setVisible(hasList);
    lstScrips->setEnabled(!saving);
    lstScrips->setNoDataText(editing ? u"Tap + to add scrips to this profile."_s : u"This profile has no scrips."_s);
}
