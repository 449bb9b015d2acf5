#include "bl/trading/alerts/PendingAlertReader.h"

#include "common/AlertVocabulary.h"
#include "common/Delimiters.h"
#include "common/Numbers.h"
#include "common/Segments.h"

using namespace AlertMode;
using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

enum Field {
    MappedSegment = 0,
    Remarks = 6,
    Parameter = 8,
    Operator,
    ComparedWith,
    Value,
    Modes,
    Validity,
    SetTime = 15,
    Token = 18,
    AlertNumber,
    InstrumentName = 24,
    Symbol,
    Series,
    Expiry,
    Strike,
    OptionType,
    FieldCount,
};

PendingAlert readAlert(const QStringList& fields)
{
    const int sum = toInt(fields[Modes]);
    const int modes = (sum & ~(Popup | Sms | Email)) == 0 ? sum : 0;
    return {
        .oScrip = Scrip::createScripFromDetails(getNormalMarketSegmentId(toInt(fields[MappedSegment])),
                                                toInt(fields[Token]), fields[Symbol], fields[Series], fields[Expiry],
                                                fields[Strike], fields[OptionType], fields[InstrumentName]),
        .Condition = alertCondition(fields[Parameter], fields[Operator], fields[ComparedWith], fields[Value]),
        .Validity = fields[Validity] == u"1" ? u"GTC"_s : QString(),
        .SetTime = fields[SetTime],
        .Remarks = fields[Remarks],
        .AlertNumber = fields[AlertNumber],
        .PopupVisible = (modes & Popup) != 0,
        .SMSVisible = (modes & Sms) != 0,
        .EmailVisible = (modes & Email) != 0,
    };
}

} // namespace

QString alertCondition(const QString& parameter1, const QString& comparison, const QString& parameter2,
                       const QString& value)
{
    const bool usesValue = toInt(parameter2) == C_V_SETALERTS_USEVALUE;
    return u"%1 %2 %3"_s.arg(getParamString(parameter1), getOperatorString(comparison),
                             usesValue ? QString(u' ' + value) : getParamString(parameter2));
}

QList<PendingAlert> readPendingAlerts(const QString& reply)
{
    QList<PendingAlert> alerts;
    for (const QString& record : reply.split(C_S_FIELD_DELIMITER)) {
        if (const QStringList fields = record.split(C_S_RECORD_DELIMITER); fields.size() >= FieldCount)
            alerts << readAlert(fields);
    }
    return alerts;
}
