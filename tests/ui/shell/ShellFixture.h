/*
 * Runs the application shell with placeholder screens, so that a test sees the shell's own doing.
 * The fixture's factory creates an application whose screens are BareScreen objects, and the tests
 * read their kind and their turn count. A logged-on state is made by filling the session directly
 * instead of working a login screen.
 */
#pragma once

#include "ZunoVevazu.h"
#include "common/Settings.h"
#include "common/WireValues.h"
#include "support/ui/AppFixture.h"
#include "ui/shell/BaseView.h"

/// A screen that does nothing of its own accord.
struct BareScreen : BaseView {
    explicit BareScreen(Screen screen)
        : kind(screen)
    {
    }

    void orientationChangeActions() override { ++turns; }

    Screen kind;
    int turns = 0;
};

/// The application with bare screens, so that all that happens is the shell's doing.
class ShellFixture : public AppFixture {
protected:
    std::optional<Screen> shown() const
    {
        // Empty when no bare screen is found, so that a comparison with a Screen fails instead of
        // reading a null view.
        const auto* view = screen<BareScreen>();
        return view ? std::optional(view->kind) : std::nullopt;
    }

    /// Stands in for a login.
    void logOn(int mode = Constants::VAL_MODE_LITE)
    {
        Constants::C_S_WEBSERVER_URL = broker.webServerUrl();
        session().user = makeOwned<User>("TRADER", "secret", "", "HO", "", mode, 0, true);
        User& user = *session().user;
        user.bLogonSuccess = true;
        user.sOCToken = "TOKEN";
        user.oUserInfo.sOCProfileDBConString = "PROFILE";
        user.oUserInfo.sOCMsmqpath = "QUEUE";
        // The result is dropped; the call is made for its effect, before the screens are replaced.
        session().comm();
        zuno->replaceScreens(Screen::MarketWatch);
    }

    qsizetype openPopUps() const { return zuno->popUpLayer().popUps().size(); }

private:
    struct BareApplication : ZunoVevazu {
        using ZunoVevazu::ZunoVevazu;
        View* createScreen(Screen screen) override { return new BareScreen(screen); }
    };

    ZunoCB* createApplication() const override { return new BareApplication(productType); }
};
