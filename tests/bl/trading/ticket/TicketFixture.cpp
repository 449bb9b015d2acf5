/*
 * Drives a ticket without a screen: it builds the context from a sample order, loads the form,
 * makes entries in it, and reads back the refusal, the visible fields or the written order. The
 * context, form, user and market table are shared by the methods, and open() must come before the
 * others, since they use the context. The asserts stop only the method they stand in, so a failed
 * entry marks the test as failed while its caller goes on.
 */
#include "TicketFixture.h"

#include "bl/trading/ticket/MarginPlusLeg.h"
#include "bl/trading/ticket/OrderWriter.h"
#include "bl/trading/ticket/TicketChecks.h"
#include "bl/trading/ticket/TicketLayout.h"
#include "common/Instruments.h"
#include "common/Segments.h"
#include "support/SampleOrders.h"

using namespace Constants;

namespace {

// Segments outside this list get FUTCOM, so a test that needs another contract has to name it.
QString usualInstrument(int segment)
{
    const QList cash{C_V_NSE_CASH, C_V_BSE_CASH, C_V_MSX_CASH, C_V_DFM_CASH, C_V_ADX_CASH, C_V_OFS_IPO_BONDS};
    return cash.contains(segment) ? "EQUITIES" : "FUTCOM";
}

} // namespace

TicketFixture::TicketFixture()
{
    QStringList limits;
    // Products are listed under the segment's own number, but protection limits under its mapped
    // id. The limits are in hundredths, so 500 means 5 percent.
    for (int segment = C_V_NSE_CASH; segment <= C_V_BSECDX_SPOT; ++segment) {
        user.saCRPProductTypeAllowedForUser
            << QString::number(segment) + ":DELIVERY$MARGIN$CARRYFORWARD$INTRADAY$OFS$MARGINPLUS";
        limits << QString::number(Utilities::getMappedMarketSegmentId(segment)) + "=500";
    }
    user.setMarketProtection(limits.join('#'));
}

TicketLoader::Outcome TicketFixture::open(int segment, const QString& changes, const QString& openerValue,
                                          const QString& instrument)
{
    const OrderPtr order = sampleOrder(segment, instrument.isEmpty() ? usualInstrument(segment) : instrument, changes);
    context.emplace(order->fields(), user, markets);
    // The form is emptied so that nothing typed into an earlier ticket survives. The market table
    // is left alone, and a session started before stays in it.
    form = {};
    return TicketLoader::loadScreen(*context, form, openerValue);
}

void TicketFixture::enter(const QString& steps)
{
    const QHash<QString, TicketChoice*> lists{
        {"side", &form.side},         {"type", &form.orderType}, {"product", &form.product},
        {"validity", &form.validity}, {"fill", &form.fill},      {"legType", &form.secondLegOrderType},
    };
    const QHash<QString, TicketBox*> boxes{
        {"qty", &form.qty},
        {"disclosed", &form.discQty},
        {"price", &form.price},
        {"trigger", &form.triggerPrice},
        {"days", &form.days},
        {"protection", &form.protection},
        {"until", &form.goodTillTime},
        {"legPrice", &form.secondLegPrice},
        {"legTrigger", &form.secondLegTriggerPrice},
    };
    const QHash<QString, TicketCheck*> checks{{"private", &form.privateOrder}, {"col", &form.col}};

    // Steps are separated by a comma and a space. Without the space, "qty=1,days=2" would be one
    // step that types "1,days=2" into the quantity.
    for (const QString& step : steps.split(", ", Qt::SkipEmptyParts)) {
        SCOPED_TRACE(step.toStdString());
        const QString name = step.section('=', 0, 0);
        const QString value = step.section('=', 1);
        if (TicketChoice* list = lists.value(name)) {
            // The label has to be in the list as it stands now, so an entry may depend on the
            // choices made before it.
            ASSERT_TRUE(list->shown && list->enabled && list->selectLabel(value));
            // A new order type goes through the loader, which may also restore values from the
            // order. Other lists just refresh the fields on show.
            if (list == &form.orderType)
                TicketLoader::orderTypeChanged(*context, form);
            else
                TicketLayout::showOrderFields(*context, form);
        } else if (TicketBox* box = boxes.value(name)) {
            ASSERT_TRUE(box->shown && box->enabled);
            box->text = value;
        } else {
            // The name is looked up first, because an unknown one would give a null pointer to the
            // second test.
            ASSERT_TRUE(checks.contains(name) && checks[name]->shown);
            checks[name]->ticked = value == "on";
        }
    }
}

void TicketFixture::answerRanges(const QString& answer)
{
    MarginPlusLeg::prepareQuery(*context, form);
    // Some tickets turn the ranges down, and a test that expects this has to call showRanges()
    // itself.
    ASSERT_TRUE(MarginPlusLeg::showRanges(*context, form, RangeAnswer::read(answer)));
}

QString TicketFixture::refusal() const
{
    // No refusal and a refusal with an empty message look the same here.
    return TicketChecks::ValidateOrder(*context, form).value_or(TicketChecks::Refusal{}).message;
}

QString TicketFixture::shownFields() const
{
    QStringList names;
    const auto add = [&](const QString& name, bool shown, bool enabled = true) {
        if (shown)
            names << (enabled ? name : '[' + name + ']');
    };
    const auto addBox = [&](const QString& name, const TicketBox& box) { add(name, box.shown, box.enabled); };
    // Cutting the last two characters of the label leaves the segment's own word, such as Qty or
    // Lot.
    addBox(form.qty.label.chopped(2), form.qty);
    addBox(form.discQty.label.chopped(2), form.discQty);
    addBox("price", form.price);
    addBox("trigger", form.triggerPrice);
    addBox("days", form.days);
    addBox("until", form.goodTillTime);
    addBox("protection", form.protection);
    add("fill", form.fill.shown, form.fill.enabled);
    // This entry reports an absence, so it appears when the validity list is hidden.
    add("no validity", !form.validity.shown);
    add("private", form.privateOrder.shown);
    add("col", form.col.shown);
    addBox("legPrice", form.secondLegPrice);
    addBox("legTrigger", form.secondLegTriggerPrice);
    return names.join(", ");
}

OrderFields TicketFixture::written() const
{
    return OrderWriter::write(*context, form);
}

void TicketFixture::startNormalPreOpen()
{
    // A session needs both the market's status and the instrument's flag. The context was built
    // earlier, so the assert also confirms that it sees changes made to the table since then.
    markets[context->segment()][VAL_NORMAL_INDEX] = {context->segment(), C_S_NORMAL_MARKET, 0};
    scrip().setPOS(1);
    ASSERT_TRUE(context->inNormalPreOpen());
}

void TicketFixture::startSpecialPreOpen()
{
    markets[context->segment()][VAL_SPOS_NORMAL_INDEX] = {context->segment(), C_S_SPOS_PREOPEN_MARKET, 1};
    scrip().setSPOS(1);
    ASSERT_TRUE(context->inSpecialPreOpen());
}

void TicketFixture::startCallAuction()
{
    markets[context->segment()][VAL_PAC_NORMAL_INDEX] = {context->segment(), C_S_PCA_TEXT, 1};
    scrip().setPCA(1);
    ASSERT_TRUE(context->inPeriodicCallAuction());
}

QString labels(const PickList& items)
{
    QStringList texts;
    for (const PickItem& item : items)
        texts << item.label;
    return texts.join(", ");
}
