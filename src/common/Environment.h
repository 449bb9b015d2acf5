#pragma once

#include <QString>
#include <QUrl>

#include <functional>

/// What differs between one run and another. `main` fills it in before anything else starts; so does a test.
struct Environment {
    /// The client edition word, one of the `CLIENT_` constants.
    QString edition;
    /// Where the local stores are kept.
    QString storeDirectory;
    /// Hands an address to the system browser. Only `AppHost::openAddress` calls it, having checked the address.
    std::function<bool(const QUrl&)> addressOpener;
};

Environment& environment();
