/*
 * Builds the tabbed footer of the login screen: a row of checkable labels above a stack of panels
 * on one shared background. Each label is paired with its panel in addPanel(), so a click both
 * checks the label and brings the panel to the front. The two panels with broker facts are also
 * told to load on each click, while the About panel is there from the start.
 */
#include "ui/login/LoginFooter.h"

#include "css/Customization.h"
#include "css/TextStyle.h"
#include "css/Theme.h"
#include "skins/Skin.h"
#include "ui/components/AboutG.h"
#include "ui/components/Backgrounds.h"
#include "ui/components/Button.h"
#include "ui/components/ScrollPane.h"
#include "ui/login/ExchangeTimingsG.h"
#include "ui/login/MembershipDetailsLoginG.h"

#include <QBoxLayout>
#include <QPainter>
#include <QStackedLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int footerWidth = 720;
constexpr int panelHeight = 208;
constexpr int panelPadding = 12;
constexpr int radius = 10;

/// A tab that, when chosen, is of one piece with the panel under it.
class FooterLabel : public Button {
public:
    explicit FooterLabel(const QString& caption)
        : Button(caption)
    {
        setCheckable(true);
        // Auto-exclusive buttons under one parent uncheck each other, and a click cannot uncheck
        // the chosen one, so one tab stays chosen.
        setAutoExclusive(true);
        // A mouse click does not give the label focus, so the underline drawn in paintEvent() does
        // not appear on clicking.
        setFocusPolicy(Qt::TabFocus);
    }

    QSize sizeHint() const override
    {
        return {QFontMetrics(look().font).horizontalAdvance(caption()) + 2 * Metrics::margin, Metrics::controlHeight};
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QColor fill = themeColors().raised;
        // The chosen tab is painted in the same raised colour as the panel's ground, which makes
        // the two look joined; the others get a faint fill instead.
        if (!isChecked()) {
            fill = themeColors().onFill;
            fill.setAlphaF(0.4F);
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        // The shape reaches one corner radius below the widget, where it is clipped. Only the top
        // corners look round, and the bottom edge meets the panel straight.
        painter.drawRoundedRect(rect().adjusted(0, 0, 0, Metrics::radius), Metrics::radius, Metrics::radius);

        QFont font = look().font;
        font.setUnderline(hasFocus());
        painter.setFont(font);
        painter.setPen(look().color);
        painter.drawText(rect(), Qt::AlignCenter, caption());
    }

private:
    const TextStyle& look() const
    {
        return textStyle(u"fs13 txtbd "_s + (isChecked() ? StyleLightHeaderLogin : u"darkHeaderLabel"_s));
    }
};

} // namespace

LoginFooter::LoginFooter(Session& session, QWidget* parent)
    : QWidget(parent)
    , grpAbout(new AboutG)
    , m_labels(new QHBoxLayout)
    , m_panels(new QStackedLayout)
{
    auto* ground = new Background({.fill = themeColors().raised, .radius = radius});
    ground->setFixedHeight(panelHeight);
    auto* padded = new QVBoxLayout(ground);
    padded->setContentsMargins(panelPadding, panelPadding, panelPadding, panelPadding);
    padded->addLayout(m_panels);

    setMaximumWidth(footerWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    // Without spacing the labels touch the panel, as the joined look of the chosen tab requires.
    column->setSpacing(0);
    column->addLayout(m_labels);
    column->addWidget(ground);
    m_labels->setContentsMargins(panelPadding, 0, panelPadding, 0);
    m_labels->setSpacing(Metrics::gap / 2);

    auto* grpMemberDetails = new MembershipDetailsLoginG(session);
    auto* grpExchTimings = new ExchangeTimingsG(session);
    // A stacked layout shows the first widget it is given, so the label checked here has to be the
    // one added first.
    addPanel(u"About"_s, "lblAbout", new ScrollPane(grpAbout))->setChecked(true);
    // Slots run in the order they were connected, so addPanel() has already brought the panel to
    // the front when load() is called.
    connect(addPanel(u"Membership Info"_s, "lblMembership", grpMemberDetails), &Button::clicked, grpMemberDetails,
            &BrokerFactsPanel::load);
    connect(addPanel(u"Exchange Timings"_s, "lblExTimings", grpExchTimings), &Button::clicked, grpExchTimings,
            &BrokerFactsPanel::load);
    m_labels->addStretch();
}

Button* LoginFooter::addPanel(const QString& caption, const char* labelName, QWidget* panel)
{
    auto* label = new FooterLabel(caption);
    label->setObjectName(labelName);
    m_labels->addWidget(label);
    m_panels->addWidget(panel);
    connect(label, &Button::clicked, this, [this, panel] { m_panels->setCurrentWidget(panel); });
    return label;
}
