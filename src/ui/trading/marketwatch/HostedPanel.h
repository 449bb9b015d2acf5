#pragma once

#include "bl/trading/watch/MWRObject.h"
#include "ui/trading/marketwatch/PanelFrame.h"

/// A panel that the market-watch screen places, and tells of what happens around it. The calls are direct and reach
/// the panels in the order of `Holder`; all but `deactivate` come only while there is a session.
class HostedPanel : public PanelFrame {
    Q_OBJECT

public:
    using PanelFrame::PanelFrame;

    /// Another row of the watch list is the selected one, or the list was loaded again. The row is never null, but with
    /// no list it is a placeholder without an instrument.
    virtual void selectedRowChanged(const MWRObjectPtr& /*row*/) {}
    /// The user refreshed the watch list, in Lite mode.
    virtual void liteRefresh() {}

    /// The screen is live. Comes several times over: with every activation and after every list load.
    virtual void reactivate() {}
    /// The screen is being left or is about to load a list. After a logout the session's roots are null by now.
    virtual void deactivate() {}
    /// The sockets have logged in again, and the server has forgotten every subscription.
    virtual void socketsLoggedIn() {}
    /// The index selection has closed.
    virtual void indicesChanged() {}

    /// For the report panels: the user has switched to the reports page, for the first time too, or has left it.
    virtual void reportsShown() {}
    virtual void reportsHidden() {}
    /// For the panels of the messages area: the user has chosen this one's tab.
    virtual void tabChosen() {}
    /// For the panels that zoom: it now fills the screen, or is home again.
    virtual void maximisedChanged(bool /*maximised*/) {}
};
