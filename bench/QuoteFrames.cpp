#include "QuoteFrames.h"

#include "support/Reference.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace QuoteFrames {
namespace {

QString randomQuote(QRandomGenerator& random)
{
    QString quote = u"63=FIX3.0|64=209|65=280|66=2024-03-15 101530|1=1|7=%1|"_s.arg(random.bounded(30'000));
    while (quote.size() < quoteSize)
        quote += u"%1=%2|"_s.arg(random.bounded(70, 400)).arg(random.bounded(2'000'000));
    return quote.first(quoteSize - 1) + u'|';
}

} // namespace

const QByteArrayList& frames()
{
    static const QByteArrayList all = [] {
        QRandomGenerator random(1);
        QByteArrayList made;
        while (made.size() < frameCount)
            made.append(Reference::frame(randomQuote(random), keys));
        return made;
    }();
    return all;
}

} // namespace QuoteFrames
