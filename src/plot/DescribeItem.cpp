// The one-line descriptions shown in the inventory, the labels and the lists.
// Texts are single-byte Windows-1252, as everywhere in the core.
#include <algorithm>

#include "layers/NumberFormat.h"
#include "plot/CompileItem.h"

namespace zv {
namespace {

std::string Bound(Real v) { return FormatFixed(v, 8, 6); }

// "; lower <= x <= upper", with "<" at an end whose circle is open.
std::string IntervalSuffix(const PlotItem& p, const char* var) {
    // An end circle value below zero marks an open end and gives a strict "<"; zero or more gives
    // "<=".
    const char* lo = p.LowerEndCircle() < 0 ? "<" : "<=";
    const char* hi = p.UpperEndCircle() < 0 ? "<" : "<=";
    return std::string("; ") + Bound(p.lower) + " " + lo + " " + var + " " + hi + " " + Bound(p.upper);
}

std::string WebSuffix(const PlotItem& p) {
    // A WebSeedSource from 1 to 23 prints as a letter, 1 giving "A" and 3 giving "C". Any other
    // value prints the stored WebSeed number.
    std::string seed = p.WebSeedSource() >= 1 && p.WebSeedSource() <= 23 ? std::string(1, static_cast<char>('A' + p.WebSeedSource() - 1))
                                                                  : FormatFixed(p.WebSeed(), 5, 3);
    return " [red valor semilla " + seed + "; " + std::to_string(p.webSteps) + " pasos]";
}

std::string Explicit(const PlotItem& p) {
    std::string d;
    if (p.IsPolynomial())
        d = "polin\xF3mica #" + std::to_string(p.PolynomialSerial());
    else
        d = "y = " + p.texts[1];
    // A periodic non-polynomial curve wraps its text with period bounds from PeriodStart to
    // PeriodStart + PeriodLength. In that case the locked interval suffix is not added.
    if (p.PeriodicExplicit() && !p.IsPolynomial())
        d = "per[" + d + "; " + Bound(p.PeriodStart()) + " <= x <= " + Bound(p.PeriodStart() + p.PeriodLength()) + "]";
    else if (p.lockedInterval)
        d += IntervalSuffix(p, "x");
    // Polynomials never get the web suffix, even when a web is defined.
    if (p.WebDefined() && !p.IsPolynomial()) d += WebSuffix(p);
    return d;
}

std::string Polar(const PlotItem& p) { return "r = " + p.texts[2] + IntervalSuffix(p, "t"); }

std::string Parametric(const PlotItem& p) {
    return std::string(p.PolarPair() ? "(r,t)" : "(x,y)") + " = (" + p.texts[0] + "," + p.texts[1] + ")" +
           IntervalSuffix(p, "t");
}

std::string Segment(const PlotItem& p) {
    std::string d = p.PolarForm() ? "polar " : "";
    d += "seg (" + p.texts[0] + "," + p.texts[1] + ")";
    // Bit 1 of SegmentArrows puts "<" before the dashes and bit 2 puts ">" after them, so 3 gives
    // "<-->" and 0 gives a plain "--".
    if (p.SegmentArrows() & 1) d += "<";
    d += "--";
    if (p.SegmentArrows() & 2) d += ">";
    return d + "(" + p.texts[2] + "," + p.texts[3] + ")";
}

std::string Line(const PlotItem& p) { return "(" + p.texts[0] + ")x + (" + p.texts[1] + ")y = " + p.texts[2]; }

std::string Point(const PlotItem& p) {
    // The complex form, or PointForm 4, shows only the first text as z.
    if (p.ComplexForm() || p.PointForm() == 4) return "z = " + p.texts[0];
    return std::string(p.PolarForm() ? "(r,t) = " : "(x,y) = ") + "(" + p.texts[0] + "," + p.texts[1] + ")";
}

// A gradient field made by AddGradientField reads "x' = d(F)/dx; y' = d(F)/dy".
std::string VectorField(const PlotItem& p) { return "x' = " + p.texts[0] + "; y' = " + p.texts[1]; }
std::string SlopeField(const PlotItem& p) { return "dy/dx = " + p.texts[2]; }

std::string Recursion(const PlotItem& p) {
    if (p.ComplexForm()) return "z==>" + p.texts[0];
    return "(x,y)==>(" + p.texts[0] + "," + p.texts[1] + ")";
}

std::string Series(const PlotItem& p) {
    // The second text comes first, then the first text, then the first and last indices.
    return "suma(" + p.texts[1] + "," + p.texts[0] + "," + std::to_string(p.SeriesFirstIndex()) + "," + std::to_string(p.SeriesLastIndex()) + ")";
}

std::string Orbital(const PlotItem&) { return "sistema orbital"; }
std::string ExplicitSurface(const PlotItem& p) { return "z = " + p.texts[2]; }
std::string CylindricalSurface(const PlotItem& p) { return "z(r,t) = " + p.texts[2]; }
std::string ParametricSurface(const PlotItem& p) {
    return "(x,y,z) = (" + p.texts[0] + "," + p.texts[1] + "," + p.texts[2] + ")";
}
std::string SphericalSurface(const PlotItem& p) { return "rho = " + p.texts[3]; }
// Returns texts[4] unchanged, the same text DescribeItem falls back on for kinds missing from the
// table.
std::string AsTyped(const PlotItem& p) { return p.texts[4]; }
std::string SpaceField(const PlotItem& p) {
    return "x' = " + p.texts[0] + "; y' = " + p.texts[1] + "; z' = " + p.texts[2];
}
std::string SpaceRecursion(const PlotItem& p) {
    return "(x,y,z)==>(" + p.texts[0] + "," + p.texts[1] + "," + p.texts[2] + ")";
}

struct DescribeRow {
    int16_t kind;
    std::string (*fn)(const PlotItem&);
};

// Searched one row at a time by kind; the first row with a matching kind wins.
constexpr DescribeRow kDescribers[] = {
    {201, Explicit}, {202, Polar},        {203, Parametric}, {204, AsTyped},   {205, Segment},
    {208, Line},     {209, Point},        {210, VectorField}, {211, SlopeField}, {212, Recursion},
    {218, Series},   {219, Orbital},
    {301, ExplicitSurface}, {302, CylindricalSurface}, {303, ParametricSurface}, {316, SphericalSurface},
    {310, SpaceField}, {312, SpaceRecursion},
};

}  // namespace

std::string DescribeItem(const PlotItem& item) {
    const auto* row = std::find_if(std::begin(kDescribers), std::end(kDescribers),
                                   [&](const DescribeRow& r) { return r.kind == item.kind; });
    // Kinds described by the tools that build them keep what those wrote.
    std::string d = row == std::end(kDescribers) ? item.texts[4] : row->fn(item);
    // Cut to kItemTextCapacity - 1 bytes, the most the document writer stores for an item text.
    if (d.size() >= kItemTextCapacity) d.resize(kItemTextCapacity - 1);
    return d;
}

}  // namespace zv
