#include "ui/components/ToggleSwitch.h"

#include "common/Settings.h"
#include "css/TextStyle.h"
#include "css/Theme.h"
#include "skins/Skin.h"

#include <QPainter>

namespace {

constexpr int captionPadding = 10;
constexpr int thumbInset = 3;

/// The thumb's end of the track, the rim around the thumb included.
QSize thumbSize(ToggleSwitch::Skin skin)
{
    return skin == ToggleSwitch::Skin::Small ? QSize(35, 25) : QSize(40, Metrics::controlHeight);
}

} // namespace

ToggleSwitch::ToggleSwitch(Skin skin, QWidget* parent)
    : QAbstractButton(parent)
    , m_skin(skin)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFont(textStyle({}, ControlKind::Button).font);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (skin == Skin::Streaming) {
        follow(Constants::C_S_STREAM_MODE_CAPTION, m_onCaption);
        follow(Constants::C_S_LITE_MODE_CAPTION, m_offCaption);
    }
}

void ToggleSwitch::follow(Bindable<QString>& setting, QString& caption)
{
    setting.bind(this, [this, &caption](const QString& text) {
        caption = text;
        updateGeometry();
        update();
    });
}

QSize ToggleSwitch::sizeHint() const
{
    const int captionWidth =
        std::max(fontMetrics().horizontalAdvance(m_onCaption), fontMetrics().horizontalAdvance(m_offCaption));
    return thumbSize(m_skin) + QSize(captionWidth + 2 * captionPadding, 0);
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    const ThemeColors& colors = themeColors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(Metrics::disabledOpacity);

    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor fill = isChecked() ? colors.primary : mixed(colors.border, colors.text, 0.08F);
    painter.setPen(hasFocus() ? colors.text : fill);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);

    const int thumbWidth = thumbSize(m_skin).width();
    const QRectF thumb = QRectF(isChecked() ? width() - thumbWidth : 0, 0, thumbWidth, height())
                             .adjusted(thumbInset, thumbInset, -thumbInset, -thumbInset);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.onFill);
    painter.drawRoundedRect(thumb, thumb.height() / 2, thumb.height() / 2);

    painter.setPen(readableOn(fill));
    painter.drawText(QRect(isChecked() ? thumbInset : thumbWidth - thumbInset, 0, width() - thumbWidth, height()),
                     Qt::AlignCenter, caption());
}
