#pragma once

#include "common/bus/DataManager.h"

#include <QStringList>

#include <functional>

/// Notes the bus's messages of the given codes.
struct BusRecorder final : ResponseListener {
    QStringList messages;
    /// Runs after each message is noted.
    std::function<void(const QString&)> onMessage;

    BusRecorder(std::initializer_list<int> codes)
    {
        for (const int code : codes)
            DataManager::subscribe(this, code);
    }

    void processMessage(const QString& message) override
    {
        messages << message;
        if (onMessage)
            onMessage(message);
    }
};
