#pragma once

#include <QStringList>

/// The verdict on an order, with one message per failed rule in the order of the rules. The user sees the first.
class CheckResult {
public:
    static CheckResult refused(const QString& message);
    /// A clean result that has something to say.
    static CheckResult accepted(const QString& message);

    void refuse(const QString& message);
    void refuseIf(bool failed, const QString& message);

    bool isClean() const { return m_clean; }
    QString firstMessage() const { return m_messages.value(0); }
    /// "0|" when clean, "1|first|second" when refused.
    QString text() const;

private:
    bool m_clean = true;
    QStringList m_messages;
};
