#pragma once
// The geometry of the colour window, where the user picks a table entry for
// a colour role: a grid of 8 x 14 cells holding the swatches of entries 1 to
// 60 in six columns, entry 0 alone above them and, in the top row, a wide
// swatch of the role's current colour.
#include "layers/WindowStateHeader.h"

namespace zv {

inline constexpr int kColourWindowColumns = 8;
inline constexpr int kColourWindowRows = 14;
// Commands 200 to 214 open the colour window for roles 0 to 14.
inline constexpr int kFirstColourCommand = 200;

struct ColourCell {
    int column = 0;
    int row = 0;
    friend bool operator==(const ColourCell&, const ColourCell&) = default;
};

// The cell of an entry's swatch; entry 0 sits in column 1 of row 2, entry
// 6j - 6 + i in column i, row j + 2.
ColourCell SwatchCell(int colourIndex);

// What a click at client pixel (x, y) of a W x H client area meets.
struct ColourWindowHit {
    int colourIndex = -1;     // the swatch clicked, -1 for none
    bool currentRow = false;  // the row of the current colour (columns 1 to 5)
    friend bool operator==(const ColourWindowHit&, const ColourWindowHit&) = default;
};
ColourWindowHit HitColourWindow(int x, int y, int width, int height);

// Where the colour window opens: right half of the screen, a third of its
// width wide, below the caption and menu bar.
WindowPlacement ColourWindowPlacement(int screenWidth, int captionPlusMenuHeight);

}  // namespace zv
