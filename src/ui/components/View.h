#pragma once

#include <QWidget>

#include <any>

class ActionBar;
class ViewStack;

/// A full-screen page of the view stack: an optional action bar over the page's content.
class View : public QWidget {
    Q_OBJECT

public:
    explicit View(QWidget* parent = nullptr);

    /// The bar at the top. A view has none until it first asks for it.
    ActionBar* actionBar();
    /// The area under the bar, which the screen lays out.
    QWidget* content() const { return m_content; }

    /// The stack that shows this view; null before `activated` and after `deactivated`.
    ViewStack* navigator() const { return m_navigator; }
    /// What was pushed with the view; there from `activated` on.
    const std::any& pushedData() const { return m_pushedData; }

signals:
    /// The view is built, has its size and is the shown screen.
    void activated();
    /// The view has been left and is about to be deleted.
    void deactivated();

protected:
    /// Esc or a device's back key, with no pop-up open. Goes back one view, unless overridden.
    virtual void backKeyPressed();

private:
    friend class ViewStack;

    QWidget* m_content;
    ActionBar* m_actionBar = nullptr;
    ViewStack* m_navigator = nullptr;
    std::any m_pushedData;
};
