#include "ui/components/View.h"

#include "ui/components/ActionBar.h"
#include "ui/components/ViewStack.h"

#include <QBoxLayout>

View::View(QWidget* parent)
    : QWidget(parent)
    , m_content(new QWidget)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(m_content, 1);
}

ActionBar* View::actionBar()
{
    if (!m_actionBar) {
        m_actionBar = new ActionBar;
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, m_actionBar);
    }
    return m_actionBar;
}

void View::backKeyPressed()
{
    if (m_navigator)
        m_navigator->popView();
}
