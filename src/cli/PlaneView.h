#pragma once
// The view of a new 2D window of a given client size, for the commands that
// compute in a window's view without drawing: its world map, with the
// window's own view or the one asked for.
#include <optional>
#include <ostream>
#include <string>

#include "layers/WorldMap.h"

namespace zv::cli {

struct PlaneViewRequest {
    int width = 800;
    int height = 600;
    bool haveView = false;
    double view[4] = {0, 0, 0, 0};  // xmin, xmax, ymin, ymax
};

// "XMIN,XMAX,YMIN,YMAX".
bool ReadViewOption(const std::string& text, double (&view)[4]);

// The map of the window; on failure writes the error (exit 2 follows) and
// gives nothing.
std::optional<WorldMap> PlaneWindowMap(const PlaneViewRequest& request, std::ostream& err, int& exitCode);

}  // namespace zv::cli
