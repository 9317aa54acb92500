#pragma once
// The map most drawer tests draw through: the view [-5, 5] x [-5, 5] on a
// square picture of `pixels` pixels (101: a pixel is 0.1; 401: 0.025).
#include "layers/WorldMap.h"

namespace zv::testsupport {

inline WorldMap SquareMap(int pixels) {
    ViewRect v;
    v.cornersMode = true;
    v.xMin = -5, v.xMax = 5, v.yMin = -5, v.yMax = 5;
    return *WorldMap::Make(v, ImageRect{0, 0, pixels, pixels});
}

}  // namespace zv::testsupport
