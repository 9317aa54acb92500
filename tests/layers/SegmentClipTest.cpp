/*
 * Checks ClipSegment against a table of segment ends and a rectangle spanning 0 to 10 on both
 * axes. Each row says whether the ends describe an unbounded line, whether anything stays visible,
 * and where the clipped ends should land. ClipSegment rewrites its two ends in place, so the loop
 * works on copies and compares them with the row. A hidden result must leave the first end as it
 * was. The rows cover ends inside, on the border and outside, crossings of one or two edges in
 * either direction, single points, lines carried past their ends, and NaN or infinite coordinates.
 */
#include "layers/SegmentClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/RealNear.h"

namespace {

using zv::WorldPoint;
using zv::test::NearReal;

constexpr zv::Real kNan = std::numeric_limits<zv::Real>::quiet_NaN();
constexpr zv::Real kInf = std::numeric_limits<zv::Real>::infinity();

// One case; expectP and expectQ are only read when visible is true, so the hidden rows leave them
// empty.
struct Row {
    const char* name;
    WorldPoint p;
    WorldPoint q;
    bool infiniteLine;
    bool visible;
    WorldPoint expectP;
    WorldPoint expectQ;
};

TEST(ClipSegment, CutsToTheRectangle) {
    // Both axes run from 0 to 10, so the order of the four bounds makes no difference to any row.
    const zv::WorldRect r{0, 10, 0, 10};
    const Row rows[] = {
        {"inside stays", {1, 1}, {9, 8}, false, true, {1, 1}, {9, 8}},
        {"on the border stays", {0, 0}, {10, 10}, false, true, {0, 0}, {10, 10}},
        {"outside vanishes", {11, 11}, {20, 15}, false, false, {}, {}},
        {"outside beside a corner vanishes", {-5, 4}, {4, -5}, false, false, {}, {}},
        {"crossing one edge", {5, 5}, {15, 5}, false, true, {5, 5}, {10, 5}},
        {"crossing one edge backwards", {15, 5}, {5, 5}, false, true, {10, 5}, {5, 5}},
        {"crossing two edges", {-5, 5}, {15, 5}, false, true, {0, 5}, {10, 5}},
        {"vertical through", {3, -5}, {3, 20}, false, true, {3, 0}, {3, 10}},
        {"diagonal through two corners", {-1, -1}, {11, 11}, false, true, {0, 0}, {10, 10}},
        {"slanted across adjacent edges", {-2, 4}, {4, -2}, false, true, {0, 2}, {2, 0}},
        {"point inside", {4, 4}, {4, 4}, false, true, {4, 4}, {4, 4}},
        {"point outside", {14, 4}, {14, 4}, false, false, {}, {}},
        {"segment ending short of the rectangle", {-9, 5}, {-1, 5}, false, false, {}, {}},
        {"line through an inside piece", {2, 2}, {3, 3}, true, true, {0, 0}, {10, 10}},
        {"line through an outside piece", {20, 5}, {21, 5}, true, true, {0, 5}, {10, 5}},
        {"line missing the rectangle", {20, -5}, {21, -5}, true, false, {}, {}},
        {"undefined end", {kNan, 5}, {5, 5}, false, false, {}, {}},
        {"infinite end", {5, 5}, {kInf, 5}, false, false, {}, {}},
    };
    for (const Row& row : rows) {
        // Copies, because ClipSegment writes the clipped ends back into its arguments and the row
        // must keep the originals for the untouched check.
        WorldPoint p = row.p;
        WorldPoint q = row.q;
        // ASSERT stops the whole test on a wrong visibility, so no coordinate checks run on a
        // result that is already wrong. In the line rows the two points only set a direction:
        // (20,5) and (21,5) give the line y = 5, which is cut to (0,5) and (10,5).
        ASSERT_EQ(zv::ClipSegment(p, q, r, row.infiniteLine), row.visible) << row.name;
        if (!row.visible) {
            // NaN never equals itself, so the row with an undefined end needs the isnan branch to
            // count as untouched.
            EXPECT_TRUE(p.x == row.p.x || (std::isnan(p.x) && std::isnan(row.p.x))) << row.name << ": untouched when invisible";
            continue;
        }
        // Slanted example: from (-2,4) to (4,-2) the slope is -1, so the segment meets x = 0 at y
        // = 2 and y = 0 at x = 2.
        EXPECT_TRUE(NearReal(p.x, row.expectP.x, 1e-15L)) << row.name;
        EXPECT_TRUE(NearReal(p.y, row.expectP.y, 1e-15L)) << row.name;
        EXPECT_TRUE(NearReal(q.x, row.expectQ.x, 1e-15L)) << row.name;
        EXPECT_TRUE(NearReal(q.y, row.expectQ.y, 1e-15L)) << row.name;
    }
}

}  // namespace
