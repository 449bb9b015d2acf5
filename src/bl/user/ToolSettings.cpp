/*
 * Keeps the user's choices in a local store and in global settings. `setToolsSettings` loads the
 * store, or fills an empty one with defaults; each setter then changes the global and rewrites its
 * own key.
 */
#include "bl/user/ToolSettings.h"

#include "common/LocalStore.h"
#include "common/OrderVocabulary.h"
#include "common/Settings.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr auto equityKey = "EqtProdType"_L1;
constexpr auto derivativeKey = "DerProdType"_L1;
constexpr auto adminPopupKey = "AdminMsgPopup"_L1;

// The first three keys are read back in `setToolsSettings`; the others are just stored here.
QJsonObject defaults()
{
    return {{equityKey, C_S_PRODUCTTYPE_MARGIN_TEXT},
            {derivativeKey, C_S_PRODUCTTYPE_CARRYFORWARD_TEXT},
            {adminPopupKey, ToolSettings::off},
            {u"MktFilter"_s, u"All"_s},
            {u"OrdBookFilter"_s, u"All"_s},
            {u"BroadcastStopTime"_s, u"3"_s},
            {u"AutoRefreshTime"_s, u"AutoRefreshOFF"_s}};
}

// Reads the whole store first, so that the other choices survive the write. `setToolsSettings`
// must have run before: a store with this one key is no longer empty and would not receive the
// defaults.
void keep(QLatin1StringView key, const QString& value)
{
    QJsonObject store = LocalStore::read(TOOLS_SETTING_RMS);
    store[key] = value;
    LocalStore::write(TOOLS_SETTING_RMS, store);
}

} // namespace

namespace ToolSettings {

void setToolsSettings()
{
    QJsonObject store = LocalStore::read(TOOLS_SETTING_RMS);
    if (store.isEmpty()) {
        store = defaults();
        LocalStore::write(TOOLS_SETTING_RMS, store);
    } else {
        // Anything but `on`, a missing entry included, counts as `off`.
        DISABLE_ADMIN_MSG_POPUP = store.value(adminPopupKey).toString() == on ? on : off;
    }
    C_S_DEFAULT_EQUITY_PRODUCT_TYPE = store.value(equityKey).toString();
    C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE = store.value(derivativeKey).toString();
}

void setEquityProductType(const QString& productType)
{
    C_S_DEFAULT_EQUITY_PRODUCT_TYPE = productType;
    keep(equityKey, productType);
}

void setDerivativeProductType(const QString& productType)
{
    C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE = productType;
    keep(derivativeKey, productType);
}

void setAdminMsgPopup(const QString& choice)
{
    DISABLE_ADMIN_MSG_POPUP = choice;
    keep(adminPopupKey, choice);
}

} // namespace ToolSettings
