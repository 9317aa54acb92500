#pragma once
// What the notebook, table and data windows ask of the graph window that
// made them. The graph window answers through a small adapter, so that these
// windows need nothing of the plot window layers.
#include <string>
#include <string_view>

#include "base/ErrorCodes.h"
#include "base/Real.h"
#include "formula/FormulaTranslator.h"
#include "layers/NumberFormat.h"
#include "plot/ItemArray.h"
#include "text/TableText.h"

namespace zv {

class TextWindowHost {
public:
    virtual ~TextWindowHost() = default;

    virtual ItemArray& HostItems() = 0;
    virtual FormulaTranslator& HostTranslator() = 0;
    virtual const NumberFormat& HostNumberFormat() const = 0;
    // True in windows that show space: their tables are those of the 3D kinds.
    virtual bool HostShowsSpace() const = 0;
    // The graph window's number reader (formulas allowed).
    virtual ErrorCode HostReadNumber(std::string_view text, Real& out) = 0;
    // Computes a trajectory again for its table.
    virtual TrajectoryDriver HostTrajectoryDriver() = 0;
    // Something the document keeps changed (an item's results or table
    // interval, the notebook shown or closed).
    virtual void HostDocumentChanged() = 0;
    // The file part of the graph window's document path.
    virtual std::string HostDocumentName() const = 0;
};

}  // namespace zv
