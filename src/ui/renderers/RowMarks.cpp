/*
 * Turns the alert and news conditions of a quote row into picture names, and works out the news
 * condition that follows once the news has been read.
 */
#include "ui/renderers/RowMarks.h"

#include "common/ScreenValues.h"
#include "common/Settings.h"
#include "css/Customization.h"

using namespace Constants;

QString AlertButtonsG::pictureOf(int condition)
{
    // Comes before the switch, so that the disabled picture wins over whatever condition the row
    // holds.
    if (!C_V_ALERTS_ALLOWED)
        return Img_alertDisable;
    switch (condition) {
    case C_S_ALERT_NULL:
        return Img_alertNull;
    case C_S_ALERT_SET:
        return Img_alertSet;
    case C_S_ALERT_TRIGGERED:
        return Img_alertTriggered;
    default:
        return {};
    }
}

QString NewsButtonsG::pictureOf(const QString& condition)
{
    if (condition == C_S_NEWS_COLOR_WHITE)
        return Img_newsWhite;
    if (condition == C_S_NEWS_COLOR_GREEN)
        return Img_newsGreen;
    if (condition == C_S_NEWS_COLOR_RED)
        return Img_newsRed;
    if (condition == C_S_NEWS_COLOR_BLUE)
        return Img_newsBlue;
    return Img_newsNull;
}

QString NewsButtonsG::afterReading(const QString& condition)
{
    // The default word and words without a picture of their own stay as they are; a second call
    // changes nothing more.
    const bool showsNews = condition != C_V_NEWS_DEFAULT_INDICATOR_COLOUR && pictureOf(condition) != Img_newsNull;
    return showsNews ? C_V_NEWS_READ_INDICATOR_COLOUR : condition;
}
