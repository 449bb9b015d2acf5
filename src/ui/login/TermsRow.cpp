/*
 * Lays out a check box beside a wrapping label that acts as a link. A click or a key on the label
 * makes the row emit `linkTapped`, and leaves the box as it was. The label's text follows the
 * bound terms setting, with a default while that is empty.
 */
#include "ui/login/TermsRow.h"

#include "common/Settings.h"
#include "css/Theme.h"
#include "ui/components/Label.h"

#include <QBoxLayout>
#include <QKeyEvent>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

/// A link whose text wraps, as a button's caption cannot: the broker decides how long it is.
class TermsLink : public Label {
public:
    explicit TermsLink(TermsRow* row)
        : Label({}, u"fs12"_s)
        , m_row(row)
    {
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
        setColor(themeColors().accent);
        setWordWrap(true);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    // An ignored press would pass to the parent, and the release would then not arrive here.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Releasing outside the label abandons the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
            emit m_row->linkTapped();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // A held key taps once: its repeats are swallowed, neither emitting nor passing to the
        // base.
        if (event->key() != Qt::Key_Space && event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
            Label::keyPressEvent(event);
        else if (!event->isAutoRepeat())
            emit m_row->linkTapped();
    }

    // The text colour is what marks the keyboard focus.
    void focusInEvent(QFocusEvent* /*event*/) override { setColor(themeColors().text); }
    void focusOutEvent(QFocusEvent* /*event*/) override { setColor(themeColors().accent); }

private:
    TermsRow* m_row;
};

} // namespace

TermsRow::TermsRow(QWidget* parent)
    : QWidget(parent)
    , chkTC(new CheckBox)
{
    auto* lblTC = new TermsLink(this);
    lblTC->setObjectName("lblTC");
    chkTC->setObjectName("chkTC");
    TERMS_AND_CONDITION_TEXT.bind(this, [this, lblTC](const QString& text) {
        lblTC->setText(text.isEmpty() ? u"I accept the terms and conditions"_s : text);
        // The box has no caption of its own, so assistive tools read the link's text for it.
        chkTC->setAccessibleName(lblTC->text());
    });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(chkTC);
    row->addWidget(lblTC, 1);
}
