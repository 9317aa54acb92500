#pragma once
// Which drawer turns an item of a given kind into a drawing. Each window
// kind fills one registry with the drawers of the kinds it shows (the plane
// its own, space its own); the item layer paints through whichever registry
// its window hands it, so drawing a new item, the stop key, labels and
// points-on-top are written once for every window kind.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "formula/FormulaTranslator.h"
#include "layers/WorldMap.h"
#include "plot/CurveDrawing.h"
#include "plot/ItemArray.h"

namespace zv {

// Takes a point of the window's world to the plane the world map shows. The
// plane needs none; a window whose items live in space supplies its projection.
class ItemProjection {
public:
    virtual ~ItemProjection() = default;
    // False when the point cannot be shown (behind the observer, undefined).
    virtual bool ToPlane(const Vec3& point, WorldPoint& out) const = 0;
};

struct TrajectorySettings;

// What a drawer may use of its window while it draws.
struct ItemDrawEnv {
    FormulaTranslator& ft;
    const WorldMap& map;
    const CurveOptions& options;
    const StopPoll& poll;
    const ItemProjection* projection = nullptr;  // nullptr in the plane
    // The window's tolerances of trajectories; nullptr: the built-in ones.
    const TrajectorySettings* trajectories = nullptr;
};

// Draws a visible item; the item is only read.
using ItemDrawerFn = CurveDrawing (*)(const PlotItem& item, const ItemDrawEnv& env);
// The screen's layout step of a kind: stores in the item what other tools
// read of what the screen shows (segments their box, lines their clipped ends).
using ItemLayoutFn = void (*)(PlotItem& item, const ItemDrawEnv& env);

struct DrawerRow {
    int16_t kind;
    ItemDrawerFn draw;
    ItemLayoutFn layout = nullptr;
};

class DrawerRegistry {
public:
    DrawerRegistry(std::initializer_list<DrawerRow> rows);

    bool Has(int16_t kind) const;
    // A hidden item or a kind without a drawer gives an empty drawing.
    CurveDrawing Draw(const PlotItem& item, const ItemDrawEnv& env) const;
    // Runs the kind's layout step for a visible item, if it has one.
    void Layout(PlotItem& item, const ItemDrawEnv& env) const;

private:
    const DrawerRow* Find(int16_t kind) const;

    std::vector<DrawerRow> rows_;
};

// Points and number lists lie on top of everything else.
bool DrawsOnTop(const PlotItem& item);

// The order a full repaint draws the items in: item order, with the items
// that lie on top after everything else.
std::vector<int> PaintOrder(const ItemArray& items);

}  // namespace zv
