#pragma once
// The binding rows of the equation dialogs: which control reads which field
// of the item, kind by kind. EquationForm.cpp fills and reads them; the
// layout table of every 2D kind is built here.
#include <array>
#include <string>
#include <vector>

#include "dialogs/DialogBinding.h"
#include "plot/CompileItem.h"
#include "plot2d/EquationForm.h"
#include "plot/PlotItem.h"

namespace zv {

// The copy of the item the dialog works on.
struct EquationWork {
    ItemRecord r;
    std::array<std::string, kItemTexts> texts;
    ParsedTexts* parsed = nullptr;  // where formula rows leave their trees (reading only)
    Real viewXMin = 0;              // an unlocked explicit item spans the view
    Real viewXMax = 0;
    int newDefaultWidth = 0;
    int newDefaultPointSize = 0;
};

// Row groups: the item's own formulas (not read for a derived item, shown
// read-only), formulas only shown (read-only, never read), fields only shown,
// and second formulas a complex variant leaves out.
namespace rowgroup {
inline constexpr int kFormula = 1;
inline constexpr int kReadOnly = 2;
inline constexpr int kShownOnly = 3;
inline constexpr int kSecondFormula = 4;
}  // namespace rowgroup

struct EquationRows {
    BindingTable<EquationWork> rows;
    // What the kind does once every row is stored (an explicit item's
    // interval follows its lock); null for most kinds.
    void (*finish)(EquationWork&) = nullptr;
};

std::vector<EquationLayout> BuildEquationLayouts();

}  // namespace zv
