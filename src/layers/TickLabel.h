#pragma once
// The text of a tick label: a fixed number of decimals, or a multiple of pi
// written as a fraction, with an optional suffix (the degree sign by default)
// and an optional long minus. Texts are single-byte; the pi character is
// meant for the symbol character set, where "p" shows pi.
#include <cstdint>
#include <string>

#include "base/Real.h"
#include "layers/AxesSettings.h"

namespace zv {

struct LabelStyle {
    int16_t decimals = 1;  // mod 10: decimals; 10 added for the suffix
    bool piLabels = false;
    uint8_t piChar = 112;
    uint8_t suffixChar = 176;
    bool longMinus = false;
    uint8_t minusChar = 150;
};

// The style of one axis' labels in the window's settings.
LabelStyle XLabelStyle(const AxesSettings& s);
LabelStyle YLabelStyle(const AxesSettings& s);

// v / pi as a reduced fraction p / q with 1 <= q <= 100: the smallest q that
// comes within 0.005 of a whole multiple, or the nearest hundredth when none
// does.
struct PiFraction {
    int32_t p = 0;
    int32_t q = 1;
};
PiFraction NearestPiFraction(Real v);

// The label of value v. forDrawing replaces "-" by the minus character when
// the style asks for a long minus; written files keep the plain "-".
std::string TickLabelText(Real v, const LabelStyle& style, bool forDrawing = true);

}  // namespace zv
