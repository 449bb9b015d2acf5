#pragma once

#include "bl/trading/instruments/Scrip.h"

#include <QWidget>

class IconButton;
class Label;
class QStandardItemModel;
class RowList;

/// One page of a lookup's results over its paging controls; hidden while there is none. A tap on a row raises
/// `SCRIP_SELECT`, one on its Buy or Sell `NEW_ORDER`.
class LookupResults : public QWidget {
    Q_OBJECT

public:
    LookupResults(bool withBuySell, int listHeight, QWidget* parent);

    /// `page` is counted from 0.
    void showPage(const QList<ScripPtr>& records, int page, int pageCount);
    void dismiss();

    QSize sizeHint() const override;

signals:
    void pageWanted(int page);

private:
    IconButton* pageButton(const QString& picture, const QString& description, int step);
    void onTap(int row, const QString& area);

    int iHeight;
    int iCurrentPage = 0;
    QList<ScripPtr> alRecords;
    QStandardItemModel* m_rows;
    RowList* lstScrips;
    IconButton* btnPrevious;
    Label* txtPageIndicator;
    IconButton* btnNext;
};
