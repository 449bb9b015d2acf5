/*
 * Paints one index tile: a rounded ground, the names of index and exchange on the upper line, the
 * figures and an arrow on the lower. A change in the ticker goes to the pacer, whose action is
 * update(), and that leads to paintEvent(). Each paint reads the ticker's info afresh, so no drawn
 * state has to be kept in step.
 */
#include "ui/trading/indices/IndexTickerObjG.h"

#include "css/Customization.h"
#include "css/Theme.h"
#include "skins/Pictures.h"
#include "skins/Skin.h"
#include "ui/ASRendererClasses/StyleClient.h"

#include <QPainter>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

// Has no alpha byte; QColor's constructor from a QRgb ignores alpha and makes the colour opaque.
constexpr QRgb fallingColor = 0xFE0D0D;
constexpr int arrowSize = 14;
constexpr int lineHeight = 20;
/// Below this width long values would shrink and short ones not, so all are set smaller.
constexpr int narrowTile = 230;

/// One light theme has its ticker colours made for a dark ground.
QColor ground()
{
    const QColor& window = themeColors().window;
    // The window colour is used only if the neutral value colour has a contrast of at least 4.5
    // with it. darker() without an argument halves the brightness of the substitute.
    return contrast(window, SolidColor_ITOVal) >= 4.5 ? window : readableOn(SolidColor_ITOVal).darker();
}

// Only the sign counts: -1 and -5 give the same colour, and 0 gives the neutral one.
QColor moveColor(int move)
{
    return move < 0 ? QColor(fallingColor) : move > 0 ? SolidColor_ITOGreen : SolidColor_ITOVal;
}

/// In the tile's own colours: the theme's rise and fall are made for its window, which may be light.
QPixmap arrow(int sign, qreal pixelRatio)
{
    QPixmap pixmap = picture(sign > 0 ? Img_ArrowUp : Img_ArrowDown, arrowSize, {}, pixelRatio);
    QPainter painter(&pixmap);
    // SourceIn keeps the picture's alpha and replaces its colour, so the arrow serves as a stencil
    // for the fill.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), moveColor(sign));
    // The painter must let go of the pixmap before it is returned.
    painter.end();
    return pixmap;
}

} // namespace

IndexTickerObjG::IndexTickerObjG(Session& session, const IndexObject& index)
    : ticker(session, index)
{
    setMinimumSize(smallest);
    // The same bound as the strip's `tallest`, so that the strip does not place a tile higher than
    // the tile allows. The width has no upper bound.
    setMaximumHeight(smallest.height() + Metrics::margin);
    setAccessibleName(ticker.oIndexInfo().strIndexExchName);
    connect(&ticker, &IndexTickerObjGCB::changed, this, [this] { m_pace.changed(); });
}

void IndexTickerObjG::paintEvent(QPaintEvent*)
{
    const IndexInfoObject& info = ticker.oIndexInfo();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground());
    painter.drawRoundedRect(rect(), Metrics::radius, Metrics::radius);

    // The two lines meet at half height. In a tile 48 high the upper runs from 4 to 24 and the
    // lower from 24 to 44, with 4 left below.
    const QRect upper(Metrics::gap, height() / 2 - lineHeight, width() - 2 * Metrics::gap, lineHeight);
    const QList<QRect> names = StyleClient::columns(upper, {3, 1});
    StyleClient::drawText(painter, names[0], info.strIndexExchName, textStyle(u"fs12 txtbd"_s), SolidColor_ITOVal);
    StyleClient::drawText(painter, names[1], info.strExchangeName,
                          textStyle(StyleExhNameITO + " fs10"_L1).aligned(Qt::AlignRight));

    const QRect lower = upper.translated(0, lineHeight);
    // Room for the arrow is left free even when there is none, so the figures do not shift when it
    // comes or goes.
    StyleClient::drawFigure(painter, lower.adjusted(0, 0, -arrowSize - Metrics::gap / 2, 0), info.strIndexDataString(),
                            textStyle(width() < narrowTile ? u"fs12 txtbd"_s : u"fs14 txtbd"_s),
                            moveColor(info.iIndexExchColor));
    if (info.iIndexExchArrow != 0) {
        painter.drawPixmap(lower.topLeft() + QPoint(lower.width() - arrowSize, (lineHeight - arrowSize) / 2),
                           arrow(info.iIndexExchArrow, devicePixelRatioF()));
    }
}
