/*
 * Builds a header row, a strip below it and a body, and decides where the group of controls goes.
 * Controls are gathered in one widget that moves as a whole between header and strip. The filter
 * on both bars calls placeControls whenever a size or a layout changes, and widthWithControls
 * gives the width it compares with. The same filter turns a left-button release on the header into
 * headerTapped.
 */
#include "ui/trading/marketwatch/PanelFrame.h"

#include "skins/Skin.h"
#include "ui/components/BusyIndicator.h"
#include "ui/components/Button.h"
#include "ui/components/Label.h"

#include <QBoxLayout>
#include <QMouseEvent>

namespace {

constexpr int headerHeight = 36;
/// Lower than in a form, which leaves some air around a drop-down.
constexpr int controlHeight = 28;

} // namespace

PanelFrame::PanelFrame(const QString& title, QWidget* parent)
    : TexturedListBackground(parent)
    , m_header(new HeaderLabelBG)
    , m_row(static_cast<QHBoxLayout*>(m_header->layout()))
    , m_controls(new QWidget)
    , m_strip(new HeaderLabelBG)
    , m_busyMark(new BusyIndicator(Metrics::iconSize))
    , m_body(new QWidget)
{
    m_header->setObjectName("header");
    m_header->setFixedHeight(headerHeight);
    m_header->installEventFilter(this);
    m_header->title->setObjectName("lblTitle");
    m_header->title->setContentsMargins(0, 0, Metrics::gap, 0);
    // Without stretch the title takes only its own width, so the controls follow it directly; the
    // stretch added further down takes the spare room.
    m_row->setStretchFactor(m_header->title, 0);
    m_controls->setObjectName("headerControls");
    auto* controls = new QHBoxLayout(m_controls);
    controls->setContentsMargins(0, 0, Metrics::gap / 2, 0);
    controls->setSpacing(Metrics::gap / 2);
    // Hidden until the first control arrives, and while hidden it counts as fitting, so an empty
    // strip does not appear.
    m_controls->hide();
    m_row->addWidget(m_controls);
    m_row->addStretch(1);
    m_row->addWidget(m_busyMark);
    m_row->addSpacing(Metrics::gap / 2);
    m_busyMark->hide();
    setTitle(title);

    m_strip->setObjectName("headerStrip");
    m_strip->setFixedHeight(headerHeight);
    m_strip->title->hide();
    static_cast<QHBoxLayout*>(m_strip->layout())->addStretch(1);
    // While the controls are on the strip, a change in their size is announced there and not in
    // the header.
    m_strip->installEventFilter(this);
    m_strip->hide();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(m_strip);
    column->addWidget(m_body, 1);
}

void PanelFrame::setTitle(const QString& title)
{
    m_header->LABEL(title);
    // An empty title is hidden so that it takes no room, and widthWithControls then leaves it out.
    m_header->title->setVisible(!title.isEmpty());
}

QString PanelFrame::title() const
{
    return m_header->title->text();
}

void PanelFrame::keepTitleWhole()
{
    m_header->title->setElided(false);
}

void PanelFrame::fillBody(QWidget* content)
{
    // Good for one call, since Qt refuses a second layout on the same widget.
    auto* column = new QVBoxLayout(m_body);
    column->setContentsMargins({});
    column->addWidget(content);
}

void PanelFrame::insertControl(QWidget* control)
{
    control->setProperty("compact", true);
    control->setMaximumHeight(controlHeight);
    static_cast<QHBoxLayout*>(m_controls->layout())->addWidget(control, 0, Qt::AlignVCenter);
    // Must come before placeControls, which takes a hidden group as fitting.
    m_controls->show();
    placeControls();
}

void PanelFrame::placeControls()
{
    // The parent is the only record of where the controls are now.
    const bool inHeader = m_controls->parentWidget() == m_header;
    const bool fits = m_controls->isHidden() || m_header->width() >= widthWithControls();
    // Also ends the chain of events: a move causes new layout requests, and they find the controls
    // already in place.
    if (fits == inHeader)
        return;
    static_cast<QBoxLayout*>((inHeader ? m_header : m_strip)->layout())->removeWidget(m_controls);
    // Right after the title, and so before the stretch that pushes the busy mark and the icons to
    // the right end.
    if (fits)
        m_row->insertWidget(m_row->indexOf(m_header->title) + 1, m_controls);
    else
        static_cast<QBoxLayout*>(m_strip->layout())->insertWidget(0, m_controls);
    m_strip->setVisible(!fits);
}

// Counted alike wherever the controls are, so that they settle at once. A title that may give way counts as
// nothing, and the busy mark always counts, so that its coming and going moves nothing.
int PanelFrame::widthWithControls() const
{
    const QMargins margins = m_row->contentsMargins();
    // For example, margins of 5 and 5, controls of 200, a whole title of 60, a busy mark of 20, a
    // spacing of 4 and an icon of 28 need 322. A header of 320 then sends the controls to the
    // strip.
    int width = margins.left() + margins.right() + m_controls->sizeHint().width();
    if (!m_header->title->isHidden())
        width += m_header->title->minimumSizeHint().width();
    for (int i = 0; i < m_row->count(); ++i) {
        QLayoutItem* item = m_row->itemAt(i);
        const QWidget* widget = item->widget();
        if (widget == m_busyMark)
            width += m_busyMark->sizeHint().width();
        else if (!widget)
            width += item->sizeHint().width();
        else if (widget != m_header->title && widget != m_controls && !widget->isHidden())
            width += widget->sizeHint().width();
    }
    return width;
}

IconButton* PanelFrame::addIcon(const QString& picture, const QString& description, std::function<void()> action)
{
    // Goes in before the screen icons at the end. With 8 items, 2 of them screen icons, the new
    // one gets position 6 and those two move to 7 and 8.
    return insertIcon(m_row->count() - m_screenIcons, new IconButton(picture, description), std::move(action));
}

IconButton* PanelFrame::addScreenIcon(const QString& picture, const QString& description, std::function<void()> action)
{
    ++m_screenIcons;
    return insertIcon(m_row->count(), new IconButton(picture, description), std::move(action));
}

IconButton* PanelFrame::insertIcon(int position, IconButton* icon, std::function<void()> action)
{
    m_row->insertWidget(position, icon);
    connect(icon, &IconButton::clicked, this, std::move(action));
    return icon;
}

void PanelFrame::setBusy(bool busy)
{
    m_busyMark->setVisible(busy);
}

bool PanelFrame::isBusy() const
{
    // Asks about the mark itself, so the answer is right even while the whole panel is out of
    // sight.
    return !m_busyMark->isHidden();
}

bool PanelFrame::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_header || watched == m_strip)
        && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        placeControls();
    if (watched == m_header && event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        // A press that is dragged off the header and let go outside is no tap.
        if (release->button() == Qt::LeftButton && m_header->rect().contains(release->pos()))
            emit headerTapped();
    }
    // The event goes on to the base class, so the header still gets it unless that class stops it.
    return TexturedListBackground::eventFilter(watched, event);
}
