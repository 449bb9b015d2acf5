#pragma once

#include <QString>

#include <optional>

/// What a broker supplies beside the program: the keys its servers use, and where they are.
struct Deployment {
    // Empty keeps the built-in value.
    QString settingsUrl;
    QString brokerCode;
    QString webServerUrl;
    QString probeUrl;

    QString webKey;
    QString webIv;
    QString socketKey;
    QString reservedPassword;
};

struct DeploymentResult {
    std::optional<Deployment> deployment;
    /// Why there is none. Names the file and the entry, and never quotes the file's contents.
    QString error;
};

/// zuno/zuno.conf in the user's configuration directory, or else in the system's.
QString defaultDeploymentPath();

/// Reads a file of `name = value` lines; config/standin.conf shows them all.
DeploymentResult readDeployment(const QString& path);

/// Fills the secrets, the probe address and the running edition's overrides.
void applyDeployment(const Deployment& deployment);
