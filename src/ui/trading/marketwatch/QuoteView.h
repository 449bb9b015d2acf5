#pragma once

#include "bl/trading/watch/MWRObject.h"
#include "ui/components/PaintPace.h"
#include "ui/components/RowList.h"

#include <QPointer>

class Callout;
class MWEditRenderer;
class MarketWatchRendererAS;
class QuoteList;

/// The rows of the watch list under their captions, with the callouts that a row opens.
class QuoteView : public RowList {
    Q_OBJECT

public:
    QuoteView(QuoteList& quotes, bool newsAllowed);

    void setPortrait(bool portrait);
    /// Changes between quote rows and edit rows.
    void setEditing(bool editing);

signals:
    // The user chose one of the two in a row's callout.
    void alertsRequested(const ScripPtr& scrip);
    void newsRequested(const ScripPtr& scrip);

protected:
    void dataChanged(const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) override;
    void mousePressEvent(QMouseEvent* event) override;
    void updateGeometries() override;

private:
    void paintChangedRows();
    void rowTapped(int position, const QString& area, const QRect& rect);
    void openBuySell(const MWRObjectPtr& row, const QRect& button);
    void openAlertsNews(const MWRObjectPtr& row, const QRect& marks);
    void takeChoice(const MWRObjectPtr& row, const QString& choice);
    void showPressed(const MWRObjectPtr& row);
    void closeCallout();

    QuoteList& m_quotes;
    bool m_newsAllowed;
    MarketWatchRendererAS* m_quoteRows;
    MWEditRenderer* m_editRows;
    QWidget* m_captions;

    /// The rows that have changed since they were last painted.
    QList<int> m_changedRows;
    PaintPace m_pace{[this] { paintChangedRows(); }};

    QPointer<Callout> m_callout;
    /// The row of `m_callout`, if that is a buy/sell callout.
    MWRObjectPtr m_buySellRow;
    /// The row whose buy/sell callout the latest press has closed.
    MWRObjectPtr m_dismissedRow;
};
