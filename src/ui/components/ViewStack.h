#pragma once

#include "ui/components/View.h"

#include <QPointer>
#include <QWidget>

#include <any>
#include <chrono>
#include <functional>
#include <vector>

/// The stack of full-screen views. Only the top view exists: a view is built afresh each time it comes to the top.
class ViewStack : public QWidget {
    Q_OBJECT

public:
    /// Makes a view with `new`; the stack takes it over.
    using Factory = std::function<View*()>;

    explicit ViewStack(QWidget* parent = nullptr);

    void pushView(Factory factory, std::any data = {});
    /// Goes back one view. The first view is never popped this way.
    void popView();
    void popToFirstView();
    void popAll();

    /// The shown view, or null.
    View* activeView() const { return m_active; }
    int length() const { return static_cast<int>(m_entries.size()); }

    /// How long the picture of a view that was left takes to fade. The change itself is always immediate.
    void setCrossFade(std::chrono::milliseconds duration) { m_crossFade = duration; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Entry {
        Factory factory;
        std::any data;
    };

    void keepFirst(int count);
    void showTop();
    void leaveActive();

    std::vector<Entry> m_entries;
    QPointer<View> m_active;
    std::chrono::milliseconds m_crossFade{0};
    unsigned m_moves = 0;
};
