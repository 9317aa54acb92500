/*
 * Holds the parts the TeX picture writers share: the option check, the view taken from a world
 * map, number text, and the primitives built on the writers' own virtual calls. It also splits a
 * polygon into shading columns. Segment, ThickMark and ArcAsCurve call the derived writer's
 * DotsOn, Rule, Straight, LineThickness and curve methods. Line and Num build the out_ text that
 * Output returns.
 */
#include "layers/TeXPicture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "layers/NumberReader.h"

namespace zv {

namespace {

// Two x values closer than this count as equal, and a segment with a smaller run or rise counts as
// axis-parallel.
constexpr Real kZero = 1e-16L;

// Widens [lo, hi] by the chain's y values at x (both ends of a vertical
// segment there count).
void ChainAt(const std::vector<WorldPoint>& chain, Real x, Real& lo, Real& hi) {
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        const WorldPoint& a = chain[i];
        const WorldPoint& b = chain[i + 1];
        // Segments whose x range misses x are skipped; a spanning segment gives an interpolated y,
        // e.g. a=(0,0), b=(2,4) at x=1 gives y=2.
        if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) continue;
        // A vertical segment has no single y at its x, so both end y values widen the range
        // instead of dividing by a near-zero run.
        const bool vertical = std::fabs(b.x - a.x) < kZero;
        const Real y1 = vertical ? a.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        const Real y2 = vertical ? b.y : y1;
        lo = std::min({lo, y1, y2});
        hi = std::max({hi, y1, y2});
    }
}

}  // namespace

ErrorCode CheckTeXPictureOptions(const TeXPictureOptions& o) {
    const bool needsBox = o.type == TeXDocumentType::TeXStandalone || o.type == TeXDocumentType::LaTeXStandalone;
    if (needsBox && (o.boxNumber < 0 || o.boxNumber > 255)) return err::kFueraDeLimites;
    // The negated comparison also rejects a NaN width.
    if (!(o.widthCm >= 0.1L) || o.whitespace < 0) return err::kFueraDeLimites;
    return err::kOk;
}

TeXView TeXViewOf(const WorldMap& map) {
    TeXView v;
    const ViewRect& r = map.View();
    v.xMin = r.xMin;
    v.xMax = r.xMax;
    v.yMin = r.yMin;
    v.yMax = r.yMax;
    v.width = map.Image().width;
    v.height = map.Image().height;
    // Three pixel heights in world units, so a thick mark spans six pixels of the image.
    v.markHalf = 3 * map.PixelSizeY();
    return v;
}

TeXPictureWriter::TeXPictureWriter(const TeXView& view, const NumberFormat& format, const TeXPictureOptions& options)
    : view_(view), format_(format), options_(options) {}

std::string TeXPictureWriter::Num(Real value) const {
    // No padding: the field width lines up columns, a TeX word needs none.
    // A negative zero is written as zero.
    std::string s = FormatFixed(value, 0, format_.decimals);
    // A text made only of '-', '0' and '.', such as "-0.00", is a zero, so its sign is dropped.
    const bool zero = s.find_first_not_of("-0.") == std::string::npos;
    if (zero && !s.empty() && s[0] == '-') s.erase(0, 1);
    return s;
}

void TeXPictureWriter::Line(const std::string& text) {
    out_ += text;
    out_ += "\r\n";
}

ErrorCode TeXPictureWriter::Units(std::string& ux, std::string& uy) const {
    const Real hw = view_.HalfWidth();
    const Real hh = view_.HalfHeight();
    const Real w = options_.widthCm;
    // ux maps the view's full width onto widthCm, e.g. 1 for a 10 cm picture of a view 10 units
    // wide; uy makes the y range span widthCm times height/width.
    ux = Num(w / (2 * hw));
    uy = Num(view_.height * 0.5L * w / (view_.width * hh));
    Real back = 0;
    // Reading ux back from its text shows whether the decimals kept it within about ten per cent;
    // with no decimals a true unit of 0.4 prints "0", reads back as 0 and gives the error.
    if (ReadPlainNumber(ux, back) != err::kOk || std::fabs(back * 2 * hw / w - 1) > 0.1L + 1e-13L)
        return err::kDatosInconsistentes;
    return err::kOk;
}

void TeXPictureWriter::Segment(Real x1, Real y1, Real x2, Real y2, Real d) {
    // Too-short lines return before any dots are switched on, so no empty dotted group is written.
    if (std::hypot(x2 - x1, y2 - y1) < view_.PixelSizeX() / 5) return;
    if (d > 0) DotsOn(d);
    if (std::fabs(x2 - x1) < kZero || std::fabs(y2 - y1) < kZero)
        Rule(x1, y1, x2, y2);
    else
        Straight(x1, y1, x2, y2);
    if (d > 0) DotsOff();
}

void TeXPictureWriter::ThickMark(Real x, Real y) {
    const Real t = view_.markHalf;
    // markHalf is converted to cm with the same scale as ux; the default thickness is restored
    // afterwards so later lines are unaffected.
    LineThickness(t * options_.widthCm / view_.HalfWidth());
    Rule(x, y - t, x, y + t);
    DefaultThickness();
}

void TeXPictureWriter::ArcAsCurve(Real cx, Real cy, Real dx, Real dy, Real degrees) {
    CurveStart();
    // degrees / 20 in radians; the 21 points rotate the start offset (dx, dy) round the centre
    // from angle 0 up to degrees.
    const Real step = degrees / 20 * 3.14159265358979323846L / 180;
    for (int i = 0; i <= 20; ++i) {
        const Real a = step * i;
        CurvePoint(cx + dx * std::cos(a) - dy * std::sin(a), cy + dx * std::sin(a) + dy * std::cos(a));
    }
    CurveEnd();
}

std::vector<ShadeColumn> ShadeColumns(std::span<const WorldPoint> points) {
    std::vector<ShadeColumn> columns;
    // Fewer than three points enclose no area, so no columns are made.
    if (points.size() < 3) return columns;
    std::size_t left = 0, right = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Strict comparisons keep the first of several equally extreme points.
        if (points[i].x < points[left].x) left = i;
        if (points[i].x > points[right].x) right = i;
    }
    // The two ways round from the leftmost to the rightmost point.
    std::vector<WorldPoint> a, b;
    const std::size_t n = points.size();
    // Chain a walks forward in index order and b backward; both start at the leftmost point and
    // end at the rightmost, so together they cover every edge.
    for (std::size_t i = left;; i = (i + 1) % n) {
        a.push_back(points[i]);
        if (i == right) break;
    }
    for (std::size_t i = left;; i = (i + n - 1) % n) {
        b.push_back(points[i]);
        if (i == right) break;
    }
    std::vector<Real> xs;
    for (const WorldPoint& p : points) xs.push_back(p.x);
    std::sort(xs.begin(), xs.end());
    // After sorting, x values within kZero of each other merge into one column.
    xs.erase(std::unique(xs.begin(), xs.end(), [](Real u, Real v) { return std::fabs(u - v) < kZero; }), xs.end());
    for (Real x : xs) {
        // Each chain runs from the leftmost x to the rightmost, so some segment of each covers
        // every corner's x and replaces these infinite starting bounds.
        Real lo = std::numeric_limits<Real>::infinity(), hi = -lo;
        ChainAt(a, x, lo, hi);
        ChainAt(b, x, lo, hi);
        columns.push_back({x, lo, hi});
    }
    return columns;
}

}  // namespace zv
