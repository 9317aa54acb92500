/*
 * Builds the binding tables for the space field and space recursion dialogs. Each row ties one
 * control to a PlotItem field through a read lambda, which fills a BoundValue from the item, and a
 * write lambda, which stores the value back. Formula rows map control 211 + s to text slot s.
 * SpaceOdeBinding and SpaceOdeTemplate pick the table and the template name by kind. Any other
 * kind gets the empty table and an empty view.
 */
#include "plot3d/SpaceOdeForm.h"

namespace zv {
namespace {

using Row = BindingRow<PlotItem>;

// Formula control 211 + s reads text slot s.
Row Formula(int slot, int onlyWhenChecked = 0) {
    // The count is the item's text capacity. A nonzero onlyWhenChecked names a check control, as
    // Formula(3, 272) passes the restriction flag's control.
    return {{.control = 211 + slot,
             .kind = BindKind::Formula,
             .count = static_cast<int>(kItemTextCapacity),
             .onlyWhenChecked = onlyWhenChecked},
            [slot](const PlotItem& p, BoundValue& v) { v.text = p.texts[static_cast<std::size_t>(slot)]; },
            [slot](PlotItem& p, BoundValue&& v) { p.texts[static_cast<std::size_t>(slot)] = std::move(v.text); }};
}

template <class Access>
Row Flag(int control, Access access) {
    return BindRef<PlotItem>({.control = control, .kind = BindKind::Check}, access);
}

// Rows for kind 310. The time check is stored inverted, so checking it sets fieldTimeFree to 0.
// Density must be in -10000..10000 and pass NotZero, and pen width must be in 1..30.
const BindingTable<PlotItem> kField = {
    Formula(0),
    Formula(1),
    Formula(2),
    // "dependiente del tiempo" is checked while the field is not time-free.
    {{.control = 276, .kind = BindKind::Check},
     [](const PlotItem& p, BoundValue& v) { v.integer = p.fieldTimeFree ? 0 : 1; },
     [](PlotItem& p, BoundValue&& v) { p.fieldTimeFree = v.integer ? 0 : 1; }},
    Flag(272, [](auto& p) -> auto& { return p.RestrictionActive(); }),
    Formula(3, 272),
    BindRef<PlotItem>({.control = 215, .kind = BindKind::Integer, .low = -10000, .high = 10000, .check = NotZero()},
                      [](auto& p) -> auto& { return p.density; }),
    BindRef<PlotItem>({.control = 227, .kind = BindKind::Integer, .low = 1, .high = 30},
                      [](auto& p) -> auto& { return p.penWidth; }),
};

// Rows for kind 312. The connect-points flag sits on control 276, the number the field dialog uses
// for its time check.
const BindingTable<PlotItem> kRecursion = {
    Formula(0),
    Formula(1),
    Formula(2),
    Flag(276, [](auto& p) -> auto& { return p.ConnectPoints(); }),
};

// Default-constructed, so a kind other than 310 or 312 gets a table with no rows.
const BindingTable<PlotItem> kNone;

}  // namespace

const BindingTable<PlotItem>& SpaceOdeBinding(int16_t kind) {
    return kind == kSpaceField ? kField : kind == kSpaceRecursion ? kRecursion : kNone;
}

std::string_view SpaceOdeTemplate(int16_t kind) {
    return kind == kSpaceField ? "EQUA310" : kind == kSpaceRecursion ? "EQUA312" : std::string_view{};
}

}  // namespace zv
