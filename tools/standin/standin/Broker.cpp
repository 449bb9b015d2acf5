#include "standin/Broker.h"

#include "standin/Deployment.h"

using namespace Qt::StringLiterals;

namespace standin {

QString Broker::deployment() const
{
    const Fields entries{
        {"settings_url", settingsUrl()},
        {"broker_code", brokerCode},
        {"web_server_url", webServerUrl()},
        {"probe_url", url()},
        {"web_key", webKey},
        {"web_iv", webIv},
        {"socket_key", preLoginKey},
        {"reserved_password", reservedPassword},
    };
    return "# Points the terminal at a stand-in broker.\n"_L1 + entries.joined(u'\n') + u'\n';
}

} // namespace standin
