#pragma once
// Which pixels of a view a traced curve already passes through: the
// implicit search asks it before tracing from a point, so that no piece of
// a curve is traced twice.
#include <cstdint>
#include <vector>

#include "layers/WorldMap.h"

namespace zv {

class CoverageGrid {
public:
    explicit CoverageGrid(const WorldMap& map);
    // Marks the pixels along the segment a-b that lie in the image.
    void MarkSegment(const WorldPoint& a, const WorldPoint& b);
    // True when a pixel of the 3x3 block around p is marked. A point
    // outside the image is not covered.
    bool Covered(const WorldPoint& p) const;
    void Clear();

private:
    void Mark(Real px, Real py);

    WorldMap map_;
    int32_t width_;
    int32_t height_;
    std::vector<uint8_t> bits_;
};

}  // namespace zv
