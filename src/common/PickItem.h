#pragma once

#include <QList>
#include <QStringList>

/// One choice of a drop-down or a menu: the value it stands for, and the text shown.
struct PickItem {
    QString data;
    QString label;

    bool operator==(const PickItem&) const = default;
};

using PickList = QList<PickItem>;

/// Choices that stand for their own texts.
inline PickList itemsOf(const QStringList& texts)
{
    PickList items;
    for (const QString& text : texts)
        items.append({text, text});
    return items;
}
