#pragma once
// The text of a table window: the table of values of one plot item (a
// function table, the sampled heights of a surface, the points of a space
// curve, the points of a trajectory), its title, and the sections in which a
// long table is shown.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Real.h"
#include "formula/FormulaTranslator.h"
#include "plot/PlotItem.h"

namespace zv {

inline constexpr std::size_t kTableTextLimit = 1'000'000;
// A trajectory's rows stop before the text reaches this length.
inline constexpr std::size_t kTrajectoryTableLimit = 999'900;
// The longest section the control is given at once.
inline constexpr std::size_t kSectionLength = 30'000;

// Digits after the point and characters per column of a table.
struct TableFormat {
    int decimals = 5;
    int width = 11;
};

// A table starts with the window's decimals and columns six characters wider.
TableFormat InitialTableFormat(int decimals);

// The text padded with spaces to the width (a longer text stays whole).
std::string PadCell(std::string_view text, int width);
// "%<d+2>.<d>Lf" of the value, padded to the column width.
std::string TableCell(Real value, const TableFormat& format);

// The column names of the kind ("x", "t", "n" ...), each padded, and CR LF;
// empty for kinds whose tables have no header.
std::string TableHeader(int16_t kind, int width);

// Kinds whose table lists the points of one of their trajectories.
bool IsTrajectoryTableKind(int16_t kind);

// One computed point of a trajectory: the header's columns in order. The
// sink answers false when the table is full; the driver then stops.
using TrajectoryRowSink = std::function<bool(std::span<const Real> row)>;
// Computes the record again as its drawing does and hands each point on.
using TrajectoryDriver = std::function<void(const PlotItem&, const ItemAttachment&, const TrajectoryRowSink&)>;

// What one table shows. `text` is the table or the message in its place.
struct ItemTable {
    std::string text;
    bool hasRows = false;  // false: "no hay tabla ..." or "demasiados datos"
};

// The table of the item as the window of that dimension shows it; for
// trajectory kinds the table of attachment `trajectory` (none when out of
// range). The window's variable values are the same afterwards.
ItemTable BuildItemTable(PlotItem& item, int trajectory, bool window3D, FormulaTranslator& ft,
                         const TrajectoryDriver& driver, const TableFormat& format);

// The function table of kinds 201, 202 and 203 over the item's table
// interval and rows; rows without a value say "indefinido".
std::string FunctionTable(PlotItem& item, FormulaTranslator& ft, const TableFormat& format);

// The section starts of a table text: each section ends after the last line
// feed before kSectionLength characters (or at kSectionLength without one).
std::vector<std::size_t> TableSections(std::string_view text);
// The text of section `k`.
std::string_view SectionText(std::string_view text, const std::vector<std::size_t>& starts, int k);

// "tabla [description]", the method of a dy/dx solution, and the section
// when there are several.
std::string TableTitle(const PlotItem& item, int trajectory, int current, int sections);

}  // namespace zv
