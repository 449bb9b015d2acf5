/*
 * Draws alerts as rows of three text lines, for pending alerts and log entries alike. `setAlerts`
 * and `setLog` turn their input into the same `Row`, and `setRows` stores the rows and refreshes
 * the model. The renderer ignores the model's texts and looks each row up in `m_rows` by its
 * index, so the two must keep the same length and order. A row with a trigger time belongs to the
 * log, and it gets neither mode icons nor a delete area.
 */
#include "ui/trading/alerts/AlertList.h"

#include "css/Customization.h"
#include "css/Theme.h"
#include "skins/Pictures.h"
#include "skins/Skin.h"

#include <QStringListModel>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int lineHeight = 20;
constexpr int lineCount = 3;
constexpr int timesWidth = 210;
constexpr int deleteWidth = 44;
constexpr int modeIconSize = 16;

QRect line(const QRect& area, int number)
{
    return {area.left(), area.top() + number * lineHeight, area.width(), lineHeight};
}

} // namespace

class AlertList::Renderer : public BaseRenderer {
public:
    explicit Renderer(const QList<Row>& rows)
        : BaseRenderer(lineCount * lineHeight + Metrics::gap)
        , m_rows(rows)
    {
    }

    // The area is the last `deleteWidth` pixels over the row's full height: a row 400 wide has its
    // left edge moved by 356, which leaves 44. `paintRow` places the icon by the same rectangle,
    // so picture and tap target cannot drift apart.
    QList<HitArea> hitAreas(const QRect& row, const QModelIndex& index) const override
    {
        if (m_rows[index.row()].triggerTime)
            return {};
        return {{deleteArea, row.adjusted(row.width() - deleteWidth, 0, 0, 0)}};
    }

protected:
    void paintRow(QPainter& painter, const QRect& rect, const QModelIndex& index, bool /*selected*/) const override
    {
        const Row& row = m_rows[index.row()];
        const PendingAlert& alert = row.alert;
        const QColor text = themeColors().text;
        const QColor muted = themeColors().mutedText;
        const TextStyle& small = textStyle(u"fs12"_s);
        const TextStyle right = small.aligned(Qt::AlignRight);

        const int inset = Metrics::gap;
        // A pending alert keeps its right edge free for the delete icon; a log entry uses that
        // space for text.
        const QRect all = rect.adjusted(inset, inset / 2, row.triggerTime ? -inset : -deleteWidth, 0);
        // Ends `timesWidth` early, so that the description and the remarks do not run under the
        // right-aligned text on their lines.
        const QRect left = all.adjusted(0, 0, -timesWidth, 0);
        drawText(painter, line(left, 0), alert.oScrip->description(), textStyle(u"fs13 txtbd"_s), text);
        drawText(painter, line(all, 1), alert.Condition, textStyle(u"fs13"_s), text);
        drawText(painter, line(left, 2), alert.Remarks, small, muted);
        drawText(painter, line(all, 0), u"Set "_s + alert.SetTime, right, muted);
        drawText(painter, line(all, 1), alert.Validity, right, themeColors().accent);
        if (row.triggerTime) {
            drawText(painter, line(all, 2), u"Triggered "_s + *row.triggerTime, right, text);
            // Leaving here is also what keeps `first()` below from being called on the empty list
            // that `hitAreas` returns for a log entry.
            return;
        }
        paintModes(painter, line(all, 2), alert);
        paintPicture(painter, hitAreas(rect, index).first().rect, Img_delete_small, Metrics::iconSize, text);
    }

private:
    // Fills from the right and moves left only after a picture is drawn, so an unset mode leaves
    // no hole: with mail and bell set but not sms, the bell stands directly left of the mail.
    static void paintModes(QPainter& painter, const QRect& area, const PendingAlert& alert)
    {
        QRect cell = area.adjusted(area.width() - modeIconSize, 0, 0, 0);
        for (const auto& [isSet, glyph] : {std::pair{alert.EmailVisible, u"mail"_s},
                                           {alert.SMSVisible, u"sms"_s},
                                           {alert.PopupVisible, u"bell"_s}}) {
            if (!isSet)
                continue;
            paintPicture(painter, cell, glyph, modeIconSize, themeColors().mutedText);
            cell.translate(-modeIconSize - Metrics::gap, 0);
        }
    }

    // Refers to the list's own `m_rows`, so new rows are seen without a new renderer.
    const QList<Row>& m_rows;
};

AlertList::AlertList()
    : m_model(new QStringListModel(this))
{
    setModel(m_model);
    setRenderer(new Renderer(m_rows));
    setEditTriggers(NoEditTriggers);
    connect(this, &RowList::tapped, this, [this](int row, const QString& area) {
        if (area == deleteArea)
            emit deleteWanted(m_rows[row].alert);
    });
}

void AlertList::setAlerts(const QList<PendingAlert>& alerts)
{
    QList<Row> rows;
    for (const PendingAlert& alert : alerts)
        rows.append({alert, std::nullopt});
    setRows(rows);
}

void AlertList::setLog(const QList<AlertLogObject>& entries)
{
    QList<Row> rows;
    for (const AlertLogObject& entry : entries)
        rows.append(
            {{entry.Scrip, entry.Condition, entry.Validity, entry.SetTime, entry.Remarks, {}}, entry.TriggerTime});
    setRows(rows);
}

void AlertList::setRows(QList<Row> rows)
{
    // Must come before the model changes: the view may ask about new indexes at once, and the
    // renderer would look them up in the old rows.
    m_rows = std::move(rows);
    QStringList texts;
    for (const Row& row : std::as_const(m_rows))
        texts << u"%1: %2"_s.arg(row.alert.oScrip->description(), row.alert.Condition);
    m_model->setStringList(texts);
}
