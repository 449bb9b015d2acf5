#pragma once

#include "common/Callback.h"
#include "support/Eventually.h"

#include <QStringList>

/// A pair of callbacks for web requests, and what reached them.
struct WebOutcome final : QObject {
    QStringList answers;
    int failures = 0;

    const SuccessCallback onSuccess{this, [this](const QString& answer) { answers << answer; }};
    const FailureCallback onFailure{this, [this] { ++failures; }};

    /// Waits until the callbacks have been called `count` times in all.
    [[nodiscard]] bool arrives(int count = 1) const
    {
        return eventually([&] { return answers.size() + failures >= count; });
    }
};
