/*
 * Builds the About panel as two titled sections, product over user, and fills them from the
 * application's settings and the session's user. The constructor picks the text styles, builds
 * both groups, hides the user's and hands over to `setAboutDetails`, which writes the lines that
 * depend on settings or login. That method can be called again later, since it only sets texts on
 * labels that already exist. Vendor and trademark lines are bound to their settings instead.
 */
#include "ui/components/AboutG.h"

#include "common/Settings.h"
#include "css/Customization.h"
#include "skins/Skin.h"
#include "ui/components/Backgrounds.h"
#include "ui/components/Label.h"

#include <QBoxLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

/// A header bar over a column for the group's lines.
QVBoxLayout* addSection(QWidget* group, const QString& title)
{
    // The header gets its parent when it is added to `column`, which is itself installed on
    // `group`; the group then owns everything made here.
    auto* header = new HeaderRect;
    header->setFixedHeight(Metrics::headerHeight - Metrics::gap / 2);
    auto* caption = new Label(title, u"fs12 txtbd fcW"_s);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(Metrics::gap, 0, Metrics::gap, 0);
    row->addWidget(caption);

    auto* lines = new QVBoxLayout;
    lines->setContentsMargins(Metrics::gap, 0, Metrics::gap, 0);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins({});
    column->setSpacing(Metrics::gap);
    column->addWidget(header);
    column->addLayout(lines);
    return lines;
}

Label* addLine(QVBoxLayout* lines, const QString& styleName, const char* name = "")
{
    auto* label = new Label({}, styleName);
    label->setObjectName(name);
    label->setWordWrap(true);
    lines->addWidget(label);
    return label;
}

} // namespace

AboutG::AboutG(const std::optional<AboutUser>& user, QWidget* parent)
    : QWidget(parent)
{
    // The builders below read these styles, so they must be set first. The mere presence of a user
    // selects the post-login set, even if `loggedIn` is false.
    StyleAbtG12 = user ? StyleAbt12PostLogin : StyleAbt12PreLogin;
    StyleAbtG14 = user ? StyleAbt14PostLogin : StyleAbt14PreLogin;
    StyleAbtG14Bld = user ? StyleAbt14BldPostLogin : StyleAbt14BldPreLogin;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(Metrics::margin);
    column->addWidget(buildProductGroup());
    column->addWidget(buildUserGroup());
    column->addStretch();
    // Must come before `setAboutDetails`, which shows the group for a logged-in user; hiding it
    // afterwards would undo that.
    m_userGroup->hide();
    setAboutDetails(user);
}

QWidget* AboutG::buildProductGroup()
{
    auto* group = new QWidget;
    QVBoxLayout* lines = addSection(group, u"Product"_s);
    lblProductName = addLine(lines, StyleAbtG14Bld, "lblProductName");
    lblProductName->setText(C_S_PRODUCT_NAME_VEVAZU_DISPLAY);
    lblProductVersion = addLine(lines, StyleAbtG12, "lblProductVersion");

    // A dark rule directly above a white one, with no spacing between them, reads as an engraved
    // groove.
    auto* groove = new QVBoxLayout;
    lines->addLayout(groove);
    groove->setSpacing(0);
    groove->addWidget(new blackLine1);
    groove->addWidget(new whiteLine1);

    Label* vendor = addLine(lines, StyleAbtG14);
    C_S_VENDOR_NAME.bind(vendor, [vendor](const QString& name) { vendor->setText(name); });
    Label* trademark = addLine(lines, StyleAbtG12, "lblAbout");
    // Bound to two settings, so it ignores the changed value and reads both; either value alone is
    // just half the line.
    const auto showTrademark = [trademark](const QString& /*changed*/) {
        trademark->setText(C_S_PRODUCT_NAME.value() + u' ' + C_S_ABOUT.value().trimmed());
    };
    C_S_PRODUCT_NAME.bind(trademark, showTrademark);
    C_S_ABOUT.bind(trademark, showTrademark);
    return group;
}

QWidget* AboutG::buildUserGroup()
{
    m_userGroup = new QWidget;
    m_userLines = addLine(addSection(m_userGroup, u"User"_s), StyleAbtG12, "lblUser");
    return m_userGroup;
}

void AboutG::setAboutDetails(const std::optional<AboutUser>& user)
{
    if (user && user->loggedIn) {
        // Empty fields take no line: ID "U1", no name and group "G7" give "User ID: U1" and
        // "Group: G7".
        QStringList lines{u"User ID: "_s + user->userId};
        if (!user->userName.isEmpty())
            lines << u"Name: "_s + user->userName;
        if (!user->groupId.isEmpty())
            lines << u"Group: "_s + user->groupId;
        m_userLines->setText(lines.join(u'\n'));
        m_userGroup->show();
    }
    // Versions "5.2" and "1043" give "5.2 (Build # 1043 )".
    lblProductVersion->setText(u"%1 (Build # %2 )"_s.arg(configurable_strManagerVersion, C_S_ZUNO_APP_VERSION.value()));
    if (CUST_MEM_PRODUCTNAME_EXISTS)
        lblProductName->setText(u"%1 (%2 )"_s.arg(C_S_PRODUCT_NAME_VEVAZU_DISPLAY.value(), CUST_MEM_PRODUCTNAME));
}
