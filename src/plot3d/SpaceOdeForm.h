#pragma once
// The equation dialogs of the differential equation and the recursion in
// space ("EQUA310", "EQUA312"), without a window: which control reads which
// field of the item. A refusal leaves the item as it was.
#include <string_view>

#include "dialogs/DialogBinding.h"
#include "plot/PlotItem.h"

namespace zv {

inline constexpr int16_t kSpaceField = 310;
inline constexpr int16_t kSpaceRecursion = 312;

// The rows of the kind's dialog; empty for the other kinds.
const BindingTable<PlotItem>& SpaceOdeBinding(int16_t kind);
// "EQUA310" or "EQUA312", else empty.
std::string_view SpaceOdeTemplate(int16_t kind);

}  // namespace zv
