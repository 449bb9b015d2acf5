/*
 * Keeps one line of labels and an arrow in step with an index object. A change reaches showValue
 * at once while the line is hidden, and through the pace object while it is not. showValue copies
 * the whole state each time, so changes that were passed over in between need no catching up.
 */
#include "ui/trading/marketwatch/OwnIndexLine.h"

#include "bl/trading/watch/OwnIndex.h"
#include "css/Customization.h"
#include "ui/components/Label.h"
#include "ui/components/Picture.h"

#include <QBoxLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int arrowSize = 14;
constexpr float inkShare = 0.4F;

/// The colour of a rise or a fall, moved towards the ink until it reads on the bar; none for no move.
QColor colorOf(int direction, const QColor& ink)
{
    const ThemeColors& colors = themeColors();
    if (direction == 0)
        return {};
    const QColor color = direction > 0 ? colors.up : colors.down;
    // A contrast of 4 or more with the action bar keeps the theme's colour as it is; below that,
    // ink is mixed in.
    return contrast(color, colors.actionBar) >= 4 ? color : mixed(color, ink, inkShare);
}

} // namespace

OwnIndexLine::OwnIndexLine(const OwnIndex& index)
    : m_index(index)
    , m_name(new Label({}, u"fs12 txtbd"_s))
    , m_value(new Label({}, u"fs16 txtbd"_s))
    , m_arrow(new Picture({}, arrowSize))
    , m_change(new Label({}, u"fs12"_s))
{
    setObjectName("ownIndex");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, Metrics::gap, 0);
    row->setSpacing(Metrics::gap);
    for (QWidget* part : std::initializer_list<QWidget*>{m_name, m_value, m_arrow, m_change})
        row->addWidget(part);
    hide();
    // isHidden tells whether the line itself was hidden, not whether its window is on screen.
    connect(&index, &OwnIndex::changed, this, [this] { isHidden() ? showValue() : m_pace.changed(); });
}

void OwnIndexLine::showValue()
{
    const IndexInfoObject& info = m_index.oIndexInfo();
    m_name->setText(info.strIndexExchName);
    m_value->setText(info.strIndexExchValue);
    m_value->setColor(colorOf(info.iIndexExchColor, inkColor(this)));
    m_arrow->setPicture(info.iIndexExchArrow > 0 ? Img_ArrowUp : info.iIndexExchArrow < 0 ? Img_ArrowDown : QString());
    m_change->setText(info.strIndexExchChange);
    // Comes last, so the line never appears with old texts. It may also hide the line again, and
    // the next change is then shown at once.
    setVisible(info.bIndexExchDisplay);
}
