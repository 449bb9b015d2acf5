/*
 * Builds a framed pop-up from a title bar, a body and a button row, stacked in one column, and
 * paints its ground, title band and border itself. The title bar and the button row start out
 * taking no room, and claim it once a title, a control or a button is added. The painting follows
 * the title bar's visibility and geometry, so the band appears and goes with the bar.
 */
#include "ui/components/PopUpPanel.h"

#include "common/Editions.h"
#include "common/Environment.h"
#include "css/Customization.h"
#include "skins/Skin.h"
#include "ui/components/Label.h"

#include <QPainter>
#include <QPainterPath>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int titleBarHeight = 40;
constexpr int cornerRadius = 8;
constexpr int buttonWidth = 100;

/// One edition wears a shaded panel in place of the flat ground.
QBrush ground(const QColor& color, int height)
{
    if (environment().edition != CLIENT_CV)
        return color;
    QLinearGradient chrome(0, 0, 0, height);
    chrome.setColorAt(0, color.lighter(135));
    chrome.setColorAt(1, color.darker(125));
    return chrome;
}

} // namespace

PopUpPanel::PopUpPanel(const QString& title)
    : m_titleBar(new QWidget(this))
    , m_titleRow(new QHBoxLayout(m_titleBar))
    , m_title(new Label({}, u"fs14 txtbd"_s))
    , m_body(new QVBoxLayout)
    , m_buttons(new QHBoxLayout)
    , m_titleColor(themeColors().header)
    , m_background(SolidColor_TLBG)
{
    m_title->setElided(true);
    m_titleBar->setFixedHeight(titleBarHeight);
    setInk(m_titleBar, themeColors().onFill);
    m_titleRow->setContentsMargins(Metrics::margin, 0, Metrics::gap / 2, 0);
    m_titleRow->setSpacing(Metrics::gap / 2);
    // The stretch gives the title all the spare width, which keeps the controls added later at the
    // right end.
    m_titleRow->addWidget(m_title, 1);
    setTitle(title);

    m_body->setContentsMargins(QMargins() + Metrics::margin);
    m_body->setSpacing(Metrics::gap);
    m_buttons->setSpacing(Metrics::gap);
    // The stretch comes first, so it pushes every button added after it to the right.
    m_buttons->addStretch();

    auto* column = new QVBoxLayout(this);
    // One pixel on each side keeps the children off the border that `paintEvent` strokes.
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    column->addWidget(m_titleBar);
    column->addLayout(m_body, 1);
    column->addLayout(m_buttons);
}

void PopUpPanel::setTitle(const QString& title)
{
    m_title->setText(title);
    // The title label is itself one item of the row, so a count above 1 means there is a control,
    // and the bar stays even with an empty title.
    m_titleBar->setVisible(!title.isEmpty() || m_titleRow->count() > 1);
    update();
}

IconButton* PopUpPanel::addCloseControl()
{
    if (!m_closeControl) {
        auto* control = new IconButton(Img_close, u"Close"_s);
        control->setObjectName("btnClose");
        connect(control, &IconButton::clicked, this, &PopUpPanel::closeRequested);
        addTitleControl(control);
        setBackButton(control);
        // Set only after `addTitleControl`, which looks this pointer up to find where to insert.
        m_closeControl = control;
    }
    return m_closeControl;
}

void PopUpPanel::addTitleControl(QWidget* control)
{
    // While there is no close control the index is -1, and `insertWidget` then appends; afterwards
    // new controls land just before it.
    m_titleRow->insertWidget(m_titleRow->indexOf(m_closeControl), control);
    m_titleBar->show();
}

Button* PopUpPanel::addButton(const QString& caption, Button::Kind kind)
{
    auto* button = new Button(caption, kind);
    button->setMinimumWidth(std::max(buttonWidth, button->sizeHint().width()));
    // Set with the first button rather than in the constructor, so that a row without buttons adds
    // no empty strip under the body.
    m_buttons->setContentsMargins(Metrics::margin, 0, Metrics::margin, Metrics::margin);
    m_buttons->addWidget(button);
    return button;
}

Button* PopUpPanel::addOkButton()
{
    Button* button = addButton(u"OK"_s, Button::Kind::Primary);
    button->setObjectName("btnOk");
    setDefaultButton(button);
    setBackButton(button);
    return button;
}

void PopUpPanel::setTitleColor(const QColor& color)
{
    m_titleColor = color;
    update();
}

void PopUpPanel::setBackgroundColor(const QColor& color)
{
    m_background = color;
    update();
}

void PopUpPanel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    // The half-pixel inset puts the one-pixel border on whole pixels instead of smearing it over
    // two.
    outline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.fillPath(outline, ground(m_background, height()));
    if (!m_titleBar->isHidden()) {
        // Clipping the full outline keeps the band's upper corners round and its lower edge
        // straight. The bar starts at y 1 and is 40 high, so its bottom is 40 and the clip 41
        // high.
        painter.setClipRect(0, 0, width(), m_titleBar->geometry().bottom() + 1);
        painter.fillPath(outline, m_titleColor);
        painter.setClipping(false);
    }
    painter.strokePath(outline, QPen(themeColors().border));
}
