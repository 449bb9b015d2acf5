#pragma once

#include "common/Callback.h"

#include <memory>

/// For requests whose answers can overtake each other: lets only the outcome of the latest one through.
class LatestRequest {
public:
    struct Callbacks {
        SuccessCallback onSuccess;
        FailureCallback onFailure;
    };

    /// The callbacks to send a new request with. Those of every earlier request do nothing from now on.
    [[nodiscard]] Callbacks start(const SuccessCallback& onSuccess, const FailureCallback& onFailure = {})
    {
        m_current = std::make_unique<QObject>();
        return {guarded(onSuccess), guarded(onFailure)};
    }

    /// Ignores the outstanding request too.
    void cancel() { m_current.reset(); }

private:
    template <typename... Args>
    Callback<Args...> guarded(const Callback<Args...>& callback) const
    {
        return callback ? Callback<Args...>(m_current.get(), callback) : Callback<Args...>();
    }

    std::unique_ptr<QObject> m_current;
};
