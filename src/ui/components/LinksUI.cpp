/*
 * Builds a pop-up with a column of underlined buttons, one for each link, in a scroll pane, and an
 * OK button that closes it. A click hands the link's address to the opener's callback and does not
 * itself close the pop-up. Without links the pane is left out.
 */
#include "ui/components/LinksUI.h"

#include "css/Customization.h"
#include "skins/Skin.h"
#include "ui/ASRendererClasses/StyleClient.h"
#include "ui/components/Backgrounds.h"
#include "ui/components/ScrollPane.h"

#include <QPainter>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

/// Looks like a label; being a button, it can also be reached by keyboard.
class LinkLabel : public Button {
public:
    explicit LinkLabel(const QString& text)
        : Button(text)
    {
        // The width of the text is ignored, so a long link does not force the column wider.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        if (hasFocus() || underMouse())
            painter.fillRect(rect(), mixed(SolidColor_BGRECTLinks, SolidColor_Links, 0.12F));
        // A copy, so that italics and underline do not leak into the theme's shared style.
        TextStyle style = textStyle(u"fs14"_s);
        style.font.setItalic(true);
        style.font.setUnderline(true);
        StyleClient::drawText(painter, rect().adjusted(Metrics::gap, 0, -Metrics::gap, 0), caption(), style,
                              SolidColor_Links);
    }
};

} // namespace

LinksUI::LinksUI(const QList<Link>& aLinks, const Callback<const QString&>& navigateToLink)
    : PopUpPanel(u"Links"_s)
{
    setPreferredSize({420, 0});
    if (!aLinks.isEmpty()) {
        auto* vGrpLinks = new BackgroundRectLinks;
        auto* column = new QVBoxLayout(vGrpLinks);
        column->setSpacing(Metrics::gap / 2);
        for (const Link& link : aLinks) {
            auto* label = new LinkLabel(link.text);
            // The address is copied into the slot, as the caller's list may be gone by the time of
            // the click.
            connect(label, &Button::clicked, this, [navigateToLink, address = link.URL] { navigateToLink(address); });
            column->addWidget(label);
        }
        // Takes the spare height, so that a few links stay together at the top.
        column->addStretch();
        body()->addWidget(new ScrollPane(vGrpLinks));
    }
    connect(addOkButton(), &Button::clicked, this, &LinksUI::closePopUp);
}
