/*
 * Stacks three pages, of which one is visible, above a failure line that can accompany any of
 * them. Every page change goes through `showPage`, which also hides the failure line, so
 * `setFailed(true)` must come after the page is chosen.
 */
#include "ui/components/ReportBody.h"

#include "css/Customization.h"
#include "css/Theme.h"
#include "skins/Skin.h"
#include "ui/components/BusyIndicator.h"
#include "ui/components/Label.h"

#include <QBoxLayout>
#include <QStackedLayout>

using namespace Qt::StringLiterals;

namespace {

// The values are used as indexes into `m_pages`, so their order must match that of the `addWidget`
// calls in the constructor.
enum Page { Content, Busy, Message };

} // namespace

ReportBody::ReportBody(QWidget* content, QWidget* parent)
    : QWidget(parent)
    , m_pages(new QStackedLayout)
    , lblNoData(new Label({}, Constants::StyleNoData + " txtCenter"_L1))
    , lblFailed(new Label(failureText, u"fs12 txtbd txtCenter pA"_s))
{
    lblNoData->setObjectName("lblNoData");
    lblNoData->setWordWrap(true);
    lblFailed->setObjectName("lblFailed");
    lblFailed->setColor(themeColors().error);

    auto* busy = new QWidget;
    busy->setObjectName("busy");
    (new QVBoxLayout(busy))->addWidget(new BusyIndicator(Metrics::controlHeight), 0, Qt::AlignCenter);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addLayout(m_pages, 1);
    column->addWidget(lblFailed);
    m_pages->addWidget(content);
    m_pages->addWidget(busy);
    m_pages->addWidget(lblNoData);
    // Besides choosing the page, this hides the failure line, which would otherwise appear
    // together with its parent.
    showContent();
}

void ReportBody::showContent()
{
    showPage(Content);
}

void ReportBody::showBusy()
{
    showPage(Busy);
}

void ReportBody::showMessage(const QString& text)
{
    lblNoData->setText(text);
    showPage(Message);
}

void ReportBody::setFailed(bool failed)
{
    lblFailed->setVisible(failed);
}

void ReportBody::showPage(int page)
{
    m_pages->setCurrentIndex(page);
    setFailed(false);
}
