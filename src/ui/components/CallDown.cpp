/*
 * Shows the chosen item on a button and, on a click, opens a pop-up list of the choices. The
 * setters by label, data and index all end in setSelectedItemByIndex, which stays silent, while a
 * picked row goes through setSelectedItem, which emits change. New choices reach a list that is
 * still open by way of refill.
 */
#include "ui/components/CallDown.h"

#include "ui/components/CallDownList.h"
#include "ui/components/ComboBoxToggleButton.h"

#include <QBoxLayout>
#include <QEvent>

#include <algorithm>

CallDown::CallDown(QWidget* parent)
    : QWidget(parent)
    , toggleButton(new ComboBoxToggleButton(this))
{
    setSizePolicy(toggleButton->sizePolicy());
    setFocusProxy(toggleButton);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(toggleButton);
    connect(toggleButton, &Button::clicked, this, &CallDown::openList);
}

void CallDown::setDataProvider(const PickList& items)
{
    if (items.isSharedWith(m_items))
        return;
    refill(items);
    setSelectedItemByIndex(0);
}

void CallDown::refill(const PickList& items)
{
    m_items = items;
    updateGeometry();
    if (m_list)
        m_list->setDataProvider(m_items);
}

void CallDown::setSelectedItem(const std::optional<PickItem>& item)
{
    if (item == m_selected)
        return;
    m_selected = item;
    // No item, or one with an empty label, leaves the old caption standing.
    if (item && !item->label.isEmpty())
        setText(item->label);
    emit change();
}

void CallDown::setSelectedItemByLabel(const QString& label)
{
    selectFirst([&](const PickItem& item) { return item.label == label; });
}

void CallDown::setSelectedItemByData(const QString& value)
{
    selectFirst([&](const PickItem& item) { return item.data == value; });
}

void CallDown::setSelectedItemByData(int value)
{
    // toInt gives 0 for text that is no number, so without isNumber a search for 0 would match an
    // item whose data is "abc".
    selectFirst([&](const PickItem& item) {
        bool isNumber = false;
        return item.data.toInt(&isNumber) == value && isNumber;
    });
}

void CallDown::setSelectedItemByIndex(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    // A copy, so the choice outlasts a refill whose items no longer contain it.
    m_selected = m_items.at(index);
    setText(m_selected->label);
}

void CallDown::selectFirst(const std::function<bool(const PickItem&)>& matches)
{
    // Without a match find_if returns the end, so the index equals the size, such as 3 for three
    // items, and setSelectedItemByIndex turns it down.
    setSelectedItemByIndex(
        static_cast<int>(std::find_if(m_items.cbegin(), m_items.cend(), matches) - m_items.cbegin()));
}

void CallDown::setText(const QString& text)
{
    toggleButton->setCaption(text);
}

QString CallDown::text() const
{
    return toggleButton->caption();
}

void CallDown::setSteadyWidth(bool steady)
{
    m_steadyWidth = steady;
    updateGeometry();
}

QSize CallDown::sizeHint() const
{
    QSize size = QWidget::sizeHint();
    if (m_steadyWidth) {
        for (const PickItem& item : m_items)
            size.setWidth(std::max(size.width(), toggleButton->sizeHintFor(item.label).width()));
    }
    return size;
}

void CallDown::changeEvent(QEvent* event)
{
    // Disabling freezes the choice, also against a list that is already open.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && m_list)
        m_list->closePopUp();
}

void CallDown::openList()
{
    auto* list = new CallDownList(m_items);
    m_list = list;
    // change is emitted while the list is still open, so a listener that calls refill replaces the
    // rows of this very list.
    connect(list, &CallDownList::change, this, [this, list](const PickItem& item) {
        setSelectedItem(item);
        list->closePopUp();
    });
    list->open(this);
}
