#pragma once
// What the equation dialog of a surface shows and what its OK button does,
// without a window: the fields as texts keyed by control number, read in
// order; the item is written only when every field was read without error.
#include <map>
#include <string>
#include <string_view>

#include "base/ErrorCodes.h"
#include "formula/FormulaTranslator.h"
#include "layers/NumberFormat.h"
#include "plot/PlotItem.h"

namespace zv {

// "EQUA" and the kind for the surfaces with a dialog, else empty.
std::string_view SurfaceTemplate(int16_t kind);

struct SurfaceForm {
    std::map<int, std::string> fields;  // edit controls
    std::map<int, bool> checks;         // check boxes
};

SurfaceForm MakeSurfaceForm(const PlotItem& item, const NumberFormat& format);

struct SurfaceOutcome {
    ErrorCode error = err::kOk;
    int focus = 0;         // the control of the failing field
    bool changed = false;  // something differs from the item as it was
};

// Formulas first (their parse errors), then the bounds (6 when an upper one
// is below its lower one + 1e-13), the divisions (1..6000 each, at most 6000
// nodes), the points per grid line (2..32000) and the pen width (1..30),
// each outside its range 17; then the check boxes.
SurfaceOutcome AcceptSurfaceForm(PlotItem& item, const SurfaceForm& form, FormulaTranslator& ft);

}  // namespace zv
