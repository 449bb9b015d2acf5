#pragma once

#include "standin/Account.h"
#include "standin/OrderDesk.h"
#include "standin/StatusDesk.h"

namespace standin {

/// Composes the answer to a login that has succeeded.
class LoginAnswer final {
public:
    /// Some of the rows after the trades, counted from the market status.
    enum TailRow { OrderRouting = 2, IndexMode = 9, ServerTime = 25, IndexList = 30, LastTailRow = 39 };

    LoginAnswer(const Server& server, const Market& market, const StatusDesk& status, const OrderDesk& orders);

    bool twoSockets = true;
    /// Whether the broadcast server has a password of its own, and sends depth in place of quotes.
    bool sbs = false;
    /// Texts to send in place of rows 1 to 12.
    QMap<int, QString> rows;
    /// Texts to send in place of the market status (0) and the rows after it.
    QMap<int, QString> tail;
    /// The answer ends after this tail row.
    int lastTailRow = LastTailRow;

    QString text(const Account& account, int status, const QString& statusText) const;

private:
    Fields usualRows(const Account& account) const;
    Fields usualTail(const Account& account, const QDateTime& now) const;
    QString servers() const;
    QString indexList(const Account& account) const;

    const Server& m_server;
    const Market& m_market;
    const StatusDesk& m_status;
    const OrderDesk& m_orders;
};

/// When the user was last here, as both kinds of login answer give it: the day before `today`.
QString lastLogonTime(QDate today);

} // namespace standin
