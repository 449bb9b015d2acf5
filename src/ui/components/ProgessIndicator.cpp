/*
 * Shows a busy ring beside a wrapped message and closes itself when `Busy_Timeout` milliseconds
 * pass after `setMessage`; until that is called, no time-out runs.
 */
#include "ui/components/ProgessIndicator.h"

#include "common/ScreenValues.h"
#include "skins/Skin.h"
#include "ui/components/BusyIndicator.h"
#include "ui/components/Label.h"

#include <QScreen>

using namespace Qt::StringLiterals;

ProgessIndicator::ProgessIndicator()
    : txtaMessage(new Label({}, u"fs14"_s))
{
    setPreferredSize({340, 0});
    txtaMessage->setObjectName("txtaMessage");
    txtaMessage->setWordWrap(true);
    const qreal dpi = screen()->physicalDotsPerInch();
    // The ring grows with the screen's density: 160 dpi gives 40, 300 gives 60 and 400 gives 80.
    auto* busyIndicator = new BusyIndicator(dpi <= 260 ? 40 : dpi <= 320 ? 60 : 80);

    auto* row = new QHBoxLayout;
    row->setSpacing(Metrics::margin);
    row->addWidget(busyIndicator);
    row->addWidget(txtaMessage, 1);
    body()->addLayout(row);
}

void ProgessIndicator::setMessage(const QString& text)
{
    txtaMessage->setText(text);
    reposition();
    refreshTimer.once(std::chrono::milliseconds(Constants::Busy_Timeout), [this] { closePopUp(); });
}
