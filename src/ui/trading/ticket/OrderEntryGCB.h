#pragma once

#include "bl/trading/orders/OrderDetails.h"
#include "bl/trading/requests/RequestLife.h"
#include "bl/trading/ticket/TicketContext.h"
#include "bl/trading/ticket/TicketForm.h"
#include "bl/trading/ticket/TicketQuote.h"
#include "bl/user/SecondFactorPrompt.h"
#include "common/bus/EventTarget.h"
#include "common/bus/LatestRequest.h"

class Session;
class ZunoCB;
struct RangeAnswer;

/// Runs one order ticket from its opening to the sent order. Input counts only while the stage is `Idle`, so what the
/// user confirms is what was checked and what is sent, once.
class OrderEntryGCB : public EventTarget {
    Q_OBJECT

public:
    enum class Stage {
        NotLoaded, ///< Not yet, or not at all. Only Back works.
        Idle,
        Ranges, ///< The margin-plus ranges have been asked for.
        Confirming,
        Token, ///< The second factor is being asked for.
        Closed,
    };

    /// `order` is never changed. `value` is its price, or the quantity of a square-off. Needs a logged-in user.
    OrderEntryGCB(ZunoCB& app, OrderPtr order, QString value, int side, QObject* parent);

    void open();
    /// Stops the quote, drops every answer still to come and raises `closed`.
    void close();

    Stage stage() const { return m_stage; }
    const TicketContext& context() const { return m_context; }
    const TicketForm& form() const { return m_form; }
    const MWRObject& quote() const { return m_quote.oMWR; }
    void showQuote(const MWRObject& quote);
    bool canChangeScrip() const;
    SecondFactorPrompt secondFactorPrompt() const;

    void choose(TicketChoice TicketForm::*list, const PickItem& item);
    void edit(TicketBox TicketForm::*box, const QString& text);
    void tick(TicketCheck TicketForm::*check, bool ticked);
    /// The price is the user's from now on, and no quote fills it.
    void priceTouched() { m_form.bPriceFilled = true; }
    void pickGoodTillTime();
    void toolTipMktProt();
    void toolTipCOL();

    void btnSubmit_clickHandler();
    void btnClear_clickHandler();
    void btnChangeScrip_clickHandler();
    /// The second-factor panel has finished, whether or not it confirmed the order.
    void closeSecondLevelAuth();

signals:
    /// The form or the stage.
    void changed();
    void quoteChanged();
    void closed();

private:
    enum class RangesFor { Display, Submit };

    Session& session() const;
    void setStage(Stage stage);
    void showError(const QString& text) const;

    // Opening, in OrderEntryGCB.cpp.
    void askWhetherBanned();
    void sPPreOpenSuccessCallback(const QString& answer);
    void loadScreen();
    void takeQuote(QStringView record);

    // Submitting, in OrderEntrySubmission.cpp.
    void sendMPPriceRange(RangesFor purpose = RangesFor::Display);
    void takeRangeAnswer(const RangeAnswer& answer, RangesFor purpose);
    void leaveMarginPlus(const QString& message);
    OrderDetailsPtr modifiedRow() const;
    bool stopsForFill();
    void checkAndConfirm();
    void askToConfirm();
    /// The square-offs of the ticket's position, or the changes of its order, that are open now.
    QList<const RequestLife*> openOnTarget() const;
    void confirmSuccessCallback();
    void confirmFailCallback();
    void submitOrder(const OrderFields& fields);
    void AuthStatus();
    void sendOrderRequest(IOrder& order);

    ZunoCB& m_app;
    const OrderPtr oOrder;
    const QString m_openerValue;
    /// The side as the opener asked for it or the user last chose it; a change of instrument keeps it.
    int iSide;
    const TicketContext m_context;
    TicketForm m_form;
    TicketQuote m_quote;
    Stage m_stage = Stage::NotLoaded;
    bool bIsBanned = false;
    /// In a modification, the book's row as the user last knew it.
    std::optional<OrderRecord> m_knownRow;
    /// The serials of the requests of `openOnTarget` that the user has been asked about: those open as the ticket
    /// opened, which its opener asked about, and those the user has said Yes to here.
    QList<int> m_openKnown;
    /// The confirmed order, while it waits for the second factor.
    OrderPtr m_awaitingToken;
    LatestRequest m_bannedRequest;
    /// The pre-open status or the ranges: whichever the ticket is waiting for.
    LatestRequest m_awaitedRequest;
};
