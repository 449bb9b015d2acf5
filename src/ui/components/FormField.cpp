/*
 * Stacks a caption label over a control in a new layout, which has no parent until the caller puts
 * it into a widget or another layout.
 */
#include "ui/components/FormField.h"

#include "css/Theme.h"
#include "skins/Skin.h"
#include "ui/components/Label.h"

#include <QBoxLayout>

using namespace Qt::StringLiterals;

QLayout* captioned(const QString& caption, QWidget* control)
{
    auto* label = new Label(caption, u"fs12"_s);
    label->setColor(themeColors().mutedText);
    control->setAccessibleName(caption);

    auto* cell = new QVBoxLayout;
    cell->setSpacing(Metrics::gap / 4);
    cell->addWidget(label);
    cell->addWidget(control);
    return cell;
}
