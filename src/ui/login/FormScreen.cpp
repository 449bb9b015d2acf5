#include "ui/login/FormScreen.h"

#include "common/WireValues.h"
#include "css/Customization.h"
#include "css/Theme.h"
#include "skins/Pictures.h"
#include "skins/Skin.h"
#include "ui/components/ActionBar.h"
#include "ui/components/Backgrounds.h"
#include "ui/components/Button.h"
#include "ui/components/Label.h"
#include "ui/components/ScrollPane.h"
#include "ui/components/TextInput.h"
#include "ui/shell/ZunoCB.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QPainter>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int cardWidth = 480;
constexpr int cardPadding = 24;
constexpr int cardRadius = 10;
constexpr int rowGap = 10;
constexpr int rowHeight = 36;
constexpr int captionWidth = 96;

/// Centres a widget, which takes up to its maximum width.
QHBoxLayout* centred(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget, 1);
    row->addStretch();
    return row;
}

} // namespace

FormScreen::FormScreen(const QString& title)
    : m_page(new QVBoxLayout)
    , m_card(new QVBoxLayout)
    , m_fields(new QFormLayout)
{
    m_fields->setHorizontalSpacing(Metrics::margin);
    m_fields->setVerticalSpacing(rowGap);
    m_fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_card->setContentsMargins(cardPadding, cardPadding, cardPadding, Metrics::margin);
    m_card->setSpacing(rowGap);
    m_card->addLayout(m_fields);

    auto* ground =
        new Background({.fill = themeColors().raised, .outline = themeColors().border, .radius = cardRadius});
    ground->setMaximumWidth(cardWidth);
    ground->setLayout(m_card);

    auto* heading = new Label(title, Style_LoginTitle + u" txtCenter"_s);
    m_page->setContentsMargins(Metrics::margin, Metrics::gap, Metrics::margin, Metrics::margin);
    m_page->setSpacing(Metrics::gap);
    m_page->addStretch(2);
    m_page->addWidget(heading);
    m_page->addLayout(centred(ground));
    m_page->addStretch(3);

    auto* page = new QWidget;
    page->setLayout(m_page);
    auto* pane = new ScrollPane(page);
    pane->setFocusPolicy(Qt::NoFocus);
    auto* frame = new QVBoxLayout(content());
    frame->setContentsMargins({});
    frame->addWidget(pane);
}

void FormScreen::addRow(const QString& caption, QWidget* field)
{
    auto* label = new Label(caption, u"fs13"_s);
    label->setMinimumSize(std::max(captionWidth, label->sizeHint().width()), rowHeight);
    field->setAccessibleName(caption);
    m_fields->addRow(label, field);
}

TextInput* FormScreen::addInput(const QString& caption, const char* name)
{
    auto* input = new TextInput;
    input->setObjectName(name);
    input->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addRow(caption, input);
    return input;
}

void FormScreen::setRowVisible(QWidget* field, bool visible)
{
    m_fields->setRowVisible(field, visible);
}

void FormScreen::setFooter(QWidget* footer)
{
    m_page->setStretch(m_page->count() - 1, m_page->stretch(0));
    m_page->addLayout(centred(footer));
}

Button* FormScreen::newButton(const QString& caption, const char* name)
{
    auto* button = new Button(caption);
    button->setObjectName(name);
    button->setStyleSheet(u"min-height: %1px"_s.arg(rowHeight));
    return button;
}

Button* FormScreen::newDefaultButton(const QString& caption, const char* name)
{
    m_defaultButton = newButton(caption, name);
    m_defaultButton->setKind(Button::Kind::Primary);
    return m_defaultButton;
}

void FormScreen::addButtonRow(const QList<Button*>& buttons)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, Metrics::gap, 0, cardPadding - Metrics::margin);
    m_card->addLayout(row);
    for (Button* button : buttons)
        row->addWidget(button, button == buttons.first() ? 2 : 1);
}

IconButton* FormScreen::addBackControl()
{
    auto* control = actionBar()->addControl(new IconButton(u"back"_s, u"Go back"_s));
    control->setObjectName("btnBack");
    return control;
}

IconButton* FormScreen::addCloseControl()
{
    auto* control = actionBar()->addControl(new IconButton(u"close"_s, u"Close"_s));
    control->setObjectName("btnClose");
    if (oZuno->getDeviceOS() == DEVICE_OS_IOS)
        control->hide();
    connect(control, &IconButton::clicked, oZuno, &ZunoCB::closeApp);
    return control;
}

void FormScreen::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    paintBackdrop(painter, content()->geometry(), isLoginBGVisible ? Img_AppBG_Login : Img_AppBG);
}

void FormScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        BaseView::keyPressEvent(event);
    else if (m_defaultButton && !event->isAutoRepeat())
        m_defaultButton->click();
}
