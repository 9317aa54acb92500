/*
 * Turns a recorded picture into TeX drawing calls. A visitor receives each recorded pen, brush,
 * fill, line, shape and text in order, and keeps the current pen visibility, fill, dash code,
 * alignment and colours as state for the drawing calls that follow. Pixel coordinates become world
 * coordinates, each rounded to the shortest decimal within half a pixel. A fill covering the whole
 * picture is taken as the page colour; after that, pens and brushes of that colour draw nothing.
 * PictureAsTeX picks the PiCTeX or TikZ writer, begins it, replays the picture, ends it, and
 * returns the text with the units code from Begin.
 */
#include "layers/windows/PictureTeX.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zv {

namespace {

using platform::PicturePoint;

// Ellipses up to this many pixels across are points (markers), not circles.
constexpr int kLargestPoint = 14;

// Maps a pen style to the writer's dash code. Solid, null and any other style give 0, so an
// unlisted style draws as a plain line.
int StyleCode(platform::PenStyle s) {
    switch (s) {
        case platform::PenStyle::Dot: return 1;
        case platform::PenStyle::Dash: return 2;
        case platform::PenStyle::DashDot: return 3;
        case platform::PenStyle::DashDotDot: return 4;
        default: return 0;
    }
}

// The shortest decimal within half a pixel of a value: the recording knows
// the drawing only to the pixel, and the axes and grid lie at round values.
Real Simplest(Real value, Real pixel) {
    const Real half = std::fabs(pixel) / 2;
    Real scale = 1;
    // Tries 0 to 11 decimals. For 2.0037 with pixel 0.001 (half 0.0005), 2, 2.0 and 2.00 are all
    // 0.0037 off, while 2.004 is 0.0003 off, so 2.004 is returned. With pixel 0.01, 2 already
    // fits.
    for (int decimals = 0; decimals < 12; ++decimals, scale *= 10) {
        const Real rounded = std::round(value * scale) / scale;
        if (std::fabs(rounded - value) <= half) return rounded;
    }
    // Reached when no rounding fits within twelve decimals, e.g. with a zero pixel size and a
    // value that has more decimals; the value then passes unrounded.
    return value;
}

// A text counts as numeric only if it has at least one digit and nothing but digits, points, signs
// and spaces. "1.5" and "- 2" qualify; "-" and "" do not.
bool LooksNumeric(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789.-+ ") == std::string::npos &&
           text.find_first_of("0123456789") != std::string::npos;
}

// State calls (pen, brush, alignment, text colour) arrive before the drawing calls that use them,
// so each drawing method reads the latest state seen.
class TeXVisitor final : public platform::PictureVisitor {
public:
    TeXVisitor(const WorldMap& map, TeXPictureWriter& writer, int width, int height)
        : map_(map), w_(writer), width_(width), height_(height) {}

    // A pen is invisible when it is null or matches the page colour found by FillRect. Its width
    // is ignored. The dash code goes to the writer only when it differs from the last one sent,
    // which starts at 0.
    void Pen(platform::PenStyle style, int, platform::ColorRef colour) override {
        penVisible_ = style != platform::PenStyle::Null && !(haveBackground_ && colour == background_);
        const int code = StyleCode(style);
        if (code != style_) w_.LineStyle(code, false), style_ = code;
        LineColour(colour);
    }
    void Brush(platform::BrushStyle style, platform::ColorRef colour) override {
        // Only solid brushes not in the page colour count as filled. filled_ decides whether
        // polygons are shaded and whether markers are drawn hollow.
        filled_ = style == platform::BrushStyle::Solid && !(haveBackground_ && colour == background_);
    }
    void TextAlign(unsigned bits) override { align_ = bits; }
    void TextColour(platform::ColorRef colour) override { textColour_ = colour; }

    // Only a fill reaching every edge is used, and only to remember the page colour; smaller fills
    // are not written at all.
    void FillRect(const platform::Rect& r, platform::ColorRef colour) override {
        // The background fill covers the whole picture: it is the page itself.
        if (r.left <= 0 && r.top <= 0 && r.right >= width_ && r.bottom >= height_) {
            background_ = colour;
            haveBackground_ = true;
        }
    }
    void Line(PicturePoint a, PicturePoint b) override {
        if (!penVisible_) return;
        const WorldPoint p = World(a), q = World(b);
        w_.Segment(p.x, p.y, q.x, q.y, 0);
    }
    void Polyline(std::span<const PicturePoint> points) override {
        if (!penVisible_ || points.empty()) return;
        // A two-point polyline is written as one segment rather than as a curve.
        if (points.size() == 2) return Line(points[0], points[1]);
        w_.CurveStart();
        for (const PicturePoint& p : points) {
            const WorldPoint q = World(p);
            w_.CurvePoint(q.x, q.y);
        }
        w_.CurveEnd();
    }
    // The shade is written before the outline, so the outline lies on top. The shade grid is set
    // once per visitor, before the first shaded polygon.
    void Polygon(std::span<const PicturePoint> points) override {
        if (points.empty()) return;
        if (filled_) {
            std::vector<WorldPoint> world;
            for (const PicturePoint& p : points) world.push_back(World(p));
            if (!shadeGridSet_) w_.ShadeGrid(0, 0), shadeGridSet_ = true;
            w_.ShadePolygon(world);
        }
        if (!penVisible_) return;
        // The first point is repeated at the end, so a 3-point triangle becomes a 4-point curve
        // back to its start.
        std::vector<PicturePoint> closed(points.begin(), points.end());
        closed.push_back(points.front());
        Polyline(closed);
    }
    void Rectangle(const platform::Rect& r) override {
        if (!penVisible_) return;
        // The rect's right and bottom are exclusive, hence the -1: the corners are the last pixels
        // inside.
        const WorldPoint a = World({double(r.left), double(r.top)}), b = World({double(r.right - 1), double(r.bottom - 1)});
        w_.Rectangle(a.x, a.y, b.x, b.y);
    }
    void Ellipse(const platform::Rect& r) override {
        // The size is the larger of width and height. A 10×8 rect gives 10, at most 14, so it
        // becomes a marker of radius 5 at its centre, drawn even when the pen is invisible. Larger
        // ellipses become a full 360° curve from the centre, with the radius set by the right edge
        // point.
        const int across = std::max(r.right - r.left, r.bottom - r.top);
        const double cx = (r.left + r.right - 1) / 2.0, cy = (r.top + r.bottom - 1) / 2.0;
        if (across <= kLargestPoint) return PointAt(cx, cy, across);
        if (!penVisible_) return;
        const WorldPoint c = World({cx, cy}), s = World({double(r.right - 1), cy});
        w_.ArcAsCurve(c.x, c.y, s.x - c.x, s.y - c.y, 360);
    }
    void Arc(const platform::Rect& r, platform::Point from, platform::Point to) override {
        if (!penVisible_) return;
        const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
        const double rx = (r.right - r.left) / 2.0;
        // Counter-clockwise on the screen is clockwise in pixels (y grows down).
        const double a0 = std::atan2(cy - from.y, from.x - cx), a1 = std::atan2(cy - to.y, to.x - cx);
        // The sweep in degrees always lies in (0, 360]. A start at 90° and an end at 0° give -90,
        // which is raised to 270; equal start and end points give a full 360.
        double sweep = (a1 - a0) * 180 / 3.14159265358979323846;
        if (sweep <= 0) sweep += 360;
        const WorldPoint c = World({cx, cy});
        // The start point lies at the start angle on a circle of the horizontal radius rx, with y
        // flipped back into pixel orientation.
        const WorldPoint s = World({cx + rx * std::cos(a0), cy - rx * std::sin(a0)});
        w_.ArcAsCurve(c.x, c.y, s.x - c.x, s.y - c.y, sweep);
    }
    void Text(platform::Point at, const std::string& text, int fontHeight) override {
        if (text.empty()) return;
        double y = at.y;
        // Horizontally, right gives "r", centred gives nothing and anything else gives "l".
        // Vertically, baseline gives "B" and bottom gives "b". Any other vertical alignment gets
        // "t" when centred; when left or right aligned it gets no letter and moves down half the
        // font height. A bare "[]" is passed as "".
        const unsigned h = align_ & 6u, v = align_ & 24u;
        std::string horizontal = h == platform::kAlignRight ? "r" : h == platform::kAlignCenter ? "" : "l";
        std::string vertical;
        if (v == platform::kAlignBaseline) {
            vertical = "B";
        } else if (v == platform::kAlignBottom) {
            vertical = "b";
        } else if (horizontal.empty()) {
            vertical = "t";
        } else {
            // A text beside its point is centred on it, as labels of the y axis are.
            y += std::abs(fontHeight) / 2.0;
        }
        // The writer's colour stays at the text colour until the next Pen call sets it again.
        LineColour(textColour_);
        const WorldPoint p = World({double(at.x), y});
        const std::string position = "[" + horizontal + vertical + "]";
        w_.Text(TeXEscaped(text), position == "[]" ? "" : position, p.x, p.y, LooksNumeric(text));
    }

private:
    // Each axis is rounded with its own pixel size, so x and y may keep different numbers of
    // decimals.
    WorldPoint World(PicturePoint p) const {
        const WorldPoint w = map_.ToWorld(p.x, p.y);
        return {Simplest(w.x, map_.PixelSizeX()), Simplest(w.y, map_.PixelSizeY())};
    }

    // Only the low 24 bits of the colour are passed on.
    void LineColour(platform::ColorRef c) { w_.Colour(c & 0xffffffu); }

    void PointAt(double x, double y, double across) {
        const WorldPoint p = World({x, y});
        // The radius is half the size, rounded: 14 gives 7 and 5 gives 3. The marker is hollow
        // unless a filled brush is current.
        w_.Point(p.x, p.y, static_cast<int>(std::lround(across / 2)), !filled_);
    }

    const WorldMap& map_;
    TeXPictureWriter& w_;
    int width_, height_;
    bool penVisible_ = true;
    bool filled_ = false;
    int style_ = 0;
    unsigned align_ = 0;
    platform::ColorRef textColour_ = 0;
    // Meaningful only once haveBackground_ is set; before that, no colour counts as the page.
    platform::ColorRef background_ = 0;
    bool haveBackground_ = false;
    bool shadeGridSet_ = false;
};

}  // namespace

// The seven listed characters get a backslash. ~ and ^ become accent commands with an empty group,
// and a backslash becomes math-mode \backslash. For example, "50%_a" gives "50\%\_a". All other
// bytes pass unchanged.
std::string TeXEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '#': case '$': case '%': case '&': case '_': case '{': case '}': out += '\\'; out += c; break;
            case '~': out += "\\~{}"; break;
            case '^': out += "\\^{}"; break;
            case '\\': out += "$\\backslash$"; break;
            default: out += c;
        }
    }
    return out;
}

// A fresh visitor per call means page colour and style state never carry over between pictures;
// the picture size lets it recognise the full-page fill.
void WritePictureAsTeX(const platform::Picture& picture, const WorldMap& map, TeXPictureWriter& writer) {
    const platform::Size s = picture.GetSize();
    TeXVisitor visitor(map, writer, s.width, s.height);
    picture.Visit(visitor);
    writer.LineStyle(0, true);
}

TeXPictureText PictureAsTeX(const platform::Picture& picture, const WorldMap& map, const NumberFormat& format,
                            const TeXPictureOptions& options, TeXDialect dialect) {
    // The order must hold: Begin before the primitives, End before Output. Begin's code becomes
    // the units code, while the text is returned in every case.
    const TeXView view = TeXViewOf(map);
    std::unique_ptr<TeXPictureWriter> writer =
        dialect == TeXDialect::Tikz ? MakeTikzWriter(view, format, options) : MakePictexWriter(view, format, options);
    TeXPictureText result;
    result.unitsCode = writer->Begin();
    WritePictureAsTeX(picture, map, *writer);
    writer->End();
    result.text = writer->Output();
    return result;
}

}  // namespace zv
