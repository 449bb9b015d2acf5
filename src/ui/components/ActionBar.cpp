/*
 * Lays out a bar of fixed height as one row, with the logo first, then the title, then controls in
 * the order they were added. The chrome colour drives the rest of the look: setting it also picks
 * the ink, and painting derives the bottom line from both.
 */
#include "ui/components/ActionBar.h"

#include "css/Theme.h"
#include "skins/Skin.h"
#include "ui/components/Label.h"

#include <QBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int barHeight = 48;

} // namespace

ActionBar::ActionBar(QWidget* parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
    , m_title(new Label({}, u"fs16 txtbd"_s))
{
    setFixedHeight(barHeight);
    setChromeColor(themeColors().actionBar);
    m_title->setElided(true);
    m_row->setContentsMargins(Metrics::margin, 0, Metrics::gap, 0);
    m_row->setSpacing(Metrics::gap);
    // The stretch gives the title all spare width, which pushes later controls to the right edge.
    m_row->addWidget(m_title, 1);
}

void ActionBar::setLogo(QWidget* logo)
{
    // Deleting the earlier logo also takes it out of the row, so index 0 is free for the new one.
    delete std::exchange(m_logo, logo);
    m_row->insertWidget(0, logo, 0, Qt::AlignVCenter);
    m_title->setContentsMargins(Metrics::gap, 0, 0, 0);
}

void ActionBar::setTitle(const QString& title)
{
    m_title->setText(title);
}

void ActionBar::append(QWidget* control)
{
    m_row->addWidget(control, 0, Qt::AlignVCenter);
}

void ActionBar::setChromeColor(const QColor& color)
{
    m_chromeColor = color;
    setInk(this, readableOn(color));
}

void ActionBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_chromeColor);
    painter.fillRect(0, height() - 1, width(), 1, mixed(m_chromeColor, inkColor(this), 0.15F));
}
