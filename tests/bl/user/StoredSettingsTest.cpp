#include "bl/user/StoredSettings.h"
#include "common/LocalStore.h"
#include "common/Settings.h"
#include "support/FreshEnvironment.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Constants;

namespace {

QJsonObject saved()
{
    EXPECT_TRUE(StoredSettings::save());
    return LocalStore::read(BROKER_SETTING_RMS);
}

/// Every key of a save, each with a value that is its own and not the default.
QJsonObject unusualStore()
{
    QJsonObject store = saved();
    int number = 1000;
    for (const QString& key : store.keys()) {
        if (const QJsonValue value = store.value(key); value.isDouble())
            store[key] = ++number;
        else
            store[key] = value == "ON" ? "OFF" : value == "OFF" ? "ON" : key;
    }
    return store;
}

TEST(StoredSettings, WhatIsSavedComesBackButForTwoEntries)
{
    const FreshEnvironment fresh(CLIENT_VEXTOR);
    QJsonObject store = unusualStore();
    EXPECT_EQ(store.size(), 68);
    LocalStore::write(BROKER_SETTING_RMS, store);

    EXPECT_TRUE(StoredSettings::applyAtStartUp());
    EXPECT_EQ(C_S_CIPHER_GENERATE_CIPHER_CAPTION.value(), "aCipherGenereateCaption");
    store["sCertificateURL"] = "";
    store["aNewsAllowedM"] = "OFF";
    EXPECT_EQ(saved(), store);
}

TEST(StoredSettings, ABuiltInEditionRestoresOnlyItsThreeTexts)
{
    const FreshEnvironment fresh(CLIENT_ULMAR);
    EXPECT_TRUE(StoredSettings::applyAtStartUp());
    QJsonObject expected = saved();
    for (const QString key : {"aProductName", "aVendorName", "aAbout"})
        expected[key] = key;

    LocalStore::write(BROKER_SETTING_RMS, unusualStore());
    resetAllSettings();
    EXPECT_TRUE(StoredSettings::applyAtStartUp());
    EXPECT_EQ(StoredSettings::brokerCode(), "sBrokerCode");
    EXPECT_EQ(saved(), expected);
}

TEST(StoredSettings, AbsentAndUnreadableEntriesFollowTheirRules)
{
    const FreshEnvironment fresh(CLIENT_CV);
    LocalStore::write(BROKER_SETTING_RMS, {{"sNoOfProfiles", "many"},
                                           {"sNoOfScrips", 2.5},
                                           {"sLiteMode", 7},
                                           {"sStreamMode", ""},
                                           {"session_expire", ""},
                                           {"sCompressionEnabled", "off"}});
    C_S_SSO1_TITLE = "Back office";
    TERMS_AND_CONDITION_CHECK = true;
    EXPECT_TRUE(StoredSettings::applyAtStartUp());

    EXPECT_EQ(VAL_MAX_NO_OF_PROFILES, 10);
    EXPECT_EQ(VAL_MAX_NO_OF_SCRIPS_PER_PROFILES, 20);
    EXPECT_EQ(C_S_LITE_MODE_CAPTION.value(), "Lite");
    EXPECT_EQ(C_S_STREAM_MODE_CAPTION.value(), "");
    EXPECT_EQ(MsgSessionExpired, "Your Session Expired");
    EXPECT_EQ(C_S_SSO1_TITLE, "");
    EXPECT_TRUE(bCompression && C_V_FORCE_LOGIN_ALLOWED && C_V_NEWS_ALLOWED_VEVAZU);
    EXPECT_FALSE(TERMS_AND_CONDITION_CHECK.value());
}

TEST(StoredSettings, AnUnbrandedEditionStartsFromItsAddressAlone)
{
    const FreshEnvironment fresh(CLIENT_CV);
    EXPECT_TRUE(StoredSettings::isEmpty());
    EXPECT_TRUE(StoredSettings::applyAtStartUp());
    EXPECT_EQ(C_S_BROKER_CODE, "10120");
    EXPECT_FALSE(C_V_NEWS_ALLOWED_VEVAZU);
}

} // namespace
