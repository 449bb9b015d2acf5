/*
 * Shows rows of texts as wrapped items of differing height, each with a heading kept under its own
 * role in the model.
 */
#include "ui/trading/news/MessageList.h"

#include "ui/renderers/MessageRenderer.h"

#include <QStandardItemModel>

MessageList::MessageList(const char* name)
    : m_rows(new QStandardItemModel(this))
{
    setObjectName(name);
    setModel(m_rows);
    setRenderer(new MessageRenderer(*viewport()));
    setSelectionMode(NoSelection);
    setUniformItemSizes(false);
    setResizeMode(Adjust);
    setWordWrap(true);
}

void MessageList::setRows(const QList<QStringList>& rows)
{
    m_rows->clear();
    for (const QStringList& row : rows) {
        // Blank fields are dropped before joining, so {"A", "", "B", "C"} gives heading A over B
        // and C with one separator.
        QStringList texts = row.mid(1);
        texts.removeAll(QString());
        auto* item = new QStandardItem(texts.join(separator));
        item->setData(row.value(0), MessageRenderer::HeadingRole);
        m_rows->appendRow(item);
    }
    scrollToTop();
}
