#pragma once

#include "support/ui/Terminal.h"
#include "ui/renderers/BookRenderer.h"

#include <array>
#include <chrono>
#include <functional>

class RowList;

/// What is typed or chosen in a ticket. What is left empty stays as the ticket offers it.
struct OrderTerms {
    QString product{};
    QString type{};
    QString quantity{};
    QString price{};
    QString trigger{};
};

/// A book as it is on the screen.
struct ShownBook {
    /// The place of an order's row, or of its newest trade; -1 when there is none.
    int placeOf(const QString& orderNo) const;
    /// An empty row when there is none.
    BookRow row(const QString& orderNo) const { return rows.value(placeOf(orderNo)); }

    RowList* list = nullptr;
    /// From the top.
    QList<BookRow> rows;
};

/// How an order request goes.
struct Road {
    const char* name;
    Mode mode;
    /// The order routing of the login answer: "Y" by the interactive socket, "N" posted. Lite mode posts them.
    const char* bySocket;
};

void PrintTo(const Road& road, std::ostream* out);

/// On the interactive socket, posted in Streaming mode, and posted in Lite mode.
inline constexpr std::array roads{Road{"OnTheSocket", Mode::Streaming, "Y"}, Road{"Posted", Mode::Streaming, "N"},
                                  Road{"PostedInLiteMode", Mode::Lite, "Y"}};

/// The terminal, with the steps of trading as a user takes them. An order is known by its gateway number.
class TradingTerminal : public Terminal {
protected:
    /// Places an order from the quote row of the shown watch list, and dismisses the boxes that follow. Gives the
    /// order's number once the broker has it.
    QString buy(const QString& symbol, int quantity, const QString& price);
    QString sell(const QString& symbol, int quantity, const QString& price);
    /// Sends a modification or a cancellation from the order book, and dismisses the boxes that follow. Where an
    /// earlier change of the order is still open, says Yes to sending this one beside it.
    void modify(const QString& order, const OrderTerms& terms);
    void cancel(const QString& order);

    /// Each brings its book into sight.
    ShownBook orderBook() { return book(Holder::OrderBook); }
    ShownBook tradeBook() { return book(Holder::TradeBook); }
    /// "gateway number status pending @ price" of each order, and "gateway number trade number quantity" of each
    /// trade, sorted: what the broker holds, and what the books on the screen show.
    QStringList brokersBooks() const;
    QStringList shownBooks();
    /// Waits until an order's row has this status.
    [[nodiscard]] testing::AssertionResult becomes(const QString& order, const QString& status);

    /// Taps a quote row's button, and then "Buy" or "Sell".
    void openTicket(const QString& symbol, const QString& side = "Buy");
    void enter(const OrderTerms& terms);
    /// Taps the "more" button of an order's row.
    void openDetails(const QString& order);
    /// What stands beside a caption in the open details; nothing when the caption is not shown.
    std::optional<QString> detail(const QString& caption) const;
    /// Lets everything that is under way arrive, dismisses the message boxes and gives their texts, oldest first.
    QStringList dismissMessages();
    /// Lets the time of the settling window pass, with each look-up going out and coming back before the next.
    void passTheSettlingWindow();
    /// Moves the clock on by `span` in steps, each awaiting the downloads that it set off, and calls `afterEachStep`
    /// after each. Waits for no post, so a post may be held meanwhile.
    void letTimePass(std::chrono::seconds span, const std::function<void()>& afterEachStep = {});
    /// Whether the order book shows a request whose outcome is not known.
    bool showsUnconfirmed();

    /// The open ticket, or null.
    QWidget* ticket() const;
    QWidget* control(const QString& name) const;
    /// What a box, list or label says.
    QString textOf(const QString& name) const;
    /// Waits, with the clock running, until the ticket's quote has this price.
    [[nodiscard]] bool showsLastPrice(const QString& price);
    void submitAndConfirm();
    /// These fields of the last order that the broker received: "11=1|12=100".
    QString sent(std::initializer_list<int> tags) const;
    /// The orders that the broker has received, once all that is under way has arrived.
    int ordersSent();

    standin::Instrument& alpha = broker.market.instrument("ALPHA");

private:
    QString place(const QString& symbol, const QString& side, int quantity, const QString& price);
    ShownBook book(Holder holder);
    void goOnBesideAnOpenChange();
    void awaitTraffic();
};
