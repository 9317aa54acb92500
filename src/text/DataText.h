#pragma once
// The text of a data window: the values the tools collected for one item.
#include <string>

#include "layers/NumberFormat.h"
#include "plot/PlotItem.h"

namespace zv {

// "datos para " and the item's description.
std::string DataTitle(const PlotItem& item);

// One line per collected result, in list order: its label, " = ", and its
// value, or its two to four values in parentheses; "no hay datos todavía"
// when there are none.
std::string DataText(const PlotItem& item, const NumberFormat& format);

}  // namespace zv
