#pragma once

#include <QString>

#include <any>
#include <type_traits>

/// What one part of the application tells the others through an `EventTarget`:
///
///     CustomEvent{.type = CustomEvent::NEW_ORDER, .oData = scrip, .oSource = side}
struct CustomEvent {
    static constexpr QLatin1StringView PROFILE_DELETE{"1"};
    static constexpr QLatin1StringView PROFILE_BUSY_START{"2"};
    static constexpr QLatin1StringView PROFILE_BUSY_STOP{"3"};
    static constexpr QLatin1StringView SCRIP_DELETE{"4"};
    static constexpr QLatin1StringView SCRIP_ADD{"5"};
    static constexpr QLatin1StringView SCRIP_SELECT{"6"};
    static constexpr QLatin1StringView NEW_PROFILE_FAIL{"7"};
    static constexpr QLatin1StringView UPDATE_PROFILE{"8"};
    static constexpr QLatin1StringView BEST_FIVE_START{"9"};
    static constexpr QLatin1StringView BEST_FIVE_STOP{"10"};
    static constexpr QLatin1StringView NEW_ORDER{"12"};
    static constexpr QLatin1StringView MODIFY_ORDER{"13"};
    static constexpr QLatin1StringView CANCEL_ORDER{"14"};
    static constexpr QLatin1StringView ORDERBOOK_REFRESH{"15"};
    static constexpr QLatin1StringView TRADEBOOK_REFRESH{"16"};
    static constexpr QLatin1StringView MARKETWATCH_UPDATE{"17"};
    static constexpr QLatin1StringView SECONDLEVELAUTH_LOGIN{"18"};
    static constexpr QLatin1StringView SECONDLEVELAUTH_CHANGE_PWD{"19"};
    static constexpr QLatin1StringView SECONDLEVELAUTH_ORDREQ{"20"};
    static constexpr QLatin1StringView SECONDLEVELAUTH_CANCEL_ORDREQ{"21"};
    static constexpr QLatin1StringView CHANGE_SCRIP_ORDERENTRY{"22"};
    static constexpr QLatin1StringView DELETE_SCRIP_MW{"23"};
    static constexpr QLatin1StringView REFRESH{"24"};
    static constexpr QLatin1StringView NEW_PROFILE{"25"};
    static constexpr QLatin1StringView SET_DEFAULT_PROFILE{"26"};
    static constexpr QLatin1StringView DELETE_ALERT{"27"};
    static constexpr QLatin1StringView PENDING_ALERTS_DATA_CHANGED{"28"};
    static constexpr QLatin1StringView UPDATE_INDEX_BAR{"29"};
    static constexpr QLatin1StringView NETWORK_AVAILABLE{"32"};
    static constexpr QLatin1StringView NETWORK_NOT_AVAILABLE{"33"};
    static constexpr QLatin1StringView FOCUS_CHANGE{"34"};

    QLatin1StringView type;
    /// The main payload.
    std::any oData;
    /// What started the event: a side, or the pressed control.
    std::any oSource;
    /// A further value: a price or a quantity.
    std::any oAdditionalData;
    /// A record of further fields.
    std::any oObject;
    bool bubbles = true;
    bool cancellable = false;
    bool consumed = false;

    /// No later handler receives the event.
    void consume() { consumed = true; }
};

/// The codes of the events that business objects raise.
namespace CustomEventBL {
inline constexpr QLatin1StringView MARKET_STATUS_CHANGE{"BL1"};
/// After a reconnection, in which the server has forgotten every subscription.
inline constexpr QLatin1StringView SOCKETS_LOGGED_IN{"BL2"};
} // namespace CustomEventBL

/// What a payload slot holds; a default `T` when it is empty or holds something else. A text constant is a `QString`.
template <typename T>
T payload(const std::any& slot)
{
    if constexpr (std::is_same_v<T, QString>) {
        if (const auto* constant = std::any_cast<QLatin1StringView>(&slot))
            return *constant;
    }
    const T* value = std::any_cast<T>(&slot);
    return value ? *value : T{};
}
