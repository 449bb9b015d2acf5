#pragma once

#include "ui/components/RowList.h"

class QStandardItemModel;

/// A list of messages or of news items. No row is ever highlighted.
class MessageList final : public RowList {
    Q_OBJECT

public:
    /// Stands between the fields that share a line.
    static constexpr QStringView separator{u"  ·  "};

    /// What a panel with a refresh icon says in place of the list.
    static constexpr QLatin1StringView refreshAdvice{"No data found. Kindly use refresh to try again"};

    explicit MessageList(const char* name);

    /// A row's first text is its heading, and the others follow under it.
    void setRows(const QList<QStringList>& rows);

private:
    QStandardItemModel* m_rows;
};
