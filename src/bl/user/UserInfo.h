#pragma once

#include <QString>

/// The server settings of the login answer, in the order of their row. The connection strings, the queue paths and
/// the MIS password mean nothing to the terminal: it echoes them to the server, and never logs or shows them.
struct UserInfo {
    /// Quotes come over a broadcast connection of their own.
    bool bMultiOC = false;
    QString sOCProfileDBConString;     ///< Echoed in tag -100.
    QString sOCTransactionDBConString; ///< Echoed in tag -101.
    QString sVMConString;              ///< The manager's; echoed in tag -104.
    QString sVFConString;              ///< The feed's; echoed in tag -105.
    QString sVeskConfigConString;
    QString sVMIP;
    QString sPGVMIP;
    QString sOCInteractiveIPAddress;
    QString sOCBroadcastIPAddress;
    int iOCInteractivePort = 0;
    int iOCBroadcastPort = 0;
    QString sOCMsmqpath; ///< Echoed in tag -102.
    QString sGraphMsmqpath;
    QString sRMSMsmqpath; ///< Echoed in tag -103.
    QString sPGMsmqpath;
    QString sVeskMsmqpath;
    QString sOCIntAddrFormat;
    QString sOCBcastAddrFormat;
    QString sOCPolicyIPAddress;
    QString sOCPolicyPort;
    /// The broadcast login carries the MIS password and the client kind.
    bool bSBS = false;
    QString sSBS_MISPassword;

    /// The address that this login went to.
    QString sWebServer;
};
