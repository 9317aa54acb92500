#pragma once
// Joins the points of a computed trajectory into the runs of a drawing:
// consecutive visible points are joined, a point outside the view breaks
// the line.
#include "layers/WorldMap.h"
#include "plot/CurveDrawing.h"

namespace zv {

class RunBuilder {
public:
    RunBuilder(const WorldMap& map, CurveDrawing& out, int32_t member = 0) : map_(map), out_(out), member_(member) {}
    // Runs drawn with a pen of their own.
    RunBuilder(const WorldMap& map, CurveDrawing& out, const CurvePen& pen)
        : map_(map), out_(out), member_(0), ownPen_(true), pen_(pen) {}
    ~RunBuilder() { Break(); }
    RunBuilder(const RunBuilder&) = delete;
    RunBuilder& operator=(const RunBuilder&) = delete;

    void Add(Real x, Real y) {
        const WorldPoint w{x, y};
        if (!map_.Contains(w)) {
            Break();
            return;
        }
        run_.world.push_back(w);
        run_.pixels.push_back(map_.ToPixel(w));
    }
    // A point placed by the caller: shown ones are joined, the others break the line.
    void Add(const WorldPoint& w, bool shown) {
        if (!shown) {
            Break();
            return;
        }
        run_.world.push_back(w);
        run_.pixels.push_back(map_.ToPixel(w));
    }
    void Break() {
        if (!run_.world.empty()) {
            run_.member = member_;
            run_.ownPen = ownPen_;
            run_.pen = pen_;
            out_.runs.push_back(std::move(run_));
        }
        run_ = CurveRun{};
    }

private:
    const WorldMap& map_;
    CurveDrawing& out_;
    int32_t member_;
    bool ownPen_ = false;
    CurvePen pen_;
    CurveRun run_;
};

}  // namespace zv
