/*
 * Sends an order through a full circle: a filled ticket becomes a request, the request becomes a
 * book row, and the row becomes a cancellation and a modification whose terms must match the first
 * request. The main test walks through instruments and the choices that their tickets offer, skips
 * the forms that a check refuses, and requires at least one accepted form for each instrument. The
 * ticket that sent a request must still be open when its row is built, because the row takes
 * values from it.
 */
#include "TicketFixture.h"
#include "bl/trading/exchanges/Exchanges.h"
#include "bl/trading/orders/BookRecord.h"
#include "bl/trading/orders/Cancellation.h"
#include "bl/trading/orders/OrderManager.h"
#include "bl/trading/orders/OrderRequest.h"
#include "common/Segments.h"
#include "support/SampleOrders.h"

using namespace Constants;

namespace {

/// Follows an order from its ticket to the wire, back into a book row, and out again.
class OrderRoundTrip : public TicketFixture {
protected:
    /// Empty when one of the checks refuses the form.
    QString submitted() const
    {
        const OrderPtr order = OrderManager::createOrder(scrip().getInstrumentId());
        order->setFields(written());
        // The ticket's own chain, the order's validation and the exchange's rules must agree, and
        // the later ones are not asked once an earlier one refuses.
        const bool clean = refusal().isEmpty() && order->isValidOrder().value().isClean()
                           && exchangeFor(context->segment())->isValidOrder(*order, everyMappedSegment()).isClean();
        return clean ? createOrderRequest(order->fields(), user) : QString();
    }

    /// The row of a download that repeats the request.
    OrderDetailsPtr rowOf(const QString& request) const
    {
        // The price locator and the fill label come from the open ticket, so this has to run
        // before the context is replaced.
        const QString record = QString("28=700001|18=E1|254=60|20=5|250=100|399=%1|480=%2|%3")
                                   .arg(scrip().getDecimalLocator(), form.fill.selected.label, request);
        return OrderDetails::createOrderDetails(BookRecord(record).toOrder());
    }

    static QString termsOf(const QString& request, const QList<int>& except = {})
    {
        // The tags are read in a fixed order, so two requests compare equal even if they place
        // their fields differently.
        const BookRecord fields(request);
        QString terms;
        for (const int tag : {1, 7, 11, 12, 13, 14, 15, 16, 21, 29, 31, 32, 33, 34, 35, 57, 72, 368, 477, 480, 486}) {
            if (!except.contains(tag))
                terms += QString("%1=%2 ").arg(tag).arg(fields.text(tag));
        }
        return terms;
    }

    void fillIn(const QString& price)
    {
        form.qty.text = "100";
        form.price.text = form.triggerPrice.text = price;
        // The fields here are set directly, without the shown and enabled checks of enter(),
        // because some of them are hidden for some choices.
        form.col.ticked = true;
        if (form.isGoodTillDays())
            form.days.text = "7";
        if (form.goodTillTime.shown)
            form.goodTillTime.text = "15:30:00";
        if (form.protection.shown)
            form.protection.text = ".5";
    }

    void expectChangesToKeep(const QString& entry)
    {
        const OrderDetailsPtr row = rowOf(entry);
        // A cancellation does not repeat AON or AT BEST, and AON has no validity.
        const bool plain = form.fill.selected.label != "AON" && form.fill.selected.label != "AT BEST";
        // For AON and AT BEST the tags 16 and 480 are left out on both sides of the comparison.
        const QList<int> except = plain ? QList<int>() : QList{16, 480};
        EXPECT_EQ(termsOf(createOrderRequest(cancellationOf(*row, user)->fields(), user), except),
                  termsOf(entry, except));

        // The clone keeps the row as it was, and the emptied form below makes sure that no text
        // typed for the entry can pass for one loaded from the order.
        context.emplace(OrderManager::setModifyOrder(row->oIOrder->clone(), row->iPendingQty)->fields(), user, markets);
        form = {};
        ASSERT_EQ(TicketLoader::loadScreen(*context, form, {}), TicketLoader::Outcome::Loaded);
        // A refused form gives an empty request, which fails this comparison, and the refusal then
        // says why.
        EXPECT_EQ(termsOf(submitted()), termsOf(entry)) << refusal();
    }

    /// Every type, fill and validity that the ticket offers together.
    QStringList choices()
    {
        QStringList all;
        // The loop runs over a copy, since choosing a type updates the form that owns the list.
        for (const PickItem& type : PickList(form.orderType.items)) {
            const QString ofType = "type=" + type.label;
            enter(ofType);
            for (const PickItem& validity : std::as_const(form.validity.items))
                all << ofType + ", validity=" + validity.label;
            // The first fill is skipped. Validities and fills are varied apart from each other, so
            // two validities and two further fills give four choices for a type.
            for (const PickItem& fill : form.fill.items.mid(1))
                all << ofType + ", fill=" + fill.label;
        }
        return all;
    }
};

TEST_F(OrderRoundTrip, AnUntouchedModifyAndACancelRepeatTheOrdersTerms)
{
    const QList<std::pair<int, QString>> instruments{
        {C_V_NSE_CASH, "EQUITIES"},       {C_V_NSE_DERIVATIVES, "OPTIDX"},    {C_V_BSE_CASH, "EQUITIES"},
        {C_V_BSE_DERIVATIVES, "FUTSTK"},  {C_V_MCX_DERIVATIVES, "FUTCOM"},    {C_V_NCDEX_DERIVATIVES, "FUTCOM"},
        {C_V_NSEL_DERIVATIVES, "SPTCOM"}, {C_V_NSEL_DERIVATIVES, "AUCTSO"},   {C_V_MSX_DERIVATIVES, "FUTCUR"},
        {C_V_NSX_DERIVATIVES, "OPTCUR"},  {C_V_MSX_CASH, "EQUITIES"},         {C_V_MSX_FAO, "FUTIDX"},
        {C_V_NMCE_DERIVATIVES, "FUTCOM"}, {C_V_DGCX_DERIVATIVES, "FUTCOM"},   {C_V_BFX_DERIVATIVES, "FUTCOM"},
        {C_V_GBOT_DERIVATIVES, "FUTCOM"}, {C_V_DFM_CASH, "EQUITIES"},         {C_V_ADX_CASH, "EQUITIES"},
        {C_V_OFS_IPO_BONDS, "EQUITIES"},  {C_V_BSECDX_DERIVATIVES, "FUTCUR"},
    };
    for (const auto& [segment, instrument] : instruments) {
        open(segment, {}, {}, instrument);
        int sent = 0;
        for (const QString& choice : choices()) {
            SCOPED_TRACE(QString("%1 %2 %3").arg(segment).arg(instrument, choice).toStdString());
            // A fresh ticket is needed for each choice, because the previous round may have left a
            // modification in the context.
            open(segment, {}, {}, instrument);
            enter(choice + ", product=" + context->order.sProductType);
            fillIn(context->order.sPrice);
            if (const QString entry = submitted(); !entry.isEmpty()) {
                ++sent;
                expectChangesToKeep(entry);
            }
        }
        // Without this count, an instrument whose forms were refused throughout would pass
        // unnoticed.
        EXPECT_GT(sent, 0) << segment << ' ' << instrument;
    }
}

} // namespace
