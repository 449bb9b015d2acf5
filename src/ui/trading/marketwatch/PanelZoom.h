#pragma once

#include <QList>
#include <QWidget>

#include <optional>

class HostedPanel;
class IconButton;

/// The full-size area, and the moves of the panels that zoom between it and their homes. It holds one at a time.
class PanelZoom : public QWidget {
    Q_OBJECT

public:
    PanelZoom();

    /// Gives each of the widget's `faces` a zoom icon. Returns the widget's home, to be placed in its stead.
    QWidget* add(QWidget* widget, const QList<HostedPanel*>& faces);
    QWidget* add(HostedPanel* panel);

    /// Sends the maximised panel home, if there is one.
    void restore();

    /// Makes a zoom icon offer the way out of the state that its panel is in.
    static void dressIcon(IconButton* icon, bool maximised);

signals:
    void occupied(bool occupied);

private:
    struct Zoomable {
        QWidget* widget;
        QWidget* home;
        QList<HostedPanel*> faces;
        QList<IconButton*> icons;
    };

    void toggle(qsizetype index);
    void place(const Zoomable& zoomable, bool maximised);

    QList<Zoomable> m_zoomables;
    std::optional<qsizetype> m_maximised;
};
