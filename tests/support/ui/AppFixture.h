#pragma once

#include "support/Eventually.h"
#include "support/Fixture.h"
#include "support/ui/Gestures.h"
#include "support/ui/Themed.h"
#include "ui/components/View.h"
#include "ui/shell/ZunoCB.h"

#include <QSysInfo>

/// The whole program in a window of 1024 by 768, deployed against the stand-in broker. It is running when the test
/// begins; to prepare its very first run, override `SetUp` with nothing and call `start`.
class AppFixture : public Fixture {
protected:
    AppFixture();
    ~AppFixture() override;

    void SetUp() override { start(); }

    /// As in a real run, the first screen appears before the network is known to be there; `online` then announces it.
    void start(bool online = true);
    /// Ends the run: only the local stores, `environment()` and the broker's state survive.
    void stop();
    void restart(bool online = true);

    void turnToPortrait() const { resizeWindow(*zuno, {768, 1024}); }
    void turnToLandscape() const { resizeWindow(*zuno, {1024, 768}); }
    void setNetworkAvailable(bool available) const;

    Session& session() const { return zuno->session; }
    View* activeView() const;
    /// The shown screen if it is a `T`, else null.
    template <typename T>
    T* screen() const
    {
        return dynamic_cast<T*>(activeView());
    }
    /// Waits until the top pop-up says `text`.
    [[nodiscard]] testing::AssertionResult shows(const QString& text) const;

    /// The running program; null when there is none.
    ZunoCB* zuno = nullptr;
    /// What was handed to the system browser.
    QStringList openedAddresses;
    /// The operating system of the next start.
    QString productType = QSysInfo::productType();

private:
    virtual ZunoCB* createApplication() const;

    Themed m_theme;
};
