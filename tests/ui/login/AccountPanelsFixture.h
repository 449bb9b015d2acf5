#pragma once

#include "../shell/ShellFixture.h"
#include "support/ui/Screenshots.h"

#include <QLabel>

/// A logged-on user on a bare screen, about to open one of the account pop-ups.
class AccountPanelsFixture : public ShellFixture {
protected:
    void SetUp() override
    {
        start();
        logOn();
    }

    QWidget* control(const QString& name) const { return named(zuno, name); }
    QString error() const { return named<QLabel>(zuno, "lblError")->text(); }

    /// Fills the boxes from the focused one on, by keyboard, and presses Enter.
    void send(const QStringList& values) const
    {
        for (qsizetype index = 0; index < values.size(); ++index) {
            if (index > 0)
                pressKey(zuno, Qt::Key_Tab);
            pressKey(zuno, Qt::Key_A, Qt::ControlModifier);
            typeText(zuno, values[index]);
        }
        pressKey(zuno, Qt::Key_Return);
    }

    /// The same, and waits for the outcome.
    void submit(const QStringList& values) const
    {
        send(values);
        ASSERT_TRUE(webIsIdle());
    }

    void dismiss(const QString& text) const
    {
        ASSERT_TRUE(shows(text));
        pressKey(zuno, Qt::Key_Return);
    }
};
