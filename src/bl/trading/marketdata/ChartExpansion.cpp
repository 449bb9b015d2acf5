#include "bl/trading/marketdata/ChartExpansion.h"

#include <array>

namespace {

struct Rule {
    QStringView pattern;
    QStringView replacement;
};

// The chart server must pack with this same table. No pattern may hold a digit, comma, minus, "=", bar or line break.
// clang-format off
constexpr std::array<Rule, 28> rules{{
    {u"~a", u",0,0,0,"}, {u"~b", u"000000"},
    {u"A", u"00000"}, {u"B", u"0000"}, {u"C", u"000"},
    {u"D", u"00,"}, {u"E", u"50,"}, {u"F", u"25,"}, {u"G", u"75,"}, {u"H", u",0,"}, {u"I", u"0,"}, {u"J", u"5,"},
    {u"K", u"00"}, {u"L", u"10"}, {u"M", u"15"}, {u"N", u"20"}, {u"O", u"25"}, {u"P", u"30"}, {u"Q", u"35"},
    {u"R", u"40"}, {u"S", u"45"}, {u"T", u"50"}, {u"U", u"60"}, {u"V", u"70"}, {u"W", u"75"}, {u"X", u"80"},
    {u"Y", u"90"}, {u"Z", u"95"},
}};
// clang-format on

} // namespace

QString fDecryptData(QString packed)
{
    for (const auto& [pattern, replacement] : rules)
        packed.replace(pattern.data(), pattern.size(), replacement.data(), replacement.size());
    return packed;
}
