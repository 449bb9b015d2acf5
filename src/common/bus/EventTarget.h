#pragma once

#include "common/bus/CustomEvent.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

/// Where application events are raised and heard. Derive from it, hold one, or take that of any widget with `of`.
/// An event bubbles along the `QObject` parents. Handlers may attach, detach and destroy anything while they run.
class EventTarget : public QObject {
public:
    using QObject::QObject;

    /// The object itself if it is a target, else one that stands for it and lives as long as it does.
    static EventTarget& of(QObject* object);

    /// Calls `handler`, a function or a method of `context` that takes the event or nothing, while `context` lives.
    /// A context has one handler per code: a second takes the place of the first, so none ever runs twice.
    template <typename Context, typename Handler>
    void addEventListener(QLatin1StringView type, Context* context, Handler handler)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            add(type, context, [context, handler](CustomEvent& event) { call(event, handler, context); });
        else
            add(type, context, [handler](CustomEvent& event) { call(event, handler); });
    }

    void removeEventListener(QLatin1StringView type, const QObject* context);
    bool hasEventListener(QLatin1StringView type) const;

    /// Runs this target's handlers in the order of attachment, then, for a bubbling event, those of each ancestor.
    void dispatchEvent(CustomEvent event);

    /// Bubbles on to `parent` in place of the owner: for a target that is not itself in the display tree.
    void setEventParent(QObject* parent) { m_eventParent = parent; }

private:
    struct Listener {
        QLatin1StringView type;
        QPointer<const QObject> context;
        std::function<void(CustomEvent&)> handler;
    };

    template <typename Handler, typename... Object>
    static void call(CustomEvent& event, const Handler& handler, Object*... object)
    {
        if constexpr (std::is_invocable_v<const Handler&, Object*..., CustomEvent&>)
            std::invoke(handler, object..., event);
        else
            std::invoke(handler, object...);
    }

    static EventTarget* existing(QObject* object);
    void add(QLatin1StringView type, const QObject* context, std::function<void(CustomEvent&)> handler);
    Listener* find(QLatin1StringView type, const QObject* context);
    EventTarget* enclosingTarget() const;
    void deliver(CustomEvent& event);

    std::vector<Listener> m_listeners;
    QPointer<QObject> m_eventParent;
    bool m_standsForParent = false;
};
