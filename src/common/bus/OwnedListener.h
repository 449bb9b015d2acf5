#pragma once

#include "common/bus/DataManager.h"

#include <memory>

struct UnsubscribeAndDeleteLater {
    template <typename Listener>
    void operator()(Listener* listener) const
    {
        DataManager::unsubscribeAll(listener);
        listener->deleteLater();
    }
};

/// `Owned` for a bus listener. It outlives being let go until the event loop turns, but hears nothing more.
template <typename T>
using OwnedListener = std::unique_ptr<T, UnsubscribeAndDeleteLater>;

template <typename T, typename... Args>
OwnedListener<T> makeOwnedListener(Args&&... args)
{
    return OwnedListener<T>(new T(std::forward<Args>(args)...));
}
