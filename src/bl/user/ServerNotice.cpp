#include "bl/user/ServerNotice.h"

#include "common/Delimiters.h"
#include "common/Numbers.h"
#include "common/Tags.h"
#include "common/WireValues.h"
#include "common/bus/Parser.h"

using namespace Constants;

ServerNotice ServerNotice::read(QStringView message)
{
    ServerNotice notice;
    for (const auto& element : Parser::elements(message)) {
        const int tag = Utilities::toInt(element.key);
        if (tag == C_V_TAG_ALERT_SUBJECT)
            notice.subject = element.rawValue.toString();
        else if (tag == C_V_TAG_ERRSTRING)
            notice.text = element.rawValue.toString();
        else if (tag == C_V_TAG_ALERTERRORCODE)
            notice.kind = element.rawValue.toString();
    }
    return notice;
}

bool ServerNotice::isTriggeredAlert() const
{
    return kind == QString::number(C_V_ALERTERRORCODEVALUE);
}

bool ServerNotice::isAdminMessage() const
{
    return kind.size() == 1 && QStringView(u"234589").contains(kind);
}

QStringList ServerNotice::alertFields() const
{
    // A record too long for the subject goes on in the text, and "#" marks the break.
    const QString record = subject.contains(u'#') ? QString(subject + text).remove(u'#') : subject;
    QStringList fields = record.split(C_S_ALERTSPLITCHAR);
    fields.resize(10);
    return fields;
}
