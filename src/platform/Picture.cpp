/*
 * Replays a recorded list of drawing operations onto a DC, either at the picture's own size or
 * stretched into a destination rectangle. It also reports the same operations to a visitor in
 * picture coordinates, and makes copies whose coordinates are multiplied by an integer factor.
 * Play maps picture pixels to DC pixels through a Mapping, which holds scale factors and an
 * origin; far edges of boxes are mapped through their last inside pixel. Each operation's v array
 * is read by position according to its kind, so Play, Visit and Scaled must agree on each kind's
 * layout.
 */
#include "platform/Picture.h"

#include <cmath>

#include "platform/DC.h"
#include "platform/qt/PictureImpl.h"

namespace zv::platform {
namespace {

// Device pixels of the picture to the pixels of the DC it is played on.
struct Mapping {
    double sx = 1, sy = 1;
    int ox = 0, oy = 0;
    // Example: with sx 0.5 and ox 10, x 7 maps to 10 + lround(3.5) = 14.
    int X(int x) const { return ox + static_cast<int>(std::lround(x * sx)); }
    int Y(int y) const { return oy + static_cast<int>(std::lround(y * sy)); }
    // Widths 0 and 1 keep their value, so hairlines stay hairlines. Other widths scale by the mean
    // factor and never fall below 1: width 3 with sx 2 and sy 1 gives lround(4.5) = 5.
    int Width(int w) const { return w <= 1 ? w : std::max(1, static_cast<int>(std::lround(w * (sx + sy) / 2))); }
    // The far edges of a rectangle, an ellipse or an arc's box: the shape
    // ends one pixel before them, and that last pixel is what is mapped, so
    // that a shape filled without a pen (a metafile's filled rectangle)
    // covers exactly its share of the larger or smaller picture.
    int FarX(int x) const { return X(x - 1) + 1; }
    // Example: a far edge of 10 at scale 2 gives X(9) + 1 = 19, so the last inside pixel, 9, lands
    // at 18.
    int FarY(int y) const { return Y(y - 1) + 1; }
};

void PlayOp(const PictureOp& op, DC& dc, const Mapping& m) {
    const std::vector<int32_t>& v = op.v;
    auto points = [&] {
        std::vector<Point> pts;
        // An odd trailing value is ignored.
        for (size_t i = 0; i + 1 < v.size(); i += 2) pts.push_back({m.X(v[i]), m.Y(v[i + 1])});
        return pts;
    };
    switch (op.kind) {
        case OpKind::SetPen: dc.SetPen(static_cast<PenStyle>(v[0]), m.Width(v[1]), static_cast<ColorRef>(v[2])); break;
        case OpKind::SetBrush: dc.SetBrush(static_cast<BrushStyle>(v[0]), static_cast<ColorRef>(v[1])); break;
        case OpKind::SetFont: {
            LogFont f = op.font;
            // Height and width scale by sy and sx; a 0 height or width stays 0, which means the
            // default.
            f.height = static_cast<int32_t>(std::lround(f.height * m.sy));
            f.width = static_cast<int32_t>(std::lround(f.width * m.sx));
            dc.SetFont(f);
            break;
        }
        case OpKind::SetTextColor: dc.SetTextColor(static_cast<ColorRef>(v[0])); break;
        case OpKind::SetBkColor: dc.SetBkColor(static_cast<ColorRef>(v[0])); break;
        case OpKind::SetBkMode: dc.SetBkMode(static_cast<BkMode>(v[0])); break;
        case OpKind::SetTextAlign: dc.SetTextAlign(static_cast<unsigned>(v[0])); break;
        case OpKind::SetRop: dc.SetRop(static_cast<RasterOp>(v[0])); break;
        case OpKind::SetClip: dc.SetClipRect({m.X(v[0]), m.Y(v[1]), m.X(v[2]), m.Y(v[3])}); break;
        case OpKind::ClearClip: dc.ClearClip(); break;
        case OpKind::MoveTo: dc.MoveTo(m.X(v[0]), m.Y(v[1])); break;
        case OpKind::LineTo: dc.LineTo(m.X(v[0]), m.Y(v[1])); break;
        case OpKind::Polyline: dc.Polyline(points()); break;
        case OpKind::PolylineFine: {
            // v[0] is the number of parts per pixel, and the points are in those finer units, so
            // the origin is multiplied by it: with parts 4, ox 10, x 8 and scale 1, the result is
            // 48.
            const int parts = v[0];
            std::vector<Point> pts;
            for (size_t i = 1; i + 1 < v.size(); i += 2)
                pts.push_back({m.ox * parts + static_cast<int>(std::lround(v[i] * m.sx)),
                               m.oy * parts + static_cast<int>(std::lround(v[i + 1] * m.sy))});
            dc.PolylineFine(pts, parts);
            break;
        }
        case OpKind::Polygon: dc.Polygon(points()); break;
        // The near corner maps through X and Y and the far corner through FarX and FarY, while
        // FillRect and SetClip map both corners directly.
        case OpKind::Rectangle: dc.Rectangle(m.X(v[0]), m.Y(v[1]), m.FarX(v[2]), m.FarY(v[3])); break;
        case OpKind::FillRect: dc.FillRect({m.X(v[0]), m.Y(v[1]), m.X(v[2]), m.Y(v[3])}, static_cast<ColorRef>(v[4])); break;
        case OpKind::Ellipse: dc.Ellipse(m.X(v[0]), m.Y(v[1]), m.FarX(v[2]), m.FarY(v[3])); break;
        case OpKind::Arc:
            dc.Arc(m.X(v[0]), m.Y(v[1]), m.FarX(v[2]), m.FarY(v[3]), m.X(v[4]), m.Y(v[5]), m.X(v[6]), m.Y(v[7]));
            break;
        case OpKind::SetPixel:
            // A pixel played larger covers its whole cell: a lattice of
            // shading dots printed on a page looks as it does on the screen.
            if (m.sx > 1.0 || m.sy > 1.0)
                dc.FillRect({m.X(v[0]), m.Y(v[1]), m.X(v[0] + 1), m.Y(v[1] + 1)}, static_cast<ColorRef>(v[2]));
            else
                dc.SetPixel(m.X(v[0]), m.Y(v[1]), static_cast<ColorRef>(v[2]));
            break;
        case OpKind::TextOut: dc.TextOut(m.X(v[0]), m.Y(v[1]), op.text); break;
        case OpKind::StretchBlt:
            // A StretchBlt with no stored image draws nothing.
            if (op.image) dc.StretchBlt({m.X(v[0]), m.Y(v[1]), m.X(v[2]), m.Y(v[3])}, *op.image, static_cast<RasterOp>(v[4]));
            break;
    }
}

}  // namespace

Picture::Picture(int width, int height) : impl_(std::make_unique<Impl>()) {
    impl_->width = width;
    impl_->height = height;
}

Picture::Picture(const Picture& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}

Picture& Picture::operator=(const Picture& other) {
    if (this != &other) *impl_ = *other.impl_;
    return *this;
}

Picture::~Picture() = default;

Size Picture::GetSize() const { return {impl_->width, impl_->height}; }
int Picture::OperationCount() const { return static_cast<int>(impl_->ops.size()); }

void Picture::Play(DC& dc) const {
    Mapping m;
    // A default Mapping is the identity: scale 1 and origin 0.
    for (const PictureOp& op : impl_->ops) PlayOp(op, dc, m);
}

void Picture::Play(DC& dc, const Rect& dest) const {
    Mapping m;
    // A width or height that is not positive keeps scale 1 on that axis instead of being divided
    // by. Example: a 100-wide picture in a 200-wide rectangle gives sx 2.
    m.sx = impl_->width > 0 ? static_cast<double>(dest.Width()) / impl_->width : 1.0;
    m.sy = impl_->height > 0 ? static_cast<double>(dest.Height()) / impl_->height : 1.0;
    m.ox = dest.left;
    m.oy = dest.top;
    for (const PictureOp& op : impl_->ops) PlayOp(op, dc, m);
}

}  // namespace zv::platform

namespace zv::platform {

void Picture::Visit(PictureVisitor& visitor) const {
    // The current position starts at (0,0), and each LineTo is reported as a line from the last
    // MoveTo or LineTo end.
    Point at;
    auto points = [](const std::vector<int32_t>& v, size_t first, double parts) {
        std::vector<PicturePoint> pts;
        // Dividing by parts turns PolylineFine's finer units back into pixels: 48 with parts 4
        // gives 12.0.
        for (size_t i = first; i + 1 < v.size(); i += 2) pts.push_back({v[i] / parts, v[i + 1] / parts});
        return pts;
    };
    for (const PictureOp& op : impl_->ops) {
        const std::vector<int32_t>& v = op.v;
        switch (op.kind) {
            case OpKind::SetPen: visitor.Pen(static_cast<PenStyle>(v[0]), v[1], static_cast<ColorRef>(v[2])); break;
            case OpKind::SetBrush: visitor.Brush(static_cast<BrushStyle>(v[0]), static_cast<ColorRef>(v[1])); break;
            case OpKind::SetTextAlign: visitor.TextAlign(static_cast<unsigned>(v[0])); break;
            case OpKind::SetTextColor: visitor.TextColour(static_cast<ColorRef>(v[0])); break;
            case OpKind::MoveTo: at = {v[0], v[1]}; break;
            case OpKind::LineTo:
                visitor.Line({static_cast<double>(at.x), static_cast<double>(at.y)},
                             {static_cast<double>(v[0]), static_cast<double>(v[1])});
                at = {v[0], v[1]};
                break;
            case OpKind::Polyline: visitor.Polyline(points(v, 0, 1)); break;
            // A part count that is not positive is treated as 1.
            case OpKind::PolylineFine: visitor.Polyline(points(v, 1, v[0] > 0 ? v[0] : 1)); break;
            case OpKind::Polygon: visitor.Polygon(points(v, 0, 1)); break;
            case OpKind::Rectangle: visitor.Rectangle({v[0], v[1], v[2], v[3]}); break;
            case OpKind::FillRect: visitor.FillRect({v[0], v[1], v[2], v[3]}, static_cast<ColorRef>(v[4])); break;
            case OpKind::Ellipse: visitor.Ellipse({v[0], v[1], v[2], v[3]}); break;
            case OpKind::Arc: visitor.Arc({v[0], v[1], v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]}); break;
            case OpKind::SetPixel: visitor.Pixel({v[0], v[1]}, static_cast<ColorRef>(v[2])); break;
            // The text size passed is the recorded font's height, not scaled.
            case OpKind::TextOut: visitor.Text({v[0], v[1]}, op.text, op.font.height); break;
            // Font, clip, background, raster-op and image operations are not reported.
            default: break;
        }
    }
}

Picture Picture::Scaled(int factor) const {
    // Factors below 2 give a plain copy with factor 1.
    const int f = factor > 1 ? factor : 1;
    Picture out(impl_->width * f, impl_->height * f);
    out.impl_->ops = impl_->ops;
    for (PictureOp& op : out.impl_->ops) {
        std::vector<int32_t>& v = op.v;
        auto all = [&](size_t first, size_t count) {
            // The check against v.size() stops a short array from being written past its end.
            for (size_t i = first; i < first + count && i < v.size(); ++i) v[i] *= f;
        };
        // A shape's box ends one pixel before its far edges (as when played).
        auto box = [&] {
            v[0] *= f, v[1] *= f;
            // Example: with factor 3, a far edge of 10 becomes (10-1)*3+1 = 28, which matches what
            // FarX gives when the same box is played at scale 3.
            v[2] = (v[2] - 1) * f + 1, v[3] = (v[3] - 1) * f + 1;
        };
        switch (op.kind) {
            // A zero or negative pen width counts as 1 before scaling, so a hairline becomes an
            // f-pixel pen.
            case OpKind::SetPen: v[1] = std::max(1, v[1]) * f; break;
            case OpKind::SetFont:
                op.font.height *= f;
                op.font.width *= f;
                break;
            case OpKind::SetClip:
            case OpKind::FillRect:
            case OpKind::StretchBlt: all(0, 4); break;
            case OpKind::Rectangle:
            case OpKind::Ellipse: box(); break;
            case OpKind::Arc:
                box();
                all(4, 4);
                break;
            case OpKind::SetPixel:
                // Becomes its f x f square (see playing into a larger rectangle).
                op.kind = OpKind::FillRect;
                // The colour moves from v[2] to v[4], where FillRect reads it.
                v = {v[0] * f, v[1] * f, (v[0] + 1) * f, (v[1] + 1) * f, v[2]};
                break;
            case OpKind::MoveTo:
            case OpKind::LineTo:
            case OpKind::TextOut: all(0, 2); break;
            case OpKind::Polyline:
            case OpKind::Polygon: all(0, v.size()); break;
            // The first value is the part count and stays as it is; only the points are
            // multiplied.
            case OpKind::PolylineFine: all(1, v.size() - 1); break;
            default: break;
        }
    }
    return out;
}

}  // namespace zv::platform
