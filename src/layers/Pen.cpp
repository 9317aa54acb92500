/*
 * Describes an item's pen. The style code maps through a table, the width grows on printers and
 * then by the resolution factor, and the colour is black on monochrome printers, otherwise the
 * line-rule colour.
 */
#include "layers/Pen.h"

#include <array>
#include <cstddef>

namespace zv {

PenStyle PenStyleOfCode(int styleCode) {
    constexpr std::array<PenStyle, 5> kStyles = {PenStyle::Solid, PenStyle::Dot, PenStyle::Dash, PenStyle::DashDot,
                                                 PenStyle::DashDotDot};
    if (styleCode == -1) return PenStyle::None;
    if (styleCode >= 0 && styleCode < static_cast<int>(kStyles.size())) return kStyles[static_cast<std::size_t>(styleCode)];
    return PenStyle::Solid;
}

PenDescription MakePen(const ColourTable& table, const ColourRoles& roles, int colourIndex, int width, int styleCode,
                       const PenContext& ctx) {
    PenDescription pen;
    pen.style = PenStyleOfCode(styleCode);
    pen.width = width;
    if (ctx.colour.printing) pen.width += ctx.printThickening;
    // Thickening comes before scaling, so a width of 1 with thickening 2 and factor 3 gives 9.
    pen.width *= ctx.resolutionFactor;
    if (ctx.colour.printing && !ctx.colour.colourPrinter)
        pen.colour = Rgb(0, 0, 0);
    else
        pen.colour = LineColour(table, roles, colourIndex, ctx.colour);
    return pen;
}

}  // namespace zv
