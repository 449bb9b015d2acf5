#include "support/ui/DrawnTexts.h"
#include "ui/ASRendererClasses/StyleClient.h"

#include <QPainter>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

/// Draws one figure across the whole of itself.
class FigureCell final : public QWidget {
public:
    explicit FigureCell(QString figure)
        : m_figure(std::move(figure))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        StyleClient::drawFigure(painter, rect(), m_figure, textStyle(u"fs12 txtbd"_s));
    }

private:
    QString m_figure;
};

TEST(StyleClient, AFigureComesOutWholeInACellOfAnyWidth)
{
    for (const int width : {200, 60, 30, 12}) {
        FigureCell cell(u"-0.5125"_s);
        cell.resize(width, 20);
        const QList<DrawnText> drawn = drawnTexts(cell);
        ASSERT_EQ(drawn.size(), 1) << width;
        EXPECT_EQ(drawn.first().text, u"-0.5125"_s) << width;
        // A cell with room keeps the style's size and ends the figure at its right edge.
        if (width == 200) {
            EXPECT_EQ(drawn.first().font.pixelSize(), textStyle(u"fs12 txtbd"_s).font.pixelSize());
            EXPECT_GT(drawn.first().ink.right(), width - 10);
        }
    }
}

} // namespace
