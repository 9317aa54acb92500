#pragma once
// What the family and web dialogs do with their fields once the user
// confirms ("definir") or removes ("desdefinir") the construction. Both are
// binding tables over the item's record; the dialogs only copy their
// controls in and out.
#include <string>
#include <string_view>

#include "base/ErrorCodes.h"
#include "dialogs/DialogBinding.h"
#include "formula/FormulaTranslator.h"
#include "plot/PlotItem.h"

namespace zv {

struct FamilyFields {
    std::string letter;   // 214: A..Q, either case
    std::string minimum;  // 211
    std::string maximum;  // 212
    std::string steps;    // 213: 0..4000
    std::string delay;    // 215: milliseconds, 0..32750
    bool watch = false;   // 271 "mirar"
};

// Checks in the dialog's order (letter, steps and delay ranges; maximum
// below minimum; the bounds' own errors) and stores nothing unless all pass.
// `failedControl` receives the control of the first failing field.
ErrorCode DefineFamily(PlotItem& item, const FamilyFields& fields, FormulaTranslator& ft, int* failedControl = nullptr);
ErrorCode DefineFamily(PlotItem& item, const ControlValues& controls, FormulaTranslator& ft,
                       int* failedControl = nullptr);
inline void UndefineFamily(PlotItem& item) { item.isFamily = 0; }

struct WebFields {
    bool constantSeed = true;  // 251 "constant"; else 252 "parámetro"
    std::string seed;          // 211
    int parameterIndex = 0;    // the combo box row: 0 = A .. 22 = W
    std::string steps;         // 212: 0..1000
    std::string arrowSize;     // 213: 1..1000
    bool arrows = false;       // 271
    bool initialSegment = false;  // 272 "segmento inicial"
};

ErrorCode DefineWeb(PlotItem& item, const WebFields& fields, FormulaTranslator& ft, int* failedControl = nullptr);
ErrorCode DefineWeb(PlotItem& item, const ControlValues& controls, FormulaTranslator& ft, int* failedControl = nullptr);

// The rows of "FAM" and "WEB": the item's construction fields in the order
// "definir" checks them.
const BindingTable<ItemRecord>& FamilyBinding();
const BindingTable<ItemRecord>& WebBinding();
inline constexpr int kWebLetterList = 296;  // the combo box of the letters A..W

// The dialogs' fields as control values and back.
ControlValues FamilyControls(const FamilyFields& fields);
FamilyFields FamilyFieldsOf(const ControlValues& controls);
ControlValues WebControls(const WebFields& fields);
WebFields WebFieldsOf(const ControlValues& controls);
inline void UndefineWeb(PlotItem& item) { item.WebDefined() = 0; }

}  // namespace zv
