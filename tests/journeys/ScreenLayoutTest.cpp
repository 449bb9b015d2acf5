#include "support/ui/Screenshots.h"
#include "support/ui/Terminal.h"

using namespace Qt::StringLiterals;

namespace {

using ScreenLayout = Terminal;

TEST_F(ScreenLayout, EveryPanelCanBeReachedInBothOrientations)
{
    logIn(Mode::Streaming, u"GULF"_s);
    for (const QString& shape : {u"wide"_s, u"tall"_s}) {
        for (int holder = 0; holder <= static_cast<int>(Holder::OptionCalculator); ++holder) {
            const HostedPanel* panel = reveal(static_cast<Holder>(holder));
            ASSERT_TRUE(panel && panel->isVisible()) << holder;
            EXPECT_TRUE(zuno->rect().contains(QRect(panel->mapTo(zuno, QPoint()), panel->size()))) << holder;
            finishAnimations();
            snapshot(*zuno, u"panel-%1-%2"_s.arg(shape).arg(holder));
        }
        turnToPortrait();
    }
}

} // namespace
