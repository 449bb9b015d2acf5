#pragma once

#include <QObject>

#include <memory>

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

/// Owns an object that may be let go from inside one of its own handlers, as happens on a logout.
template <typename T>
using Owned = std::unique_ptr<T, DeleteLater>;

template <typename T, typename... Args>
Owned<T> makeOwned(Args&&... args)
{
    return Owned<T>(new T(std::forward<Args>(args)...));
}
