/*
 * Feeds one input as text to the readers of statistics, alerts and the scanner, and states with
 * require what must hold of their results. Some of what was read goes on into the forms and
 * requests built from it, so reading and building are exercised together.
 */
#include "Fuzz.h"
#include "bl/trading/alerts/AlertForm.h"
#include "bl/trading/alerts/AlertRequests.h"
#include "bl/trading/alerts/PendingAlertReader.h"
#include "bl/trading/alerts/ScannerCatalogue.h"
#include "bl/trading/alerts/Statistics.h"
#include "common/Numbers.h"
#include "common/Tags.h"
#include "common/bus/Parser.h"

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

// The picks are taken from the message, so that it is read for every segment.
void readStatistics(const QString& text)
{
    const StatisticsMarket picked{toInt(FindValueInString(text, C_V_TAG_MKTSEGID)),
                                  FindValueInString(text, C_V_TAG_MARKETTYPE)};
    for (const Ranking ranking : {Ranking::Gainers, Ranking::Losers, Ranking::Volume, Ranking::Value}) {
        const StatisticsReply reply = Statistics::read(text, ranking, picked);
        // An empty reply passes at once; with rows, both the Records outcome and namesPicks are
        // needed.
        require(reply.rows.isEmpty() || (reply.outcome == StatisticsReply::Outcome::Records && reply.namesPicks),
                "rows are shown under the name of the picks");
    }
}

void readAlerts(const QString& text)
{
    // Text after the last bar does not count: a|b|c has two operators.
    require(AlertRequests::readOperators(text).size() == text.count(u'|'), "a bar closes each operator");
    for (const AlertLogObject& entry : AlertRequests::readLog(text))
        require(entry.Scrip->getScripDesc() == entry.Scrip->description(), "a log entry has its instrument");

    const QList<PendingAlert> pending = readPendingAlerts(text);
    // Takes the first alert at most, and does nothing when none was read.
    for (const PendingAlert& alert : pending.mid(0, 1)) {
        const AlertForm form{alert.oScrip, u"0"_s, u"0"_s, u"24"_s, alert.Remarks, u"note"_s, true};
        // The value is checked only if the form has no refusal to give against the pending alerts.
        if (form.refusal(pending).isEmpty())
            require(leadingInteger(form.request().value).has_value(), "a value that is sent is a number");
    }
}

void readScanner(const QString& text)
{
    const auto catalogue = ScannerCatalogue::read(text);
    if (catalogue && catalogue->refusal().isEmpty()) {
        const QString body = catalogue->startBody(u"1"_s, C_V_TAG_MSGBOX);
        // Two bars separate three fields.
        require(body.count(u'|') == 2 && body.endsWith(u','), "a start has three fields and a closed condition");
    }
    // At most three characters may stand before the point, as in 999.50.
    require(ScannerTexts::normalisedPercentage(text).section(u'.', 0, 0).size() <= 3, "a percentage is below 1000");
}

} // namespace

void fuzz(QByteArrayView input)
{
    // Bytes that are not valid UTF-8 become replacement characters, so any input gives a text.
    const QString text = QString::fromUtf8(input);
    readStatistics(text);
    readAlerts(text);
    readScanner(text);
}
