/*
 * Works out a dialog's top-left corner. A remembered position wins. Otherwise x is centred in the
 * free space right of the owner, else left of it, else 10 pixels inside its left edge, and y
 * follows from that choice. A small random shift is then added to both.
 */
#include "dialogs/DialogPlacement.h"

namespace zv {

PlacementPoint PlaceDialog(const PlacementInput& in, RandomSource& random) {
    if (in.memory && in.memory->Placed()) return {in.memory->left, in.memory->top};

    const ScreenRect& o = in.owner;
    const int W = in.screenWidth;
    const int H = in.screenHeight;
    const int w = in.width;
    const int h = in.height;

    int x = 0;
    int y = 0;
    bool beside = true;
    if (o.right + w < W) {
        // Owner right 400, screen width 1000, dialog width 200: x = 400 + (1000 - 400 - 200) / 2 =
        // 600.
        x = o.right + (W - o.right - w) / 2;
    } else if (w < o.left) {
        x = (o.left - w) / 2;
    } else {
        x = o.left + 10;
        beside = false;
    }

    if (beside) {
        // A screen too low for the dialog has no room to choose a height in.
        const int room = H - h - 80;
        y = 40 + (room > 0 ? random.Next() % room : 0);
    } else if (o.bottom + h < H) {
        y = o.bottom + (H - o.bottom - h) / 2;
    } else if (h < o.top) {
        y = (o.top - h) / 2;
    } else {
        y = o.top + in.menuHeight + in.captionHeight;
    }

    x += 10 - random.Next() % 20;
    y += 10 - random.Next() % 20;
    return {x, y};
}

}  // namespace zv
