#pragma once

#include "bl/trading/marketdata/IndexObject.h"
#include "bl/trading/watch/ProfileList.h"
#include "bl/user/UserInfo.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

/// One login attempt and, once it has succeeded, what the server has told of the user. A callback that has it as its
/// context does not outlive the login.
class User : public QObject {
public:
    User() = default;
    /// Takes the passwords as typed, and keeps them escaped for the wire.
    User(QString userId, const QString& password, const QString& newPassword, QString groupId, QString mobileNo,
         int loginMode, int applicationMode, bool termsAndConditionChecked);

    bool isStreaming() const;
    /// Whether news is on for this kind of device and the user has both vendors and categories.
    bool isNewAllowed() const;

    /// An empty text keeps the details held before.
    void setBrokerageDetails(const QString& details);
    /// Reads "segment=limit" items joined by "#". A text under two characters changes nothing.
    void setMarketProtection(QStringView row);
    /// In hundredths of a percent; 0 when the segment has no limit.
    int getMarketProtection(int mappedSegmentId) const;

    // What the user logged in with.
    QString sUserId;
    QString sPassword;
    QString sNewPassword;
    /// The member id: as typed, until the login answer replaces it.
    QString sGroupId;
    QString sMobileNo;
    int iLoginMode = -1;
    /// The client kind of tag 400.
    int iApplicationMode = 0;
    bool bTermsAndConditionChecked = false;

    // How far the login has come.
    bool bSendLoginRequest = false;
    bool bLogonSuccess = false;
    int iAuthCode = 0;
    QString sAuthMsg;
    bool bIntractivePortConnect = false;
    bool bBroadcastPortConnect = false;

    // Who the server says the user is.
    QString sOCToken;
    /// The web server's own session id, for news requests.
    QString sIISSessionId;
    QString sUserCode;
    QString sUserName;
    QString sGroupCode;
    QString sDaysToExpire;
    QString sLastLoginDateTime;
    QString sNSEEQParticipantID;
    QString sNSEDERVParticipantID;
    QString sBSEPartType;
    QString sNSXDERVParticipantID;
    QString sDGCXDERVParticipantID;
    QString sBSECDXParticipantID;
    UserInfo oUserInfo;

    // Rights. A list is empty when the login answer had no such row.
    bool bStreamingAllow = false;
    bool bNSEFAOCOLAllowed = false;
    /// Mapped segment ids, in the server's order.
    QList<int> iExchangeAllowed;
    /// Mapped segment ids.
    QList<int> iLoginAllowed;
    /// The equity product types, then the derivative ones, each joined by "$".
    QStringList saProductAllowedForUser;
    /// One entry a segment: its id, ":", and the product types joined by "$".
    QStringList saCRPProductTypeAllowedForUser;
    QString sDefaultProductType;
    QStringList sNewsVendorId;
    QStringList sNewsCategories;

    // The second factor.
    bool b2FALoginEnabled = false;
    bool b2FATransEnabled = false;
    int iVendorID = 0;
    bool bIsCipherLnkEnabled = false;
    int iClipherValidity = 0;
    QString strCipherLoginMessage;

    // Watch lists and indices.
    ProfileList alProfileList;
    /// The instrument pairs that the last full touchline start asked for; `MWProcess` keeps it.
    QStringList ScripList;
    /// The indices of the index bar, in its order.
    QList<IndexObject> aIndexList;
    /// The broker's index list: entries joined by "#", their five fields by ",".
    QString bIndexListString;

    // Order entry.
    /// The server offers the banned-instrument check.
    bool bBannedScripSettings = true;
    /// The user wants its warning.
    bool bBannedScripUserStatus = false;
    QString sBrokerageDetails;
    QString strCOLToolTipMessage;
    QString strOrderDetailsMessage;

private:
    QHash<int, int> aMarketProtectionPercentage;
};
