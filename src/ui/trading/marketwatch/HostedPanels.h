#pragma once

#include "bl/user/Session.h"
#include "ui/trading/marketwatch/Holders.h"
#include "ui/trading/marketwatch/HostedPanel.h"

#include <map>

/// The panels that the screen has made so far. The pages own them.
class HostedPanels {
public:
    explicit HostedPanels(Session& session)
        : m_session(session)
    {
    }

    HostedPanel* create(Holder holder) { return m_panels[holder] = createPanel(holder); }
    /// Null for a panel that is not made yet, or that this user does not get.
    HostedPanel* find(Holder holder) const
    {
        const auto found = m_panels.find(holder);
        return found == m_panels.end() ? nullptr : found->second;
    }

    /// Calls a hook of each panel, unless one of them ends the session.
    template <typename Hook, typename... Arguments>
    void tell(Hook hook, const Arguments&... arguments) const
    {
        for (const auto& entry : m_panels) {
            if (m_session.user)
                std::invoke(hook, entry.second, arguments...);
        }
    }

    void deactivate() const
    {
        for (const auto& entry : m_panels)
            entry.second->deactivate();
    }

private:
    Session& m_session;
    std::map<Holder, HostedPanel*> m_panels;
};
