#pragma once

#include "common/Callback.h"
#include "ui/components/PopUpPanel.h"

class SpinnerList;

/// Picks a time of day on three wheels.
class TimeSelector : public PopUpPanel {
    Q_OBJECT

public:
    TimeSelector();

    /// OK hands `callback` six digits, such as "093000". A text that is not in its list selects "00".
    void setTime(Callback<const QString&> callback, const QString& hours = {}, const QString& minutes = {},
                 const QString& seconds = {});

private:
    void btnOk_clickHandler();

    SpinnerList* spinnerHours;
    SpinnerList* spinnerMin;
    SpinnerList* spinnerSec;
    Callback<const QString&> m_callback;
};
