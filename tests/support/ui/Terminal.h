#pragma once

#include "support/Mode.h"
#include "support/ui/AppFixture.h"
#include "ui/trading/marketwatch/MarketWatch.h"

/// The whole program with a user at it: the fixture of the journeys.
class Terminal : public AppFixture {
protected:
    /// Logs in, dismisses the password notice and waits until the market watch has its first quotes. The account must
    /// be one without a second factor.
    void logIn(Mode mode = Mode::Streaming, const QString& account = QStringLiteral("TRADER"));
    /// The same, as far as the first sight of the market watch.
    void submitLogin(Mode mode, const QString& account = QStringLiteral("TRADER"));

    /// Fills in the login form, with the member id and the terms where it asks for them, and taps Login. With no
    /// password given, it types the account's.
    void tapLogin(Mode mode, const QString& account = QStringLiteral("TRADER"), const QString& password = {});
    /// Types over what the named box holds.
    void fill(const QString& box, const QString& text) const;

    /// Waits until the login screen is shown with no pop-up over it.
    [[nodiscard]] bool atLoginScreen() const;
    [[nodiscard]] bool atMarketWatch() const;
    /// Null while another screen is shown.
    MarketWatch* marketWatch() const { return screen<MarketWatch>(); }
    const QList<MWRObjectPtr>& rows() const { return marketWatch()->watchList().oMWList.rows(); }

    /// Brings a panel into sight, by whatever page, face or tab it takes.
    template <typename T = HostedPanel>
    T* reveal(Holder holder)
    {
        return dynamic_cast<T*>(revealPanel(holder));
    }
    /// Brings the watch list into sight, and gives its pane.
    QWidget* revealWatchList();
    /// Opens the main menu and taps an entry.
    void chooseFromMenu(const QString& label);
    /// Waits for a message box with this text, and presses its OK.
    [[nodiscard]] testing::AssertionResult acknowledge(const QString& text);

    /// Lets every slide, flip and fade run out, as a screenshot needs.
    void finishAnimations();

private:
    HostedPanel* revealPanel(Holder holder);
};
