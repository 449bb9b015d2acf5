/*
 * Ties logo image names to wordmark texts, so that a logo is shown as spaced-out letters instead
 * of a picture. One table serves two searches: `editionLogo` goes from the running edition to an
 * image name, and the `Logo` constructor from an image name to its text. Both take the first
 * match, and without one the result is empty.
 */
#include "ui/components/Logo.h"

#include "common/Editions.h"

#include <algorithm>
#include <optional>

using namespace Constants;

namespace {

// An image may stand in several rows, one for each edition that uses it. Such rows need the same
// text, because a search by image stops at the first.
struct Wordmark {
    QStringView image;
    QStringView text;
    /// The edition that has it in its action bar, if any.
    std::optional<QLatin1StringView> edition;
};

constexpr Wordmark wordmarks[]{
    {u"/images/headerLogoTolmar.png", u"TOLMAR", CLIENT_TOLMAR},
    {u"/images/headerLogoWendox.png", u"WENDOX", CLIENT_WENDOX},
    {u"/images/headerLogoElgrin.png", u"ELGRIN", CLIENT_ELGRIN},
    {u"/images/headerLogoLodrin.png", u"LODRIN", CLIENT_LODRIN},
    {u"/images/headerLogoZandor.png", u"ZANDOR", CLIENT_ZANDOR},
    {u"/images/headerLogoCrell.png", u"CRELL", CLIENT_CRELL},
    {u"/images/headerLogoRAVO.png", u"RAVO", CLIENT_RAVO},
    {u"/images/headerLogoPemrin.png", u"PEMRIN", CLIENT_PEMRIN},
    {u"/images/headerLogoHarnet.png", u"HARNET", CLIENT_HARNET},
    {u"/images/headerLogoBRASK.png", u"BRASK", CLIENT_BRASK},
    {u"/images/headerLogoUlmar.png", u"ULMAR", CLIENT_ULMAR},
    {u"/images/headerLogoYselt.png", u"YSELT", CLIENT_YSELT},
    {u"/images/headerLogoDORVIK_EQ.png", u"DORVIK Equities", CLIENT_DORVIK_EQ},
    {u"/images/headerLogoDORVIK_COM.png", u"DORVIK Commodities", CLIENT_DORVIK_COM},
    {u"/images/sidelogo.PNG", u"ZUNO", CLIENT_CV},
    {u"/images/sidelogo.PNG", u"ZUNO", CLIENT_MURVO_COM},
    {u"/images/sidelogo.PNG", u"ZUNO", CLIENT_MURVO_EQ},
    {u"/images/sidelogo.PNG", u"ZUNO", CLIENT_BRASKI},
    {u"/images/ActionLogoWendox.png", u"WENDOX"},
};

} // namespace

QString editionLogo()
{
    // A row without an edition can be found by its image only. The test for an edition must come
    // before it is read.
    const auto* found = std::ranges::find_if(
        wordmarks, [](const Wordmark& mark) { return mark.edition && Editions::is(*mark.edition); });
    return found == std::end(wordmarks) ? QString() : found->image.toString();
}

Logo::Logo(const QString& image, QWidget* parent)
    : Label({}, QStringLiteral("fs18 txtbd pA"), parent)
    , m_image(image)
{
    const auto* found = std::ranges::find(wordmarks, QStringView(image), &Wordmark::image);
    if (found != std::end(wordmarks))
        setText(found->text.toString());
    // Starts from the font that the base constructor took from the style. A later `setStyleName`
    // would set the font afresh and lose the spacing.
    QFont spaced = font();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    setFont(spaced);
}
