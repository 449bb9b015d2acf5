#pragma once

#include "bl/trading/orders/OrderFields.h"

class User;

/// Message 121 for an order that has an instrument and whose prices are in wire units.
QString createOrderRequest(const OrderFields& order, const User& user);

/// The order as its request states it, which is what the book shows. It differs in the side of a margin-plus
/// modification, and in the validity and fill type on ADX and DFM.
OrderFields orderAsSent(OrderFields order);
/// A book row's validity by name. Until the server answers, an ADX or DFM row holds FOK and FAK as their codes.
QString validityName(const OrderFields& order);
