/*
 * Paints a symbol lookup result and names its hit areas, in a plain form and in one with Buy and
 * Sell buttons. The rectangles are chained from the right edge: the mark first, Sell to its left,
 * then Buy, so a new markWidth moves the buttons too. The second class lets the first paint the
 * description and the mark, then adds its buttons.
 */
#include "ui/renderers/SymbolLookupResultRenderer.h"

#include "css/Customization.h"
#include "css/Theme.h"
#include "skins/Pictures.h"
#include "skins/Skin.h"

#include <QPainter>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int resultHeight = 36;
constexpr int markWidth = 48;
constexpr int sideWidth = 64;

QRect markRect(const QRect& row)
{
    return {row.right() + 1 - markWidth, row.top(), markWidth, row.height()};
}

QRect sellRect(const QRect& row)
{
    // In a row of width 320 starting at 0, the mark starts at 272, Sell at 208 and Buy at 144.
    return {markRect(row).left() - sideWidth, row.top(), sideWidth, row.height()};
}

QRect buyRect(const QRect& row)
{
    return sellRect(row).translated(-sideWidth, 0);
}

void paintSide(QPainter& painter, const QRect& area, const QString& caption, const QColor& fill)
{
    // The margins shrink only what is painted: a 64 by 36 area gets a 56 by 26 face, but the whole
    // area reacts to a tap.
    const QRect face = area - QMargins(4, 5, 4, 5);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(face, Metrics::radius, Metrics::radius);
    StyleClient::drawText(painter, face, caption, textStyle(u"fs12 txtbd txtCenter"_s), themeColors().onFill);
}

} // namespace

SymbolLookupResultRenderer::SymbolLookupResultRenderer()
    : BaseRenderer(resultHeight)
{
}

QList<HitArea> SymbolLookupResultRenderer::hitAreas(const QRect& row, const QModelIndex& /*index*/) const
{
    return {{addArea, markRect(row)}};
}

void SymbolLookupResultRenderer::paintRow(QPainter& painter, const QRect& row, const QModelIndex& index,
                                          bool /*selected*/) const
{
    QRect description = row.adjusted(Metrics::gap, 0, 0, 0);
    // The call is virtual, so the text ends at the mark here and at Buy in the derived class. An
    // override must therefore put its leftmost area first.
    description.setRight(hitAreas(row, index).first().rect.left());
    drawText(painter, description, index.data().toString(), textStyle(u"fs14"_s), themeColors().text);

    if (index.data(AddedRole).toBool())
        paintPicture(painter, markRect(row), u"check"_s, Metrics::iconSize, themeColors().up);
    else
        paintPicture(painter, markRect(row), Img_add, Metrics::iconSize, themeColors().accent);
}

QList<HitArea> SymbolLookupResultRendererWithBuySell::hitAreas(const QRect& row, const QModelIndex& /*index*/) const
{
    return {{buyArea, buyRect(row)}, {sellArea, sellRect(row)}, {addArea, markRect(row)}};
}

void SymbolLookupResultRendererWithBuySell::paintRow(QPainter& painter, const QRect& row, const QModelIndex& index,
                                                     bool selected) const
{
    SymbolLookupResultRenderer::paintRow(painter, row, index, selected);
    paintSide(painter, buyRect(row), u"Buy"_s, themeColors().buy);
    paintSide(painter, sellRect(row), u"Sell"_s, themeColors().sell);
}
