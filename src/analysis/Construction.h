#pragma once
// How the curve tools add what they build: the new item's formulas are
// trees made from its source's trees; their texts are written from the
// trees (for the description, the equation dialog and the document), and
// the item is compiled from the trees themselves.
#include "formula/FormulaTranslator.h"
#include "plot/CompileItem.h"
#include "plot/ItemArray.h"

namespace zv {

// The item under construction with its formulas by text slot.
struct Construction {
    PlotItem item;
    ParsedTexts formulas;
    // Puts a formula tree into text slot `slot` (its text written from it).
    void SetFormula(int slot, Tree tree);
};

// A construction starting as a copy of the source's record (buffers, texts
// and trees not copied; attachments and results empty) with the new kind.
Construction StartFrom(const PlotItem& source, int16_t kind, int16_t derivation, int16_t sourceIndex);

// Appends the construction with the next colour, compiles it from its
// formulas and gives its index. 4 when the array is full; a compile error
// leaves the array as it was.
ErrorCode AppendConstruction(ItemArray& items, Construction c, FormulaTranslator& ft, int& newIndex);

}  // namespace zv
