#pragma once

#include <QList>
#include <QString>

/// One choice of a drop-down or a menu: the value it stands for, and the text shown.
struct PickItem {
    QString data;
    QString label;

    bool operator==(const PickItem&) const = default;
};

using PickList = QList<PickItem>;
