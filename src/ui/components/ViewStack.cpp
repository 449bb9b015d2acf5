#include "ui/components/ViewStack.h"

#include "ui/components/Transition.h"

#include <QKeyEvent>

ViewStack::ViewStack(QWidget* parent)
    : QWidget(parent)
{
}

void ViewStack::pushView(Factory factory, std::any data)
{
    m_entries.push_back({std::move(factory), std::move(data)});
    showTop();
}

void ViewStack::popView()
{
    keepFirst(std::max(length() - 1, 1));
}

void ViewStack::popToFirstView()
{
    keepFirst(1);
}

void ViewStack::popAll()
{
    keepFirst(0);
}

void ViewStack::keepFirst(int count)
{
    if (count >= length())
        return;
    m_entries.resize(count);
    showTop();
}

void ViewStack::showTop()
{
    // The old view's handlers and the new view's constructor may navigate themselves; the later move then stands.
    const unsigned move = ++m_moves;
    leaveActive();
    if (move != m_moves || m_entries.empty())
        return;
    const Entry entry = m_entries.back();
    View* view = entry.factory();
    view->setParent(this);
    if (move != m_moves) {
        view->hide();
        view->deleteLater();
        return;
    }

    m_active = view;
    view->m_navigator = this;
    view->m_pushedData = entry.data;
    view->setGeometry(rect());
    view->show();
    view->lower();
    emit view->activated();
}

void ViewStack::leaveActive()
{
    View* view = std::exchange(m_active, nullptr);
    if (!view)
        return;
    Transition::finish(this);
    Transition::fadeOut(view, m_crossFade);
    view->m_navigator = nullptr;
    view->hide();
    view->deleteLater();
    emit view->deactivated();
}

bool ViewStack::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !m_active)
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    if (press->isAutoRepeat() || (press->key() != Qt::Key_Escape && press->key() != Qt::Key_Back))
        return false;
    event->accept();
    m_active->backKeyPressed();
    return true;
}

void ViewStack::resizeEvent(QResizeEvent* /*event*/)
{
    if (m_active)
        m_active->setGeometry(rect());
}

void ViewStack::showEvent(QShowEvent* /*event*/)
{
    // A key that no control wants ends up at the window, wherever the focus is.
    window()->installEventFilter(this);
}
