#pragma once

#include "common/Editions.h"
#include "common/Environment.h"
#include "css/Customization.h"
#include "skins/Skin.h"

#include <array>

/// One edition for each of the three themes.
inline constexpr std::array themedEditions{Constants::CLIENT_ULMAR, Constants::CLIENT_BRASK, Constants::CLIENT_BRASKI};

/// Keeps an edition, its theme and its skin in force while it lives. Declare it before the widgets.
class Themed {
public:
    explicit Themed(const QString& edition = Constants::CLIENT_ULMAR) { use(edition); }
    ~Themed() { use(m_previous); }
    Q_DISABLE_COPY_MOVE(Themed)

private:
    static void use(const QString& edition)
    {
        environment().edition = edition;
        Customization::setCustomizationConstants();
        applySkin();
    }

    QString m_previous = environment().edition;
};
