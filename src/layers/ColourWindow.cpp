/*
 * Converts between colour-table indices and cells of the colour window's grid, and places the
 * window on the screen. SwatchCell and HitColourWindow share the six-column layout that starts at
 * row 3, so a click on the cell of SwatchCell(i) answers i.
 */
#include "layers/ColourWindow.h"

#include "layers/ColourTable.h"

namespace zv {

namespace {
constexpr int kSwatchColumns = 6;
constexpr int kSwatchRows = 10;
constexpr int kFirstSwatchRow = 3;
constexpr int kBlackRow = 2;
constexpr int kCurrentRow = 1;
}  // namespace

ColourCell SwatchCell(int colourIndex) {
    // Negative indices also map to black's cell.
    if (colourIndex <= 0) return {1, kBlackRow};
    const int k = colourIndex - 1;
    // Entry 7 gives k = 6, so column 1, row 4.
    return {k % kSwatchColumns + 1, k / kSwatchColumns + kFirstSwatchRow};
}

ColourWindowHit HitColourWindow(int x, int y, int width, int height) {
    const int cellWidth = width / kColourWindowColumns;
    const int cellHeight = height / kColourWindowRows;
    ColourWindowHit hit;
    // The cell sizes are integer quotients, so a client area narrower than 8 pixels or lower than
    // 14 gives no hit.
    if (cellWidth <= 0 || cellHeight <= 0 || x < 0 || y < 0) return hit;
    const int column = x / cellWidth;
    const int row = y / cellHeight;
    const int swatchRow = row - kFirstSwatchRow + 1;
    if (column >= 1 && column <= kSwatchColumns && swatchRow >= 1 && swatchRow <= kSwatchRows)
        hit.colourIndex = kSwatchColumns * swatchRow - kSwatchColumns + column;
    else if (column == 1 && row < kFirstSwatchRow)
        hit.colourIndex = kBlackIndex;
    hit.currentRow = row == kCurrentRow && column >= 1 && column <= 5;
    return hit;
}

WindowPlacement ColourWindowPlacement(int screenWidth, int captionPlusMenuHeight) {
    WindowPlacement p;
    p.x = screenWidth / 2;
    p.y = captionPlusMenuHeight + 40;
    p.width = screenWidth / 3;
    // The height keeps a ratio of 72 to 108; a width of 600 gives a height of 400.
    p.height = p.width * 72 / 108;
    return p;
}

}  // namespace zv
