/*
 * Builds one hosted panel for each entry of a fixed table and stacks them, with a tab bar laid
 * over their headers. Tabs and panels are added in the same pass, so a tab's index is also its
 * panel's index in the stack. Choosing a tab brings its panel forward and then tells that panel.
 */
#include "ui/trading/marketwatch/MessagesArea.h"

#include "css/Theme.h"
#include "skins/Skin.h"
#include "ui/trading/marketwatch/HostedPanels.h"

#include <QGridLayout>
#include <QStackedWidget>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace {

struct Tab {
    Holder holder;
    QLatin1StringView label;
};

constexpr std::array MessagesMenu{
    Tab{Holder::OrderMessages, "Order"_L1},
    Tab{Holder::BrokerMessages, "Broker"_L1},
    Tab{Holder::ExchangeMessages, "Exchange"_L1},
    Tab{Holder::News, "News"_L1},
};
// Taken off the tab's height, since a style sheet's height leaves out the border: a header 36 high
// gives tabs of 34.
constexpr int underline = 2;
// A position in MessagesMenu. It holds with or without news, because the only entry that can be
// left out comes last.
constexpr int brokerTab = 1;

/// The skin's tab colours are meant for a list's ground, and some themes' headers are much darker.
void dressForHeader(QTabBar* bar, const HeaderLabelBG* header)
{
    const QColor ink = inkColor(header);
    bar->setStyleSheet(
        u"QTabBar::tab { padding: 0 12px; height: %1px; color: %2; }"
        "QTabBar::tab:hover { color: %3; }"
        "QTabBar::tab:selected { color: %3; border-bottom-color: %3; }"_s.arg(header->height() - underline)
            .arg(sheetColor(mixed(ink, header->look().fill, 0.3F)), sheetColor(ink)));
}

} // namespace

MessagesArea::MessagesArea(HostedPanels& panels, bool newsAllowed)
{
    auto* stack = new QStackedWidget;
    auto* btnBarMessages = new QTabBar;
    btnBarMessages->setObjectName("btnBarMessages");
    for (const Tab& tab : MessagesMenu) {
        if (tab.holder == Holder::News && !newsAllowed)
            continue;
        HostedPanel* panel = panels.create(tab.holder);
        // The title would lie under the tabs, which take the left end of the header.
        panel->setTitle({});
        stack->addWidget(panel);
        btnBarMessages->addTab(tab.label);
    }
    stack->setCurrentIndex(brokerTab);
    btnBarMessages->setCurrentIndex(brokerTab);
    const auto btnMessages_clickHandler = [stack](int index) {
        stack->setCurrentIndex(index);
        static_cast<HostedPanel*>(stack->currentWidget())->tabChosen();
    };
    // Connected only after the first tab is set, so tabChosen is not called during construction.
    connect(btnBarMessages, &QTabBar::currentChanged, stack, btnMessages_clickHandler);

    dressForHeader(btnBarMessages, stack->findChild<HeaderLabelBG*>());

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(stack, 0, 0);
    // The same cell as the stack, and added after it, so the bar lies on top.
    grid->addWidget(btnBarMessages, 0, 0, Qt::AlignLeft | Qt::AlignTop);
}
