#pragma once

#include "common/PickItem.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class CallDownList;
class ComboBoxToggleButton;

/// The drop-down of the forms. Only a pick and `setSelectedItem` raise `change`; every other operation is silent.
/// Neither the wheel nor an arrow key changes a closed drop-down.
class CallDown : public QWidget {
    Q_OBJECT

public:
    explicit CallDown(QWidget* parent = nullptr);

    /// Takes new choices and selects the first; an empty list keeps the old choice. Giving it the very list that it
    /// holds, or an unchanged copy of that list, does nothing. A list built anew is a new list.
    void setDataProvider(const PickList& items);
    /// Replaces the choices and leaves the selection and the caption as they are.
    void refill(const PickList& items);
    const PickList& dataProvider() const { return m_items; }

    /// Raises `change` if the item is not the current one.
    void setSelectedItem(const std::optional<PickItem>& item);
    /// Nothing until a list with items has been given.
    const std::optional<PickItem>& selectedItem() const { return m_selected; }
    /// The selected item's data, or empty.
    QString selectedData() const { return m_selected ? m_selected->data : QString(); }

    // These select the first match, and change nothing when there is none.
    void setSelectedItemByLabel(const QString& label);
    void setSelectedItemByData(const QString& value);
    void setSelectedItemByData(int value);
    void setSelectedItemByIndex(int index);

    /// The caption. Setting it does not touch the selection.
    void setText(const QString& text);
    QString text() const;

    /// Asks for the width of its widest choice whatever is chosen, so that what follows it in a row stays in place.
    void setSteadyWidth(bool steady);
    QSize sizeHint() const override;

signals:
    void change();

protected:
    void changeEvent(QEvent* event) override;

private:
    void selectFirst(const std::function<bool(const PickItem&)>& matches);
    void openList();

    ComboBoxToggleButton* toggleButton;
    QPointer<CallDownList> m_list;
    PickList m_items;
    std::optional<PickItem> m_selected;
    bool m_steadyWidth = false;
};
