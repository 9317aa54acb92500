#include "layers/SegmentClip.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace zv {
namespace {

bool Inside(const WorldPoint& p, const WorldRect& r) {
    return r.xLo <= p.x && p.x <= r.xHi && r.yLo <= p.y && p.y <= r.yHi;
}

// Candidates ordered by their parameter along p->q; a new one goes after
// those with a smaller or equal parameter, so among ties the first found
// starts the visible part and the last found ends it.
class Candidates {
public:
    void Add(Real t, WorldPoint at) {
        std::size_t i = count_;
        while (i > 0 && items_[i - 1].t > t) {
            items_[i] = items_[i - 1];
            --i;
        }
        items_[i] = {t, at};
        ++count_;
    }
    bool Empty() const { return count_ == 0; }
    WorldPoint First() const { return items_[0].at; }
    WorldPoint Last() const { return items_[count_ - 1].at; }

private:
    struct Item {
        Real t = 0;
        WorldPoint at;
    };
    std::array<Item, 6> items_{};  // both ends and four edges at most
    std::size_t count_ = 0;
};

}  // namespace

bool ClipSegment(WorldPoint& p, WorldPoint& q, const WorldRect& r, bool infiniteLine) {
    // An undefined or infinite end has no direction to follow.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) || !std::isfinite(q.y)) return false;
    const bool pIn = Inside(p, r);
    const bool qIn = Inside(q, r);
    if (pIn && qIn && !infiniteLine) return true;

    const Real dx = q.x - p.x;
    const Real dy = q.y - p.y;
    auto inRange = [infiniteLine](Real t) { return infiniteLine || (0 <= t && t <= 1); };

    Candidates c;
    if (pIn) c.Add(0, p);
    if (std::fabs(dx) > kEps) {
        for (Real edge : {r.xHi, r.xLo}) {
            const Real t = (edge - p.x) / dx;
            const Real y = p.y + t * dy;
            if (r.yLo <= y && y <= r.yHi && inRange(t)) c.Add(t, {edge, y});
        }
    }
    if (std::fabs(dy) > kEps) {
        for (Real edge : {r.yHi, r.yLo}) {
            const Real t = (edge - p.y) / dy;
            const Real x = p.x + t * dx;
            if (r.xLo <= x && x <= r.xHi && inRange(t)) c.Add(t, {x, edge});
        }
    }
    if (qIn) c.Add(1, q);

    if (c.Empty()) return false;
    p = c.First();
    q = c.Last();
    return true;
}

}  // namespace zv
