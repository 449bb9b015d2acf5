#pragma once

#include "common/Instruments.h"

#include <QWidget>

class CallDown;
class TextInput;

/// The editor in which the user picks the market of a statistics panel.
class StatisticsPicks : public QWidget {
    Q_OBJECT

public:
    /// Takes the user's mapped segment ids.
    explicit StatisticsPicks(QList<int> exchangeAllowed);

    /// Goes back to the first exchange and its first class of instruments.
    void reset();

    /// Nothing when the user has no exchange with statistics.
    std::optional<StatisticsMarket> market() const;
    /// Empty but for BSE shares.
    QString group() const;
    /// Such as "NSE EQUITIES".
    QString text() const;

signals:
    /// Enter was pressed in the group box.
    void entered();

private:
    void cDownExchange_changeHandler();
    void cDownInstrument_changeHandler();

    QList<int> m_exchangeAllowed;
    CallDown* cDownExchange;
    CallDown* cDownInstrument;
    TextInput* txtGroup;
};
