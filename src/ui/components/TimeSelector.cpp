#include "ui/components/TimeSelector.h"

#include "common/Numbers.h"
#include "common/TimeLists.h"
#include "css/Theme.h"
#include "ui/components/Label.h"
#include "ui/components/SpinnerList.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

SpinnerList* addSpinner(QHBoxLayout* row, const char* name, const QString& caption, const PickList& items)
{
    auto* heading = new Label(caption, u"fs12 txtCenter"_s);
    heading->setColor(themeColors().mutedText);
    auto* spinner = new SpinnerList(items);
    spinner->setObjectName(name);
    spinner->setAccessibleName(caption);

    auto* column = new QVBoxLayout;
    row->addLayout(column, 1);
    column->addWidget(heading);
    column->addWidget(spinner);
    return spinner;
}

} // namespace

TimeSelector::TimeSelector()
    : PopUpPanel(u"Select Time"_s)
{
    setPreferredSize({320, 0});
    auto* row = new QHBoxLayout;
    body()->addLayout(row);
    spinnerHours = addSpinner(row, "spinnerHours", u"Hours"_s, aHours);
    spinnerMin = addSpinner(row, "spinnerMin", u"Minutes"_s, aMinSec);
    spinnerSec = addSpinner(row, "spinnerSec", u"Seconds"_s, aMinSec);
    setInitialFocus(spinnerHours);

    connect(addOkButton(), &Button::clicked, this, &TimeSelector::btnOk_clickHandler);
    Button* btnCancel = addButton(u"Cancel"_s);
    btnCancel->setObjectName("btnCancel");
    setBackButton(btnCancel);
    connect(btnCancel, &Button::clicked, this, &TimeSelector::closePopUp);
}

void TimeSelector::setTime(Callback<const QString&> callback, const QString& hours, const QString& minutes,
                           const QString& seconds)
{
    spinnerHours->setSelectedIndex(Utilities::toInt(hours));
    spinnerMin->setSelectedIndex(Utilities::toInt(minutes));
    spinnerSec->setSelectedIndex(Utilities::toInt(seconds));
    m_callback = std::move(callback);
}

void TimeSelector::btnOk_clickHandler()
{
    if (!isOpen())
        return;
    m_callback(spinnerHours->selectedItem().data + spinnerMin->selectedItem().data + spinnerSec->selectedItem().data);
    closePopUp();
}
