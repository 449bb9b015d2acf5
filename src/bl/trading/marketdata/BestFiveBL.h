#pragma once

#include "bl/trading/marketdata/B5Object.h"
#include "bl/trading/marketdata/ScripKey.h"

class Session;
class User;

/// Asks for the depth of an instrument and reads the answer. With no user nothing is sent.
namespace BestFiveBL {

QString createBest5Request(const User& user, ScripKey key, int operation);
/// In Lite mode a start is answered once.
void startBest5Broadcast(Session& session, ScripKey key);
/// Sends nothing in Lite mode.
void stopBest5Broadcast(Session& session, ScripKey key);

/// One record of a depth message, which must be this instrument's. A level that it lacks is zero.
B5Object readRecord(QStringView record, const Scrip& scrip);
bool hasOpenInterest(int segmentId);

} // namespace BestFiveBL
