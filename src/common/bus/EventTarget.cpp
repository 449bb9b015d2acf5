#include "common/bus/EventTarget.h"

#include <algorithm>

EventTarget& EventTarget::of(QObject* object)
{
    EventTarget* target = existing(object);
    if (!target) {
        target = new EventTarget(object);
        target->m_standsForParent = true;
    }
    return *target;
}

void EventTarget::removeEventListener(QLatin1StringView type, const QObject* context)
{
    std::erase_if(m_listeners, [&](const Listener& entry) { return entry.type == type && entry.context == context; });
}

bool EventTarget::hasEventListener(QLatin1StringView type) const
{
    return std::any_of(m_listeners.begin(), m_listeners.end(),
                       [type](const Listener& entry) { return entry.type == type && entry.context; });
}

void EventTarget::dispatchEvent(CustomEvent event)
{
    // The path is fixed first: a handler that closes a pop-up must not keep the event from the screen behind it.
    std::vector<QPointer<EventTarget>> path;
    for (EventTarget* target = this; target; target = event.bubbles ? target->enclosingTarget() : nullptr)
        path.emplace_back(target);

    for (const auto& target : path) {
        if (target)
            target->deliver(event);
    }
}

EventTarget* EventTarget::existing(QObject* object)
{
    Q_ASSERT(object);
    if (auto* target = dynamic_cast<EventTarget*>(object))
        return target;
    for (QObject* child : object->children()) {
        if (auto* target = dynamic_cast<EventTarget*>(child); target && target->m_standsForParent)
            return target;
    }
    return nullptr;
}

void EventTarget::add(QLatin1StringView type, const QObject* context, std::function<void(CustomEvent&)> handler)
{
    std::erase_if(m_listeners, [](const Listener& entry) { return !entry.context; });
    if (Listener* listener = find(type, context))
        listener->handler = std::move(handler);
    else
        m_listeners.push_back({type, context, std::move(handler)});
}

EventTarget::Listener* EventTarget::find(QLatin1StringView type, const QObject* context)
{
    for (Listener& listener : m_listeners) {
        if (listener.type == type && listener.context == context)
            return &listener;
    }
    return nullptr;
}

EventTarget* EventTarget::enclosingTarget() const
{
    const QObject* element = m_standsForParent ? parent() : this;
    for (QObject* above = m_eventParent ? m_eventParent.data() : element->parent(); above; above = above->parent()) {
        if (EventTarget* target = existing(above))
            return target;
    }
    return nullptr;
}

void EventTarget::deliver(CustomEvent& event)
{
    std::vector<QPointer<const QObject>> contexts;
    for (const Listener& listener : m_listeners) {
        if (listener.type == event.type)
            contexts.push_back(listener.context);
    }

    const QPointer<EventTarget> alive = this;
    for (const auto& context : contexts) {
        if (!alive || event.consumed)
            return;
        if (const Listener* listener = context ? find(event.type, context) : nullptr) {
            // The handler may detach itself.
            const auto handler = listener->handler;
            handler(event);
        }
    }
}
