#pragma once

#include "bl/trading/orders/IOrder.h"

#include <QList>

/// "ALPHA", with the token 1000 plus the segment id and the terms that its kind needs: the series "EQ", or the expiry
/// "26JUN2014" and, for an option, the strike "150000" and "CE".
///
/// segments             | locator  | tick  | price of `sampleOrder`
/// MCXSX currency       | 10000    | 25    | 60.1225
/// NSX, BSECDX          | 10000000 | 25000 | 60.1225
/// BFX, GBOT, DFM, ADX  | 1000     | 5     | 1.235
/// the others           | 100      | 5     | 100.05
///
/// The lot is 50 on the NSE, BSE and MCXSX F&O segments, 10 on NCDEX and MCXSX cash, and 1 elsewhere.
ScripPtr sampleScrip(int segmentId, const QString& instrumentName = QStringLiteral("EQUITIES"));

/// A new limit order to buy 100 of `sampleScrip`, as the ticket fills it in: it passes every check. `changes` then
/// alters it or its instrument, as in "type=SL, trigger=99.95, lot=25"; SampleOrders.cpp has the names.
OrderPtr sampleOrder(int segmentId, const QString& instrumentName = QStringLiteral("EQUITIES"),
                     const QString& changes = {});

/// The allowed-exchange list of a user who may trade everywhere.
QList<int> everyMappedSegment();
