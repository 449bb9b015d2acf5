#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

/// A function to call later, tied to a context object. Calling one that is empty or has lost its context does nothing.
template <typename... Args>
class Callback {
public:
    Callback() = default;

    Callback(const QObject* context, std::function<void(Args...)> function)
        : m_context(context)
        , m_function(std::move(function))
    {
    }

    template <typename Object, typename Base>
    Callback(Object* context, void (Base::*method)(Args...))
        : Callback(context, [context, method](Args... args) { (context->*method)(args...); })
    {
    }

    explicit operator bool() const { return m_context && m_function; }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        // The call may destroy whatever holds this callback.
        const auto function = m_function;
        function(args...);
    }

private:
    QPointer<const QObject> m_context;
    std::function<void(Args...)> m_function;
};

/// Takes a web answer: its text, an HTTP status as text, or "-102".
using SuccessCallback = Callback<const QString&>;
/// Told of an I/O error.
using FailureCallback = Callback<>;
