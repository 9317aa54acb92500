/*
 * Produces the text tables shown for plot items, their titles, and the split of long tables into
 * sections. BuildItemTable chooses the table from the item kind and whether the window is 3D.
 * Trajectory kinds are read row by row from a caller-supplied driver. Function and space-curve
 * kinds evaluate the item's trees across a range, with StoreKeeper saving and restoring the
 * translator's variables, and surfaces read the points the drawing has already sampled. TableCell
 * and PadCell pad every cell to the format's width, and TableSections with SectionText cut the
 * finished text for display.
 */
#include "text/TableText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "formula/OpCodes.h"
#include "plot/CompileItem.h"
#include "resources/Resources.h"

namespace zv {

namespace {

constexpr int kUndefined = 85;       // "indefinido"
constexpr int kTableWord = 136;      // "tabla"
constexpr int kNoTable = 137;        // "no hay tabla para este ejemplo"
constexpr int kTooMuchData = 154;    // "demasiados datos"
constexpr int kModifiedEuler = 180;  // "Euler modificado"
constexpr int kSection = 342;        // "sección"
// The size guards compare an estimated character count with this bound; at or above it, the
// too-much-data message replaces the table.
constexpr std::size_t kTooMuchCells = 1'000'001;

constexpr std::string_view kCRLF = "\r\n";

// The column letters of each kind's header, in column order.
struct HeaderRow {
    int16_t kind;
    std::string_view columns;
};
// A kind missing from this list gets no header line at all.
constexpr std::array<HeaderRow, 11> kHeaders{{
    {201, "xy"}, {211, "xy"}, {202, "trxy"}, {203, "txy"}, {210, "txy"}, {212, "nxy"},
    {304, "txyz"}, {308, "txyz"}, {310, "txyz"}, {312, "nxyz"}, {317, "xyz"},
}};

std::string_view HeaderColumns(int16_t kind) {
    for (const HeaderRow& h : kHeaders)
        if (h.kind == kind) return h.columns;
    return {};
}

// Which trees give the value columns of a function table, in column order.
struct FunctionColumns {
    int16_t kind;
    std::array<int, 3> trees;
    int count;
};
// count says how many entries of trees are used; the unused slots hold 0.
constexpr std::array<FunctionColumns, 3> kFunctionColumns{{
    {201, {kTreeY, 0, 0}, 1},
    {202, {kTreeR, kTreeX, kTreeY}, 3},
    {203, {kTreeX, kTreeY, 0}, 2},
}};

bool IsRecursionKind(int16_t kind) { return kind == 212 || kind == 312; }

// Keeps the window's variable values across a table's evaluations.
class StoreKeeper {
public:
    // The store is copied at construction and written back in the destructor, so the SetVariable
    // calls made while building a table do not outlive it, even on an early return.
    explicit StoreKeeper(FormulaTranslator& ft) : ft_(ft), saved_(ft.Store()) {}
    ~StoreKeeper() { ft_.Store() = saved_; }
    StoreKeeper(const StoreKeeper&) = delete;
    StoreKeeper& operator=(const StoreKeeper&) = delete;

private:
    FormulaTranslator& ft_;
    VariableStore saved_;
};

// Fails on a null tree, a failed evaluation, or a real part that is infinite or NaN; only the real
// part is kept.
bool Evaluate(FormulaTranslator& ft, ExprNode* tree, Real& value) {
    if (!tree || !ft.EvaluateTree(tree)) return false;
    value = tree->value.re;
    return std::isfinite(value);
}

std::string UndefinedCell(const TableFormat& f) { return PadCell(res::String(kUndefined), f.width); }

std::string CellOrUndefined(Real value, const TableFormat& f) {
    return std::isfinite(value) ? TableCell(value, f) : UndefinedCell(f);
}

// Kinds 301 and 302: the second variable across, the first down, the
// sampled heights of the surface in between.
std::string SurfaceTable(const PlotItem& item, const TableFormat& f) {
    const int n1 = item.GridCount1(), n2 = item.GridCount2();
    // The size is estimated as (n2 + 2) × width × (n1 + 2) characters. With 10 by 10 steps and a
    // width of 10, that is 12 × 10 × 12 = 1440.
    if (n1 < 1 || n2 < 1) return res::String(kNoTable);
    if (static_cast<std::size_t>(n2 + 2) * static_cast<std::size_t>(f.width) * static_cast<std::size_t>(n1 + 2) >=
        kTooMuchCells)
        return res::String(kTooMuchData);
    std::string corner = item.kind == 301 ? "x * y" : "r * t";
    corner[2] = '\\';
    std::string text = PadCell(corner, f.width);
    const Real step1 = (item.upper - item.lower) / n1;
    const Real step2 = (item.upper2 - item.lower2) / n2;
    for (int j = 0; j <= n2; ++j) text += TableCell(item.lower2 + j * step2, f);
    text += kCRLF;
    for (int i = 0; i <= n1; ++i) {
        text += TableCell(item.lower + i * step1, f);
        for (int j = 0; j <= n2; ++j) {
            // Points are stored row by row with n2 + 1 per row, so row i, column j sits at i × (n2
            // + 1) + j.
            const std::size_t k = static_cast<std::size_t>(i) * static_cast<std::size_t>(n2 + 1) + static_cast<std::size_t>(j);
            // Nodes the surface drawing has not sampled yet have no height.
            text += CellOrUndefined(k < item.points.size() ? item.points[k].z : NAN, f);
        }
        text += kCRLF;
    }
    return text;
}

// Kinds 304 and 308: t and the point (x, y, z) at resolution + 1 values of t.
std::string SpaceCurveTable(PlotItem& item, FormulaTranslator& ft, const TableFormat& f) {
    const int rows = item.resolution1;
    if (rows < 1) return res::String(kNoTable);
    // Each row is estimated at four cells: t, x, y and z.
    if (std::size_t{4} * static_cast<std::size_t>(f.width) * static_cast<std::size_t>(rows + 2) >= kTooMuchCells)
        return res::String(kTooMuchData);
    StoreKeeper keep(ft);
    // The variable slot of the letter t, counted from op::kAt.
    const int slot = op::kLetterT - op::kAt;
    const Real step = (item.upper - item.lower) / rows;
    std::string text = TableHeader(item.kind, f.width);
    for (int i = 0; i <= rows; ++i) {
        const Real t = item.lower + i * step;
        ft.SetVariable(slot, t);
        text += TableCell(t, f);
        std::array<Real, 3> v{};
        bool ok = true;
        // Stops at the first failing coordinate, and any failure prints a single undefined cell in
        // place of all three values.
        for (int c = 0; c < 3 && ok; ++c) ok = Evaluate(ft, item.trees[static_cast<std::size_t>(kTreeX + c)].get(), v[static_cast<std::size_t>(c)]);
        if (!ok) text += UndefinedCell(f);
        else
            for (Real value : v) text += TableCell(value, f);
        text += kCRLF;
    }
    return text;
}

std::string TrajectoryRows(const PlotItem& item, const ItemAttachment& record, const TrajectoryDriver& driver,
                           const TableFormat& f) {
    std::string text = TableHeader(item.kind, f.width);
    // Without a driver, only the header is returned.
    if (!driver) return text;
    const bool recursion = IsRecursionKind(item.kind);
    driver(item, record, [&](std::span<const Real> row) {
        // The callback returns false to stop the driver once the text reaches
        // kTrajectoryTableLimit. The limit is checked both before and after a row is added, so at
        // most one row runs past it.
        if (text.size() >= kTrajectoryTableLimit) return false;
        for (std::size_t c = 0; c < row.size(); ++c) {
            // For the recursion kinds, the first column is the step number, printed as a rounded
            // integer.
            if (c == 0 && recursion) text += PadCell(std::to_string(RoundToInt(row[0])), f.width);
            else text += CellOrUndefined(row[c], f);
        }
        text += kCRLF;
        return text.size() < kTrajectoryTableLimit;
    });
    return text;
}

}  // namespace

// The width is decimals + 6, so 4 decimals give cells 10 characters wide.
TableFormat InitialTableFormat(int decimals) { return {decimals, decimals + 6}; }

std::string PadCell(std::string_view text, int width) {
    std::string cell(text);
    // Pads on the right only. A longer text is kept whole, so a wide cell pushes the later columns
    // along.
    if (static_cast<int>(cell.size()) < width) cell.append(static_cast<std::size_t>(width) - cell.size(), ' ');
    return cell;
}

std::string TableCell(Real value, const TableFormat& format) {
    char buffer[128];
    // Decimals are clamped to 0..15, and the number gets a minimum field of d + 2 before padding.
    // With d = 2, 3.14159 prints as "3.14".
    const int d = std::clamp(format.decimals, 0, 15);
    std::snprintf(buffer, sizeof buffer, "%*.*Lf", d + 2, d, value);
    return PadCell(buffer, format.width);
}

std::string TableHeader(int16_t kind, int width) {
    const std::string_view columns = HeaderColumns(kind);
    // An unknown kind gives an empty header instead of a blank line.
    if (columns.empty()) return {};
    std::string line;
    for (char c : columns) line += PadCell(std::string_view(&c, 1), width);
    line += kCRLF;
    return line;
}

bool IsTrajectoryTableKind(int16_t kind) {
    return kind == 210 || kind == 211 || kind == 212 || kind == 310 || kind == 312 || kind == 317;
}

std::string FunctionTable(PlotItem& item, FormulaTranslator& ft, const TableFormat& f) {
    const auto columns = std::find_if(kFunctionColumns.begin(), kFunctionColumns.end(),
                                      [&](const FunctionColumns& c) { return c.kind == item.kind; });
    if (columns == kFunctionColumns.end()) return res::String(kNoTable);
    std::string text = TableHeader(item.kind, f.width);
    const int rows = item.tableRows;
    // With 0 rows the step is 0, and only the row at tableStart is printed.
    const Real step = rows != 0 ? (item.tableEnd - item.tableStart) / rows : 0;
    long long last = rows;
    // A row is estimated as one cell for the variable, one per value column, and CR LF. For kind
    // 202 with width 10 that is 4 × 10 + 2 = 42. fit is how many such rows the remaining limit
    // holds; when it is smaller than rows, the loop's last index becomes fit - 2.
    const long long perRow = static_cast<long long>(columns->count + 1) * f.width + 2;
    const long long fit = (static_cast<long long>(kTableTextLimit) - static_cast<long long>(text.size())) / perRow;
    if (fit < last) last = fit - 2;

    StoreKeeper keep(ft);
    // The table varies the item's curve variable, whose slot is counted from op::kAt.
    const int slot = CurveVariable(item) - op::kAt;
    for (long long i = 0; i <= last; ++i) {
        const Real v = item.tableStart + static_cast<Real>(i) * step;
        ft.SetVariable(slot, v);
        text += TableCell(v, f);
        std::array<Real, 3> values{};
        bool ok = true;
        for (int c = 0; c < columns->count && ok; ++c)
            ok = Evaluate(ft, item.trees[static_cast<std::size_t>(columns->trees[static_cast<std::size_t>(c)])].get(),
                          values[static_cast<std::size_t>(c)]);
        if (!ok) text += UndefinedCell(f);
        else
            for (int c = 0; c < columns->count; ++c) text += TableCell(values[static_cast<std::size_t>(c)], f);
        text += kCRLF;
    }
    return text;
}

ItemTable BuildItemTable(PlotItem& item, int trajectory, bool window3D, FormulaTranslator& ft,
                         const TrajectoryDriver& driver, const TableFormat& format) {
    const auto noTable = [] { return ItemTable{res::String(kNoTable), false}; };
    if (IsTrajectoryTableKind(item.kind)) {
        // A trajectory kind needs an existing attachment index. Its flag is true even when the
        // driver yields no rows.
        if (trajectory < 0 || trajectory >= static_cast<int>(item.attachments.size())) return noTable();
        return {TrajectoryRows(item, item.attachments[static_cast<std::size_t>(trajectory)], driver, format), true};
    }
    std::string text;
    // Function kinds are tabled only in a 2D window, and surfaces and space curves only in a 3D
    // one; any other pairing gives the no-table message.
    if (!window3D && (item.kind == 201 || item.kind == 202 || item.kind == 203))
        text = FunctionTable(item, ft, format);
    else if (window3D && (item.kind == 301 || item.kind == 302))
        text = SurfaceTable(item, format);
    else if (window3D && (item.kind == 304 || item.kind == 308))
        text = SpaceCurveTable(item, ft, format);
    else
        return noTable();
    // The flag is found by comparing the text with the two message strings, so it is false when a
    // guard or a missing definition returned one of them instead of rows.
    const bool rows = text != res::String(kNoTable) && text != res::String(kTooMuchData);
    return {std::move(text), rows};
}

std::vector<std::size_t> TableSections(std::string_view text) {
    // The first section always starts at 0, so an empty text gives one section.
    std::vector<std::size_t> starts{0};
    std::size_t start = 0;
    while (text.size() - start > kSectionLength) {
        // Each section ends after the last line feed within kSectionLength characters of its
        // start. When that window holds no line feed, the cut falls at exactly kSectionLength
        // characters.
        const std::size_t lineFeed = text.rfind('\n', start + kSectionLength - 1);
        start = lineFeed != std::string_view::npos && lineFeed >= start ? lineFeed + 1 : start + kSectionLength;
        starts.push_back(start);
    }
    return starts;
}

std::string_view SectionText(std::string_view text, const std::vector<std::size_t>& starts, int k) {
    if (k < 0 || k >= static_cast<int>(starts.size())) return {};
    // An out-of-range k gives an empty view; the last section runs to the end of the text.
    const std::size_t from = std::min(starts[static_cast<std::size_t>(k)], text.size());
    const std::size_t to = k + 1 < static_cast<int>(starts.size()) ? starts[static_cast<std::size_t>(k) + 1] : text.size();
    return text.substr(from, to - from);
}

std::string TableTitle(const PlotItem& item, int trajectory, int current, int sections) {
    std::string title = res::String(kTableWord) + " [" + item.texts[4];
    // Only kind 211 names its integration method, taken from the attachment's engine1 clamped to
    // 0..2.
    if (item.kind == 211 && trajectory >= 0 && trajectory < static_cast<int>(item.attachments.size())) {
        // Built on the first call; after that, the method names stay fixed.
        static const std::array<std::string, 3> methods{"Euler", res::String(kModifiedEuler), "Runge-Kutta"};
        const int method = std::clamp<int>(item.attachments[static_cast<std::size_t>(trajectory)].engine1, 0, 2);
        title += "; " + methods[static_cast<std::size_t>(method)];
    }
    title += "]";
    // With more than one section, the 0-based current is shown 1-based, as in "[sección 2/5]".
    if (sections > 1)
        title += " [" + res::String(kSection) + " " + std::to_string(current + 1) + "/" + std::to_string(sections) + "]";
    return title;
}

}  // namespace zv
