#pragma once

#include "common/Instruments.h"

#include <QList>

class Session;

/// What the trading server ranks instruments by.
enum class Ranking { Gainers, Losers, Volume, Value };

/// One ranked instrument, as its texts are shown.
struct RankedInstrument {
    QString scripDesc{};
    QString LTP{};
    // Of a gainer or a loser.
    QString change{};
    QString perChange{};
    /// Of a most active instrument: its volume or its value.
    QString traded{};

    bool isDown() const { return perChange.contains(u'-'); }
};

/// What a statistics reply means to one panel. Every panel hears the replies to its twin as well.
struct StatisticsReply {
    enum class Outcome { Ignored, NoData, Records };

    Outcome outcome = Outcome::Ignored;
    /// Whether the panel's label is to name the picks now.
    bool namesPicks = false;
    /// Empty when a record moved the other way: only the sign tells the gainers' reply from the losers'.
    QList<RankedInstrument> rows{};
};

namespace Statistics {

bool isByChange(Ranking ranking);
int replyCode(Ranking ranking);
/// Whether the exchange has a single class of instruments.
bool isInstrumentLocked(int exchangeId);
bool takesGroup(const QString& exchangeLabel, const QString& instrumentLabel);

void request(Session& session, Ranking ranking, const StatisticsMarket& market, const QString& group);
StatisticsReply read(QStringView message, Ranking ranking, const StatisticsMarket& picked);

} // namespace Statistics
