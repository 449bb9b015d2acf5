#pragma once

#include <QApplication>
#include <QRegion>

#include <functional>

/// An application that tells when a widget's painting has reached the screen.
class PaintWatcher final : public QApplication {
public:
    using QApplication::QApplication;

    static PaintWatcher& instance() { return *static_cast<PaintWatcher*>(qApp); }

    /// Called for each widget of a frame, once the whole frame has been painted and handed to the window system.
    std::function<void(const QWidget& widget, const QRegion& region)> onPainted;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool m_inFrame = false;
    QList<std::pair<const QWidget*, QRegion>> m_painted;
};
