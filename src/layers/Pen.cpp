#include "layers/Pen.h"

namespace zv {

PenStyle PenStyleOfCode(int styleCode) {
    switch (styleCode) {
        case 1: return PenStyle::Dot;
        case 2: return PenStyle::Dash;
        case 3: return PenStyle::DashDot;
        case 4: return PenStyle::DashDotDot;
        case -1: return PenStyle::None;
        default: return PenStyle::Solid;
    }
}

PenDescription MakePen(const ColourTable& table, const ColourRoles& roles, int colourIndex, int width, int styleCode,
                       const PenContext& ctx) {
    PenDescription pen;
    pen.style = PenStyleOfCode(styleCode);
    pen.width = width;
    if (ctx.colour.printing) pen.width += ctx.printThickening;
    pen.width *= ctx.resolutionFactor;
    if (ctx.colour.printing && !ctx.colour.colourPrinter)
        pen.colour = Rgb(0, 0, 0);
    else
        pen.colour = LineColour(table, roles, colourIndex, ctx.colour);
    return pen;
}

}  // namespace zv
