/*
 * Shows a message, an area plot or a candlestick plot under a row of values. The widget owns the
 * logic that holds the data, and bindings on its values refresh the labels and the face in front.
 * showFace() reads the flags and the message anew on each change, so it doesn't matter which of
 * them changes first.
 */
#include "ui/charts/ChartsG.h"

#include "css/Customization.h"
#include "css/Theme.h"
#include "skins/Skin.h"
#include "ui/charts/ChartForms.h"
#include "ui/components/Label.h"

#include <QBoxLayout>
#include <QStackedLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

QColor translucentAccent(float opacity)
{
    QColor color = themeColors().accent;
    color.setAlphaF(opacity);
    return color;
}

} // namespace

// `logic` is declared ahead of `m_area` in the class, so it exists by the time the plot is built
// on it.
ChartsG::ChartsG(Session& session, ChartsGCB::Subject subject)
    : logic(session, subject)
    , gradientTop(translucentAccent(0.5F))
    , gradientBottom(translucentAccent(0.05F))
    , m_faces(new QStackedLayout)
    , lblErrorMessage(new Label({}, StyleNoData + " txtCenter"_L1))
    , m_area(new AreaChartExtended(logic))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addLayout(createTipRow());
    column->addLayout(m_faces, 1);
    m_faces->addWidget(lblErrorMessage);
    m_faces->addWidget(m_area);

    for (Bindable<QColor>* color : {&gradientTop, &gradientBottom})
        color->bind(this, [this](const QColor&) { m_area->setGradient(gradientTop, gradientBottom); });
    for (Bindable<bool>* flag : {&logic.isChartVisble, &logic.isNoData, &logic.isOHLCChart})
        flag->bind(this, [this](bool) { showFace(); });
    logic.sErrorMessage.bind(this, [this](const QString&) { showFace(); });
}

ChartsG::~ChartsG()
{
    // The plots read `logic`, which would otherwise go before them.
    m_faces->setCurrentWidget(lblErrorMessage);
    // With the message in front, deleting one plot doesn't make the stack bring up the other,
    // whose showEvent() would redraw. chOHLC may still be null, which delete accepts.
    delete chOHLC;
    delete m_area;
}

void ChartsG::setCrossVisible(bool visible)
{
    m_area->setCrossVisible(visible);
}

QLayout* ChartsG::createTipRow()
{
    using Tip = ChartsGCB::DataTip;
    auto* row = new QHBoxLayout;
    row->setContentsMargins(Metrics::gap, Metrics::gap / 2, Metrics::margin, 0);
    row->setSpacing(Metrics::gap + 2);

    auto* period = new Label({}, u"fs11 txtbd"_s);
    period->setColor(themeColors().mutedText);
    period->setElided(true);
    row->addWidget(period, 1);
    logic.isHistoric.bind(this, [period](bool historic) { period->setText(historic ? u"Historic"_s : u"Intraday"_s); });

    // `value` points to a member of the tip, so one lambda serves each label. Without a tip the
    // label is blank, caption included.
    const auto addValue = [this, row](const char* name, const QString& caption, QString Tip::*value) {
        auto* label = new Label({}, u"fs11"_s);
        label->setObjectName(name);
        row->addWidget(label);
        logic.dataTip.bind(this, [label, caption, value](const std::optional<Tip>& tip) {
            label->setText(tip ? QString(caption + (*tip).*value) : QString());
        });
    };
    addValue("lblDateData", {}, &Tip::sDate);
    addValue("lblOpenData", u"O "_s, &Tip::sOpen);
    addValue("lblHighData", u"H "_s, &Tip::sHigh);
    addValue("lblLowData", u"L "_s, &Tip::sLow);
    addValue("lblCloseData", u"C "_s, &Tip::sClose);
    return row;
}

void ChartsG::showFace()
{
    // The text stays empty unless there is no data, so a chart hidden for another reason leaves a
    // blank face.
    lblErrorMessage->setText(logic.isNoData ? logic.sErrorMessage.value() : QString());
    // A plot made this late misses nothing: its showEvent() draws the bars already at hand.
    if (logic.isOHLCChart && !chOHLC) {
        chOHLC = new CandlestickChart(logic);
        m_faces->addWidget(chOHLC);
    }
    QWidget* const form = logic.isOHLCChart ? chOHLC : m_area;
    m_faces->setCurrentWidget(logic.isChartVisble ? form : lblErrorMessage);
}
