#pragma once
// "Fill window": the box around what the items show, and the view that
// fits it with a small margin at equal scales.
#include "base/ErrorCodes.h"
#include "layers/ViewModel.h"

namespace zv {

// Grows around the points added to it; points with a non-finite
// coordinate are left out, as undefined values are.
class WorldBox {
public:
    void Add(WorldPoint p);
    bool Empty() const { return empty_; }
    Real XLo() const { return xLo_; }
    Real XHi() const { return xHi_; }
    Real YLo() const { return yLo_; }
    Real YHi() const { return yHi_; }

private:
    bool empty_ = true;
    Real xLo_ = 0;
    Real xHi_ = 0;
    Real yLo_ = 0;
    Real yHi_ = 0;
};

// Centres the view on the box with 3 % to spare on each side, growing until
// both sides fit at equal scales; a single point gets the default half
// size of 5. kNadaQueHacer, with the view unchanged, for an empty box.
ErrorCode FitViewToBox(ViewModel& view, const WorldBox& box);

}  // namespace zv
