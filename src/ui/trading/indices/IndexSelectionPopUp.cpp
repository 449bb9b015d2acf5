/*
 * Lets the user tick indices and put them in order, working on an IndexSelection built from the
 * saved list and the user's list string. The list shows that model through a renderer reading the
 * same object, so the reorder mode changes both what a row looks like and what a tap on it does.
 * Ticks and moves stay in the model until Save hands the chosen indices to SessionIndices. Save
 * and Cancel both end in finish(), which runs the close callback once the panel has closed.
 */
#include "ui/trading/indices/IndexSelectionPopUp.h"

#include "bl/user/Session.h"
#include "bl/user/SessionIndices.h"
#include "common/Settings.h"
#include "css/Theme.h"
#include "skins/Pictures.h"
#include "skins/Skin.h"
#include "ui/components/Backgrounds.h"
#include "ui/components/Label.h"
#include "ui/components/RowList.h"

#include <QPainter>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

/// An index with a tick box before it or, in reorder mode, a handle.
class IndexRowRenderer : public BaseRenderer {
public:
    // Keeps a reference and no copy, so that each paint sees the present ticks and mode; the
    // selection must outlive the renderer.
    explicit IndexRowRenderer(const IndexSelection& selection)
        : BaseRenderer(40)
        , m_selection(selection)
    {
    }

    // Only reorder mode gives the row an area of its own. Otherwise the tick box is just a part of
    // the row.
    QList<HitArea> hitAreas(const QRect& row, const QModelIndex&) const override
    {
        if (!m_selection.bReArrangeVisible())
            return {};
        return {{RowList::dragHandle, markArea(row)}};
    }

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool /*selected*/) const override
    {
        const IndexObject& shown = m_selection.at(index.row());
        const QRect mark = markArea(row);
        if (m_selection.bReArrangeVisible())
            paintPicture(painter, mark, u"handle"_s, Metrics::iconSize);
        else
            paintTickBox(painter, mark, shown.Selected == 1);

        const QList<QRect> cells = columns(row.adjusted(mark.width(), 0, -Metrics::margin, 0), {3, 1});
        drawText(painter, cells[0], shown.Description, textStyle(u"fs14"_s), themeColors().text);
        drawText(painter, cells[1], shown.ExchangeName, textStyle(u"fs12"_s).aligned(Qt::AlignRight),
                 themeColors().mutedText);
    }

private:
    // Shared by the painting and the hit area, so that the handle is grabbed exactly where it is
    // drawn.
    static QRect markArea(const QRect& row) { return {row.topLeft(), QSize(48, row.height())}; }

    static void paintTickBox(QPainter& painter, const QRect& area, bool ticked)
    {
        QRect box(0, 0, Metrics::iconSize, Metrics::iconSize);
        box.moveCenter(area.center());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(ticked ? themeColors().primary : themeColors().mutedText);
        // A default QBrush paints nothing, which leaves an unticked box as an outline.
        painter.setBrush(ticked ? QBrush(themeColors().primary) : QBrush());
        // The pen is one pixel wide and centred on the path. Moving the path in by half a pixel
        // puts the line on whole pixels; otherwise antialiasing would smear it over two.
        painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        if (ticked)
            paintPicture(painter, box, u"check"_s, Metrics::iconSize - 4, themeColors().onFill);
    }

    const IndexSelection& m_selection;
};

} // namespace

// A session without a user gives an empty list string, and the pop-up can still be built.
IndexSelectionPopUp::IndexSelectionPopUp(Session& session)
    : PopUpPanel(u"Indices"_s)
    , m_session(session)
    , m_selection(new IndexSelection(SessionIndices::saved(), session.user ? session.user->bIndexListString : QString(),
                                     ZAVIZADOR_NOS_OF_INDEX_DISPLAY))
    , lblHeader(new Label(u"Select upto %1 Indices"_s.arg(ZAVIZADOR_NOS_OF_INDEX_DISPLAY), u"fs13 txtbd txtCenter"_s))
    , lstIndex(new RowList)
{
    setPreferredSize({440, 560});
    // The selection is created without a parent in the initialiser list; from here on the pop-up
    // deletes it.
    m_selection->setParent(this);

    // Dark in every theme, as the heading is white or red.
    auto* heading = new Background({Qt::black, {}, {}, {}, Metrics::radius});
    (new QHBoxLayout(heading))->addWidget(lblHeader);
    lblHeader->setObjectName("lblHeader");
    lblHeader->setColor(Qt::white);
    body()->addWidget(heading);

    lstIndex->setObjectName("lstIndex");
    lstIndex->setRenderer(new IndexRowRenderer(*m_selection));
    lstIndex->setModel(m_selection);
    body()->addWidget(lstIndex, 1);
    connect(lstIndex, &RowList::tapped, this, &IndexSelectionPopUp::rowTapped);
    connect(lstIndex, &RowList::rowDropped, m_selection, &IndexSelection::move);

    btnSelection = addButton(u"Reorder"_s);
    connect(btnSelection, &Button::clicked, this, &IndexSelectionPopUp::toggleReordering);
    connect(addButton(u"Save"_s, Button::Kind::Primary), &Button::clicked, this, &IndexSelectionPopUp::save);
    Button* btnCancel = addButton(u"Cancel"_s);
    setBackButton(btnCancel);
    connect(btnCancel, &Button::clicked, this, &IndexSelectionPopUp::finish);
}

// Does nothing in reorder mode. The limit is asked for after the toggle, so the heading shows the
// state this tap has led to, and a later tap that leaves the limit turns it white again.
void IndexSelectionPopUp::rowTapped(int row)
{
    if (m_selection->bReArrangeVisible())
        return;
    m_selection->toggle(row);
    const bool atLimit = m_selection->isAtLimit();
    lblHeader->setColor(atLimit ? Qt::red : Qt::white);
    if (atLimit)
        m_session.host.displayPopup(u"Only %1 selections are allowed"_s.arg(ZAVIZADOR_NOS_OF_INDEX_DISPLAY),
                                    ALERTYPE_INFO);
}

// The caption names the mode that the next click leads to, not the present one. A refused change
// leaves mode and caption alone and tells the user why.
void IndexSelectionPopUp::toggleReordering()
{
    if (m_selection->toggleReordering())
        btnSelection->setCaption(m_selection->bReArrangeVisible() ? u"Select"_s : u"Reorder"_s);
    else
        m_session.host.displayPopup(u"Select atleast two Indices first"_s, ALERTYPE_INFO);
}

// The choice is handed over before finish(), so that it comes ahead of the close callback. Without
// a user there is nowhere to keep it, and the pop-up just closes.
void IndexSelectionPopUp::save()
{
    if (m_session.user)
        SessionIndices::setIndexListArray(*m_session.user, m_selection->chosen());
    finish();
}

// The callback is skipped when closePopUp() returns false. It is a member read after the closing,
// so the closing must not delete this object at once.
void IndexSelectionPopUp::finish()
{
    if (closePopUp())
        m_onClose();
}
