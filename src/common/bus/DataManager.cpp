#include "common/bus/DataManager.h"

#include "common/Tags.h"
#include "common/Trace.h"
#include "common/bus/Parser.h"
#include "common/bus/WebAnswer.h"

#include <QVarLengthArray>

#include <algorithm>
#include <vector>

using namespace Constants;

namespace {

struct SubscriptionObject {
    ResponseListener* oListener;
    int code;

    bool operator==(const SubscriptionObject&) const = default;
};

struct Bus {
    QStringList vResponse;
    std::vector<SubscriptionObject> vEventRegister;
    AppHost* host = nullptr;
    quint64 listenersMade = 0;
    quint64 timesCleared = 0;
};

Bus& bus()
{
    static Bus instance;
    return instance;
}

/// One listener's error must not cost the others a fill.
void deliver(ResponseListener& listener, const QString& message)
{
    try {
        listener.processMessage(message);
    } catch (...) {
        Utilities::writeTrace(u"DataManager", u"handleResponse", u"A listener failed");
    }
}

} // namespace

ResponseListener::ResponseListener()
    : m_listenerId(++bus().listenersMade)
{
}

ResponseListener::~ResponseListener()
{
    DataManager::unsubscribeAll(this);
}

void DataManager::setHost(AppHost* host)
{
    bus().host = host;
}

AppHost* DataManager::host()
{
    return bus().host;
}

void DataManager::subscribe(ResponseListener* listener, int code)
{
    auto& registry = bus().vEventRegister;
    const SubscriptionObject entry{listener, code};
    if (listener && std::find(registry.begin(), registry.end(), entry) == registry.end())
        registry.push_back(entry);
}

void DataManager::unsubscribe(ResponseListener* listener, int code)
{
    std::erase(bus().vEventRegister, SubscriptionObject{listener, code});
}

void DataManager::unsubscribeAll(const ResponseListener* listener)
{
    std::erase_if(bus().vEventRegister,
                  [listener](const SubscriptionObject& entry) { return entry.oListener == listener; });
}

void DataManager::addResponse(QString message)
{
    bus().vResponse.append(std::move(message));
}

bool DataManager::addHTTPResponse(const QString& answer)
{
    if (answer == u"404" || answer == u"-101" || answer == u"-100") {
        WebAnswer::reportFailure(answer);
        return false;
    }
    addResponse(answer);
    return true;
}

void DataManager::handleResponse()
{
    QStringList& queue = bus().vResponse;
    while (!queue.isEmpty())
        dispatch(removeHTTPHeader(queue.takeFirst()));
}

void DataManager::Clear()
{
    bus().vEventRegister.clear();
    bus().vResponse.clear();
    ++bus().timesCleared;
}

QString DataManager::removeHTTPHeader(QString message)
{
    // Searching for one rare character is several times faster than searching for a text, and every quote comes by.
    constexpr QStringView wrapper = u"HTTP/1.1";
    const QStringView text = message;
    for (qsizetype at = text.indexOf(wrapper.front()); at >= 0; at = text.indexOf(wrapper.front(), at + 1)) {
        if (text.sliced(at).startsWith(wrapper)) {
            if (at > 0)
                message.truncate(at);
            break;
        }
    }
    return message;
}

void DataManager::dispatch(const QString& message)
{
    const auto element = Parser::find(message, C_V_TAG_MSGCODE);
    if (!element)
        return;
    const int code = Parser::tagNumber(element->firstValue());

    // Any call may change the registry, so the walk remembers whom it has served, not where it stood.
    QVarLengthArray<quint64, 32> served;
    const auto isDue = [&](const SubscriptionObject& entry) {
        return entry.code == code && !served.contains(entry.oListener->m_listenerId);
    };
    const Bus& state = bus();
    for (const quint64 timesCleared = state.timesCleared; timesCleared == state.timesCleared;) {
        const auto next = std::find_if(state.vEventRegister.begin(), state.vEventRegister.end(), isDue);
        if (next == state.vEventRegister.end())
            return;
        served.append(next->oListener->m_listenerId);
        deliver(*next->oListener, message);
    }
}
