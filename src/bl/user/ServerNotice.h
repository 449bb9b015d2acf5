#pragma once

#include <QStringList>

/// Message 907: a notice from the administrator, or a price alert that has triggered.
struct ServerNotice {
    QString subject;
    QString text;
    QString kind;

    /// Takes the values as they came. Of a repeated tag, the last counts.
    static ServerNotice read(QStringView message);

    bool isTriggeredAlert() const;
    /// Whether it is of a kind that the user is shown.
    bool isAdminMessage() const;
    /// The ten fields of a triggered alert, empty where the record has none. Field 1 is the instrument's mapped
    /// segment id and field 2 its token.
    QStringList alertFields() const;
};
