/*
 * Opens each pop-up in a table on a fresh Stage, in each themed edition, and fails when a visible
 * label is too small for its text. The test loops over the editions and, within them, over the
 * table, so a new row is checked in all themes with no other change. Each round opens the pop-up,
 * lets the layout settle, measures the labels and takes a picture. The row's name and the edition
 * form the picture's title, so names should stay distinct.
 */
#include "support/Eventually.h"
#include "support/ui/Screenshots.h"
#include "support/ui/Stage.h"
#include "ui/components/AboutPopUpG.h"
#include "ui/components/Alerts.h"
#include "ui/components/CallDown.h"
#include "ui/components/Confirmations.h"
#include "ui/components/Label.h"
#include "ui/components/LinksUI.h"
#include "ui/components/ProgessIndicator.h"
#include "ui/components/TimeSelector.h"

using namespace Constants;

namespace {

void openDropDown(Stage& stage)
{
    // This pop-up is not opened on the layer directly: the box is placed in the window and the tap
    // has to bring up its list, which the test then finds as the top pop-up.
    auto* box = stage.place(new CallDown, {200, 60, 160, 32});
    box->setDataProvider({{"1", "LIMIT"}, {"2", "MARKET"}, {"3", "SL LIMIT"}, {"4", "SL MARKET"}});
    tap(box);
}

const std::pair<const char*, void (*)(Stage&)> exhibits[]{
    {"message",
     [](Stage& stage) {
         stage.layer.open(new Alerts)->setMessage("Price should be a multiple of the tick size 0.05", ALERTYPE_ERROR);
     }},
    {"headline",
     [](Stage& stage) {
         stage.layer.open(new AlertsScrollable)
             ->setMessage(QString("The board meets on Friday to consider a dividend. ").repeated(30), ALERTYPE_INFO);
     }},
    {"confirmation",
     [](Stage& stage) { stage.layer.open(new ConfirmationAlerts)->setMessage("Do you want to logout?"); }},
    {"order",
     [](Stage& stage) {
         stage.layer.open(new ConfirmationOrder)
             ->setMessage({"BUY", "ALPHA INDUSTRIES LIMITED", "100", "123.45", "12345.00", "LIMIT", "DAY", "--"}, {},
                          {});
     }},
    {"time", [](Stage& stage) { stage.layer.open(new TimeSelector)->setTime({}, "09", "30", "00"); }},
    {"busy", [](Stage& stage) { stage.layer.open(new ProgessIndicator)->setMessage("Checking for network"); }},
    {"about",
     [](Stage& stage) {
         stage.layer.open(new AboutPopUpG(AboutUser{true, "C1001", "A. Client", "HO"}));
     }},
    {"links",
     [](Stage& stage) {
         stage.layer.open(new LinksUI({{"Research", "a"}, {"Holiday Calendar", "b"}, {"Contact Us", "c"}}, {}));
     }},
    {"drop-down", openDropDown},
};

TEST(PopUpGallery, NoTextIsCutOffInAnyTheme)
{
    for (const QLatin1StringView edition : themedEditions) {
        for (const auto& [name, open] : exhibits) {
            const QString title = QString("pop-up-%1-%2").arg(name, edition);
            SCOPED_TRACE(title.toStdString());
            Stage stage(edition);
            resizeWindow(stage.window, {600, 440});
            open(stage);
            settle();
            // An assertion rather than an expectation, because the next line dereferences the top
            // pop-up.
            ASSERT_TRUE(stage.layer.top());
            for (const Label* label : stage.layer.top()->findChildren<Label*>()) {
                // A wrapping label may have any width but needs the height its text takes at that
                // width; a label on one line needs the full width of its size hint.
                const bool fits = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                                    : label->width() >= label->sizeHint().width();
                EXPECT_TRUE(fits || !label->isVisible()) << label->text().toStdString();
            }
            snapshot(stage.window, title);
        }
    }
}

} // namespace
