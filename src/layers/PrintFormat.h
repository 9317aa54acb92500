#pragma once
// Where and how large a window's picture is printed; lengths in inches.
#include "base/Real.h"

namespace zv {

struct PrintFormat {
    // Exactly one of width and scale is positive: the one the user chose.
    // The other keeps its last value negated so that switching back finds it.
    Real width = 3.0L;           // printed width of the picture
    Real left = 1.0L;            // from the left edge of the paper
    Real top = 1.0L;             // from the top edge of the paper
    Real scale = -1 / 2.54L;     // printed length of one horizontal world unit (1 cm)
    bool frame = false;          // "encuadrar"
    bool colourPrinter = false;  // "impresora a color"
    int dialogVariant = 1;
};

}  // namespace zv
