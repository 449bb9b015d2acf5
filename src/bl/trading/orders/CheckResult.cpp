/*
 * Collects the verdict of an order check. A result starts clean, a single refusal makes it refused
 * for good, and messages pile up in the order of the calls, so the first rule to fail supplies the
 * first message.
 */
#include "bl/trading/orders/CheckResult.h"

using namespace Qt::StringLiterals;

CheckResult CheckResult::refused(const QString& message)
{
    CheckResult result;
    result.refuse(message);
    return result;
}

CheckResult CheckResult::accepted(const QString& message)
{
    CheckResult result;
    result.m_messages.append(message);
    return result;
}

void CheckResult::refuse(const QString& message)
{
    m_clean = false;
    m_messages.append(message);
}

void CheckResult::refuseIf(bool failed, const QString& message)
{
    if (failed)
        refuse(message);
}

QString CheckResult::text() const
{
    return (m_clean ? u"0|"_s : u"1|"_s) + m_messages.join(u'|');
}
