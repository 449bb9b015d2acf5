#pragma once

#include "common/Editions.h"
#include "common/Environment.h"
#include "common/Settings.h"

#include <QTemporaryDir>

/// While it lives: the given edition, empty local stores, and every setting at its default. Leaves no trace.
class FreshEnvironment {
public:
    explicit FreshEnvironment(const QString& edition = Constants::CLIENT_ULMAR)
    {
        environment() = {.edition = edition, .storeDirectory = m_directory.path()};
        Constants::resetAllSettings();
    }

    ~FreshEnvironment()
    {
        environment() = m_previous;
        Constants::resetAllSettings();
    }

private:
    QTemporaryDir m_directory;
    Environment m_previous = environment();
};
