#pragma once

#include <QString>

namespace Constants {

// What the order checks answer. A text that ends with a space is followed by the price tick or the market lot.
inline constexpr QLatin1StringView OE1{"Invalid SegmentId"};
inline constexpr QLatin1StringView OE2{"Invalid Product Type"};
inline constexpr QLatin1StringView OE3{"Invalid Validity"};
inline constexpr QLatin1StringView OE5{"Only Day validity allowed for AMO orders"};
inline constexpr QLatin1StringView OE6{"Invalid Order Type"};
inline constexpr QLatin1StringView OE7{"Invalid Order Request Type"};
inline constexpr QLatin1StringView OE8{"Invalid Order Side"};
inline constexpr QLatin1StringView OE9{"Exchange order time required for modification/Cancellation"};
inline constexpr QLatin1StringView OE10{"Gateway order no. required for modification/cancellation"};
inline constexpr QLatin1StringView OE11{"Invalid Gateway order no."};
inline constexpr QLatin1StringView OE12{"Exchange order no. required for modification/cancellation"};
inline constexpr QLatin1StringView OE13{"Invalid Client order no."};
inline constexpr QLatin1StringView OE14{"Order price required"};
inline constexpr QLatin1StringView OE15{"Invalid Order price"};
inline constexpr QLatin1StringView OE16{"Invalid order quantity"};
inline constexpr QLatin1StringView OE17{"Invalid disclosed quantity"};
inline constexpr QLatin1StringView OE18{"Disclosed quantity cannot be greater than total quantity"};
inline constexpr QLatin1StringView OE19{"Disclosed quantity cannot be less than 10% of quantity"};
inline constexpr QLatin1StringView OE20{"SL market order not allowed for margin plus"};
inline constexpr QLatin1StringView OE21{
    "Trigger price should be greater than or equal to price for buy margin plus orders"};
inline constexpr QLatin1StringView OE22{
    "Trigger price should be less than or equal to price for sell margin plus orders"};
inline constexpr QLatin1StringView OE23{"Trigger price should be less than or equal to price for buy orders"};
inline constexpr QLatin1StringView OE24{"Trigger price should be greater than or equal to price for sell orders"};
inline constexpr QLatin1StringView OE25{"Trigger price should be greater than zero for StopLoss orders"};
inline constexpr QLatin1StringView OE26{"Trigger price required for StopLoss orders"};
inline constexpr QLatin1StringView OE27{"IOC not allowed for StopLoss orders"};
inline constexpr QLatin1StringView OE28{"Trigger price not allowed for regular lot orders"};
inline constexpr QLatin1StringView OE29{"Cannot place orders for SPOT market"};
inline constexpr QLatin1StringView OE30{"only day validity allowed for Marginplus orders"};
inline constexpr QLatin1StringView OE31{"Disclosed qty not allowed for IOC orders"};
inline constexpr QLatin1StringView OE32{"Days should have value from 1 to 99"};
inline constexpr QLatin1StringView OE33{"Days are required for GTD orders"};
inline constexpr QLatin1StringView OE35{"Invalid exchange name"};
inline constexpr QLatin1StringView OE36{"Order Submitted"};
inline constexpr QLatin1StringView OE37{"Disclosed Lot cannot be less than 25% of Lot"};
inline constexpr QLatin1StringView OE38{"Price can have two decimal places max"};
inline constexpr QLatin1StringView OE39{"Price should be in multiples of price tick "};
inline constexpr QLatin1StringView OE40{"Price can have four decimal places max"};
inline constexpr QLatin1StringView OE41{"Quantity should be in multiples of market lot "};
inline constexpr QLatin1StringView OE42{"Disclosed Quantity should be in multiples of market lot "};
inline constexpr QLatin1StringView OE43{"Disclosed qty should be 100% of qty"};
inline constexpr QLatin1StringView OE45{"Invalid protection%"};
inline constexpr QLatin1StringView OE46{"Protection% can have two decimal places max"};
inline constexpr QLatin1StringView OE47{"Price should be zero for BSE IOC orders"};
inline constexpr QLatin1StringView OE48{"Disclosed lot cannot be greater than lot"};
inline constexpr QLatin1StringView OE50{"Invalid LOT"};
inline constexpr QLatin1StringView OE51{"Symbol required"};
inline constexpr QLatin1StringView OE52{"Exchange required"};
inline constexpr QLatin1StringView OE53{"Instrument required"};
inline constexpr QLatin1StringView OE54{"Series required"};
inline constexpr QLatin1StringView OE55{"OrderSide required. Either BUY or SELL"};
inline constexpr QLatin1StringView OE56{"Expiry Date not allowed for Equity order"};
inline constexpr QLatin1StringView OE57{"Strike Price not allowed"};
inline constexpr QLatin1StringView OE58{"Option Type not allowed"};
inline constexpr QLatin1StringView OE59{"Token number cannot be empty"};
inline constexpr QLatin1StringView OE60{"Series not allowed"};
inline constexpr QLatin1StringView OE61{"Expiry date required"};
inline constexpr QLatin1StringView OE62{"Order Type required.Either RL or SL"};
inline constexpr QLatin1StringView OE63{"Quantity field can take VALUES in the range of 1 to 8 characters"};
inline constexpr QLatin1StringView OE64{"StrikePrice required"};
inline constexpr QLatin1StringView OE65{"OptionType required"};
inline constexpr QLatin1StringView OE66{"Invalid Option type entered"};
inline constexpr QLatin1StringView OE67{"Market LOT is blank"};
inline constexpr QLatin1StringView OE68{"Price Tick is blank"};
inline constexpr QLatin1StringView OE69{"Disclosed Quantity field can take VALUES in the range of 1 to 8 characters"};
inline constexpr QLatin1StringView OE70{"Invalid Trigger Price"};
inline constexpr QLatin1StringView OE71{"Trigger Price can have two decimal place max"};
inline constexpr QLatin1StringView OE72{"Trigger Price should be in multiples of Price tick "};
inline constexpr QLatin1StringView OE73{"Invalid value in Day field for EOTODY validity"};
inline constexpr QLatin1StringView OE74{"Day field not allowed for Equity order"};
inline constexpr QLatin1StringView OE75{"Day field not applicable for Validity other than GTD"};
inline constexpr QLatin1StringView OE76{"Trigger Price can have four decimal places max"};
inline constexpr QLatin1StringView OE77{"LOT field can take VALUES in the range of 1 to 8 characters"};
inline constexpr QLatin1StringView OE78{"Invalid Disclosed LOT"};
inline constexpr QLatin1StringView OE79{"Disclosed LOT field can take VALUES in the range of 1 to 8 characters"};
inline constexpr QLatin1StringView OE80{"Disclosed LOT cannot be greater than Original LOT"};
inline constexpr QLatin1StringView OE81{"Disclosed LOT not applicable for IOC order"};
inline constexpr QLatin1StringView OE82{"AMO order not allowed for MTF"};
inline constexpr QLatin1StringView OE83{"AMO order not allowed for PTST"};
inline constexpr QLatin1StringView OE84{"AMO order not allowed for MARGINPLUS"};
inline constexpr QLatin1StringView OE91{"Disclosed lot cannot be less than 10% of lot"};
inline constexpr QLatin1StringView OE93{"Only IOC validity supported for CA order type"};
inline constexpr QLatin1StringView OE98{"FillOrKill not allowed for StopLoss orders"};
inline constexpr QLatin1StringView OE99{"Disclosed qty not allowed for FillOrKill orders"};
inline constexpr QLatin1StringView OE102{"only EOSESS validity allowed for Marginplus orders"};
inline constexpr QLatin1StringView OE_VALIDATION_ERROR{"Internal error occured"};

// The ticket's own price-range and order-type checks.
inline constexpr QLatin1StringView NNSL216{"Limit price out of range"};
inline constexpr QLatin1StringView NNSL217{"TriggerPrice out of range"};
inline constexpr QLatin1StringView NNSL347{"Market Order not allowed for this scrip"};
inline constexpr QLatin1StringView NNSL348{"Limit Order not allowed for this scrip"};

} // namespace Constants
