/*
 * Paints a row for one of the user's lists and tells which parts of it react to a tap. The state
 * of a row comes from m_rows: isAsking chooses between the delete control and a question with its
 * confirm and cancel controls. Both hitAreas and paintRow ask it and take their rectangles from
 * the same helpers, so a control reacts where it is drawn.
 */
#include "ui/renderers/PrListRenderer.h"

#include "css/Customization.h"
#include "skins/Pictures.h"
#include "skins/Skin.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int side = 44;
constexpr int questionWidth = 110;

QRect firstControl(const QRect& row)
{
    return {row.left(), row.top(), side, row.height()};
}

// Cancel takes the place of the delete control, so that a double tap deletes nothing.
QRect lastControl(const QRect& row)
{
    // QRect::right() is the last column inside the rectangle, hence the + 1: a row of width 320
    // starting at 0 has right() 319, and the control covers 276 to 319.
    return {row.right() + 1 - side, row.top(), side, row.height()};
}

QRect confirmControl(const QRect& row)
{
    return lastControl(row).translated(-side, 0);
}

} // namespace

// Keeps a reference, not a copy, so the rows must outlive the renderer.
PrListRenderer::PrListRenderer(const ProfileRows& rows)
    : BaseRenderer(side)
    , m_rows(rows)
{
}

bool PrListRenderer::isAsking(const Profile& profile) const
{
    return m_rows.question != ProfileRows::Question::None && m_rows.askedId == profile.sProfileId;
}

QList<HitArea> PrListRenderer::hitAreas(const QRect& row, const QModelIndex& index) const
{
    if (isAsking(m_rows.alProfiles.value(index.row())))
        return {{defaultArea, firstControl(row)}, {confirmArea, confirmControl(row)}, {cancelArea, lastControl(row)}};
    return {{defaultArea, firstControl(row)}, {deleteArea, lastControl(row)}};
}

void PrListRenderer::paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool /*selected*/) const
{
    const Profile profile = m_rows.alProfiles.value(index.row());
    const ThemeColors& colors = themeColors();
    QRect name = row.adjusted(side, 0, -side, 0);
    paintPicture(painter, firstControl(row), profile.bDefault ? u"starFilled"_s : u"star"_s, Metrics::iconSize,
                 profile.bDefault ? colors.warning : colors.mutedText);

    if (isAsking(profile)) {
        const bool deleting = m_rows.question == ProfileRows::Question::Delete;
        // In a row of width 320 the confirm control starts at 232, so the question starts at 122,
        // and the name ends there instead of at 275.
        const QRect question(confirmControl(row).left() - questionWidth, row.top(), questionWidth, row.height());
        drawText(painter, question, deleting ? u"Delete?"_s : u"Make default?"_s,
                 textStyle(u"fs12 txtbd"_s).aligned(Qt::AlignRight), deleting ? colors.error : colors.text);
        paintPicture(painter, confirmControl(row), Img_ok, Metrics::iconSize, deleting ? colors.error : colors.up);
        paintPicture(painter, lastControl(row), Img_close, Metrics::iconSize);
        name.setRight(question.left());
    } else {
        paintPicture(painter, lastControl(row), Img_delete_up, Metrics::iconSize);
    }
    drawText(painter, name, profile.sProfileName, textStyle(StyleSymbolMWR));
}
