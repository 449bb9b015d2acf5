#pragma once

#include "common/Callback.h"

#include <vector>

/// A value that tells its observers when it changes. An observer is dropped with its context object.
template <typename T>
class Bindable {
public:
    explicit Bindable(T value = {})
        : m_value(std::move(value))
    {
    }
    Bindable(const Bindable&) = delete;
    Bindable& operator=(const Bindable&) = delete;

    Bindable& operator=(const T& value)
    {
        if (value == m_value)
            return *this;
        m_value = value;
        // An observer may add another.
        const auto observers = m_observers;
        for (const auto& observer : observers)
            observer(m_value);
        return *this;
    }

    const T& value() const { return m_value; }
    operator const T&() const { return m_value; }

    template <typename Other>
    bool operator==(const Other& other) const
    {
        return m_value == other;
    }

    /// Calls `show` with the value now, and again after each change.
    void bind(const QObject* context, const std::function<void(const T&)>& show)
    {
        std::erase_if(m_observers, [](const auto& observer) { return !observer; });
        m_observers.emplace_back(context, show);
        show(m_value);
    }

private:
    T m_value;
    std::vector<Callback<const T&>> m_observers;
};
