#include "../tests/support/RecordingHost.h"
#include "Fuzz.h"
#include "bl/trading/orders/OrderListManager.h"
#include "bl/user/Session.h"
#include "common/Clock.h"
#include "common/Environment.h"
#include "common/OrderVocabulary.h"
#include "common/Settings.h"

#include <QTemporaryDir>

using namespace Constants;

namespace {

/// A run ends before any time passes, so a request's timers are never due, and need no event loop to keep them.
class StillClock final : public Clock {
public:
    StillClock() { install(this); }
    ~StillClock() override { install(nullptr); }
    Q_DISABLE_COPY_MOVE(StillClock)

    QDateTime now() const override { return QDateTime(QDate(2024, 3, 5), QTime(10, 7, 3)); }
    std::chrono::milliseconds steady() const override { return {}; }
    void schedule(std::chrono::milliseconds /*delay*/, QObject* /*context*/, std::function<void()> /*action*/) override
    {
    }
};

/// A row sent from here stands by its sending.
QString sortedBy(const OrderDetails& row)
{
    return row.sSentTime.isEmpty() ? row.sTime : row.sSentTime;
}

void requireSorted(const BookModel& book)
{
    for (int row = 0; row < book.rowCount(); ++row) {
        require(book.indexOf(*book.at(row)) == row, "a record is found where it stands");
        require(row == 0 || sortedBy(*book.at(row - 1)) >= sortedBy(*book.at(row)), "a book is newest first");
    }
}

/// Enters an order like the newest one, or changes that.
void request(Session& session, OrderListManager& store, int requestType, bool fails)
{
    const OrderDetailsPtr newest = store.getOrderList().at(0);
    if (!newest)
        return;
    const OrderPtr order = newest->oIOrder->clone();
    order->setOrderRequestType(requestType);
    if (requestType == C_V_ORDER_REQUEST_ENTRY) {
        const std::optional<int> number = session.requests.nextClientOrderNumber();
        if (!number)
            return;
        order->setClientOrderId(*number);
    }
    const std::optional<int> serial = session.requests.send(*order, store.updateOrderList(*order));
    if (serial && fails)
        session.requests.withdraw(*serial);
}

} // namespace

// Each line is one event, and its first character says which.
void fuzz(QByteArrayView input)
{
    // The numbers handed out are kept in a local store of the run's own.
    static const QTemporaryDir stores;
    environment().storeDirectory = stores.path();
    const StillClock clock;
    RecordingHost host;
    Session session(host);
    session.user = makeOwned<User>();
    OrderListManager store(session);
    session.requests.takeOver(session.user->sUserId, store);

    for (const QString& line : QString::fromUtf8(input).split(u'\n', Qt::SkipEmptyParts)) {
        const char16_t event = line.front().unicode();
        const QString text = line.sliced(1);
        isIntialOrdDN = event == u'L';
        if (event == u'L' || event == u'O') {
            store.processOrderDownloadResponse(text);
        } else if (event == u'T') {
            store.processTradeDownloadResponse(text, true);
            const int trades = store.getTradeList().rowCount();
            store.processTradeDownloadResponse(text, true);
            require(store.getTradeList().rowCount() == trades, "a trade is stored once");
        } else if (event == u'I') {
            store.processOrderDownloadResponseWithGatewayOrderId(text, QStringLiteral("G1"));
        } else if (event >= u'1' && event <= u'3') {
            request(session, store, event - u'0', !text.isEmpty());
        } else {
            store.processMessage(text);
        }
    }
    requireSorted(store.getOrderList());
    requireSorted(store.getTradeList());
    session.requests.leave();
}
