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
    , m_busyMark(new BusyIndicator(Metrics::iconSize))
    , m_body(new QWidget)
{
    m_header->setObjectName("header");
    m_header->setFixedHeight(headerHeight);
    m_header->installEventFilter(this);
    m_header->title->setObjectName("lblTitle");
    m_header->title->setContentsMargins(0, 0, Metrics::gap, 0);
    m_row->setStretchFactor(m_header->title, 0);
    m_row->addStretch(1);
    m_row->addWidget(m_busyMark);
    m_row->addSpacing(Metrics::gap / 2);
    m_busyMark->hide();
    setTitle(title);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(m_body, 1);
}

void PanelFrame::setTitle(const QString& title)
{
    m_header->LABEL(title);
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
    auto* column = new QVBoxLayout(m_body);
    column->setContentsMargins({});
    column->addWidget(content);
}

void PanelFrame::insertControl(QWidget* control)
{
    const int stretch = m_row->indexOf(m_busyMark) - 1;
    control->setProperty("compact", true);
    control->setMaximumHeight(controlHeight);
    m_row->insertWidget(stretch, control, 0, Qt::AlignVCenter);
    m_row->insertSpacing(stretch + 1, Metrics::gap / 2);
}

IconButton* PanelFrame::addIcon(const QString& picture, const QString& description, std::function<void()> action)
{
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
    return !m_busyMark->isHidden();
}

bool PanelFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_header && event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() == Qt::LeftButton && m_header->rect().contains(release->pos()))
            emit headerTapped();
    }
    return TexturedListBackground::eventFilter(watched, event);
}
