#pragma once
// The six fields of a box in space, minimum and maximum of x, y and z in
// three rows ("< x <", "< y <", "< z <"), shared by the axis lengths dialog
// and the item box dialog; and what those two dialogs change.
#include <string_view>

#include "dialogs/DialogBinding.h"
#include "plot/PlotItem.h"
#include "plot3d/SceneView.h"

namespace zv {

namespace spacebox {
inline constexpr int kXMin = 211;  // then x max, y min, y max, z min, z max
inline constexpr int kZMax = 216;
inline constexpr int kFixed = 272;  // item box: "fijar posición"
inline constexpr int kFlag = 271;   // item box: "extremos del cap" / "clip trayectorias"
}  // namespace spacebox

struct SpaceBox {
    Vec3 lo{};
    Vec3 hi{};
};

// Each field is a formula; a maximum below its minimum + 1e-13 is 6.
const BindingTable<SpaceBox>& SpaceBoxBinding();

// ---- "Fijar longitud ..." ----
// The axis ends as the dialog shows them.
SpaceBox AxisEnds(const SceneView& view);
// "bloquear": the ends stored and locked; "desbloquear": unlocked (the
// ends follow the box again at the next fit). False when nothing changed.
bool LockAxisEnds(SceneView& view, const SpaceBox& ends);
bool UnlockAxisEnds(SceneView& view);

// ---- the item box ("caja" of the inventory) ----
// "AUTOBOXA" for meshed kinds, "AUTOBOXB" for the implicit surface and the
// kinds above 309, "AUTOBOXC" (without check box 271) for the others.
std::string_view ItemBoxTemplate(int16_t kind);

struct ItemBoxChoice {
    SpaceBox box;
    bool fixed = false;  // "fijar posición": the automatic box is off
    bool flag = false;   // offset 52: cap at the box, or clip the trajectories
};

ItemBoxChoice CurrentItemBox(const PlotItem& item);
// Takes the choice (the corners only when fixed); false when the flags are
// equal and the corners equal within 1e-16, the item then untouched.
bool ApplyItemBox(PlotItem& item, const ItemBoxChoice& choice);

}  // namespace zv
