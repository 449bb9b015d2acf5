/*
 * Moves a widget between its home, a small container that stays in the normal layout, and this
 * full-size group. The icons on a widget's faces all call toggle with the same index. At most one
 * widget is maximised, and m_maximised holds its index or nothing.
 */
#include "ui/trading/marketwatch/PanelZoom.h"

#include "css/Customization.h"
#include "ui/components/Button.h"
#include "ui/trading/marketwatch/HostedPanel.h"

#include <QBoxLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

PanelZoom::PanelZoom()
{
    setObjectName("grpFullSizeGroup");
    (new QVBoxLayout(this))->setContentsMargins({});
}

QWidget* PanelZoom::add(HostedPanel* panel)
{
    return add(panel, {panel});
}

QWidget* PanelZoom::add(QWidget* widget, const QList<HostedPanel*>& faces)
{
    auto* home = new QWidget;
    (new QVBoxLayout(home))->setContentsMargins({});
    home->layout()->addWidget(widget);

    QList<IconButton*> icons;
    for (HostedPanel* face : faces) {
        // The size before the append below is the index that the new entry will get. Entries are
        // only ever appended, so it stays valid.
        icons << face->addScreenIcon({}, {}, [this, index = m_zoomables.size()] { toggle(index); });
        dressIcon(icons.last(), false);
    }
    m_zoomables.append({widget, home, faces, icons});
    return home;
}

void PanelZoom::dressIcon(IconButton* icon, bool maximised)
{
    const QString description = maximised ? u"Restore"_s : u"Maximise"_s;
    icon->setPicture(maximised ? Img_min : Img_max);
    icon->setToolTip(description);
    icon->setAccessibleName(description);
}

void PanelZoom::toggle(qsizetype index)
{
    // Read before restore, which clears it.
    const bool wasMaximised = m_maximised == index;
    restore();
    if (wasMaximised)
        return;
    m_maximised = index;
    place(m_zoomables[index], true);
}

void PanelZoom::restore()
{
    // Cleared before place runs, so whoever is told of the change cannot restore the same widget
    // twice.
    if (const auto index = std::exchange(m_maximised, std::nullopt))
        place(m_zoomables[*index], false);
}

void PanelZoom::place(const Zoomable& zoomable, bool maximised)
{
    (maximised ? this : zoomable.home)->layout()->addWidget(zoomable.widget);
    // A change of parent hides a widget, so it has to be shown again.
    zoomable.widget->show();
    for (IconButton* icon : zoomable.icons)
        dressIcon(icon, maximised);
    // The widget and its icons have already changed by now, and the faces hear of it last.
    emit occupied(maximised);
    for (HostedPanel* face : zoomable.faces)
        face->maximisedChanged(maximised);
}
