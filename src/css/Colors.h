/*
 * Holds the palette as inline constants of the form 0xRRGGBB, which can be included from many
 * source files and used in tables built at compile time.
 */
#pragma once

#include <QRgb>

/// The fixed colours that the themes are mixed from.
namespace Constants {

// The top byte, which QRgb uses for alpha, is zero in all of these. QColor's constructor from QRgb
// ignores it and gives an opaque colour, but QColor::fromRgba would make them fully transparent.
inline constexpr QRgb COLOR_WHITE = 0xFFFFFF;
inline constexpr QRgb COLOR_GREYe2 = 0xE2E3E8;
inline constexpr QRgb COLOR_BLACK = 0x000000;
inline constexpr QRgb COLOR_LoiginGradBRASKStart = 0xE5E3E6;
inline constexpr QRgb COLOR_BLACK1D = 0x1D1D1D;
inline constexpr QRgb COLOR_LoiginGradBRASKEnd = 0xAFAFAF;
inline constexpr QRgb COLOR_BLACK2e = 0x2E2E2E;
inline constexpr QRgb COLOR_LoiginGradBRASKIStart = 0xD8E4F2;
inline constexpr QRgb COLOR_BLACK0b = 0x0B0B0B;
inline constexpr QRgb COLOR_LoiginGradBRASKIEnd = 0xEEF5FD;
inline constexpr QRgb COLOR_BLACK35 = 0x353535;
// The start is the darker end: this gradient runs from a mid blue to the light blue 0xA6CDF8.
inline constexpr QRgb COLOR_CallDownGradBRASKIStart = 0x5180D0;
inline constexpr QRgb COLOR_BLUE_BLACK = 0x35343A;
inline constexpr QRgb COLOR_CallDownGradBRASKIEnd = 0xA6CDF8;
inline constexpr QRgb COLOR_BLUE = 0x18307B;
inline constexpr QRgb COLOR_GREENb8 = 0xB8EE02;
inline constexpr QRgb COLOR_BLUE_MWHeader = 0x19202D;
inline constexpr QRgb COLOR_GREEN20 = 0x20AD0D;
inline constexpr QRgb COLOR_BLUE10 = 0x10245F;
inline constexpr QRgb COLOR_Sell = 0x528101;
inline constexpr QRgb COLOR_BLUE2d = 0x2D4DA8;
inline constexpr QRgb COLOR_Buy = 0xAD0301;
inline constexpr QRgb COLOR_GREYE4 = 0xE7E3EF;
inline constexpr QRgb COLOR_CDBluei = 0xE3EFFF;
inline constexpr QRgb COLOR_GREY4b = 0x4B4B4B;
inline constexpr QRgb COLOR_B5GradBStart = 0x67A051;
inline constexpr QRgb COLOR_B5GradBEnd = 0x294320;
inline constexpr QRgb COLOR_GREY33 = 0x333232;
inline constexpr QRgb COLOR_B5GradSStart = 0xED1C24;
inline constexpr QRgb COLOR_B5GradSEnd = 0x46191E;
inline constexpr QRgb COLOR_GREY5d = 0x5D5D5D;
// Start and end are equal, so a gradient between them shows as a flat colour.
inline constexpr QRgb COLOR_B5GradBStart_braski = 0x83BAB4;
inline constexpr QRgb COLOR_B5GradBEnd_braski = 0x83BAB4;
inline constexpr QRgb COLOR_GREYD2 = 0xD2D2D2;
// Equal ends again, giving a flat fill like the pair above.
inline constexpr QRgb COLOR_B5GradSStart_braski = 0xAC8D88;
inline constexpr QRgb COLOR_B5GradSEnd_braski = 0xAC8D88;

} // namespace Constants
