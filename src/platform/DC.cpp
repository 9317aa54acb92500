/*
 * A drawing context that works on one of three targets: an Image, painted through a fresh QPainter
 * per call; a Picture, whose operation list gets each call appended instead of drawn; or an
 * external QPainter attached by qt::AttachDevice for vector output. Setters keep pen, brush, font,
 * colours, alignment, raster operation and clip in Impl and, when recording, also append them, so
 * a replay sees the same state changes in order. Each drawing call tries Record first and returns
 * if it recorded; otherwise it paints through Paint or WithPainter with a painter set up from that
 * state.
 */
#include "platform/DC.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <optional>
#include <vector>

#include "platform/qt/DcDevice.h"
#include "platform/qt/FontMap.h"
#include "platform/qt/ImageImpl.h"
#include "platform/qt/PictureImpl.h"

namespace zv::platform {
namespace {

// Copy, and any value not listed, maps to Source mode, which replaces destination pixels instead
// of blending with them.
QPainter::CompositionMode ModeOf(RasterOp op) {
    switch (op) {
        case RasterOp::Xor: return QPainter::RasterOp_SourceXorDestination;
        case RasterOp::NotXor: return QPainter::RasterOp_NotSourceXorDestination;
        case RasterOp::Invert: return QPainter::RasterOp_NotDestination;
        case RasterOp::Copy: break;
    }
    return QPainter::CompositionMode_Source;
}

// Dash patterns of thin styled pens, in pixels.
QList<qreal> DashesOf(PenStyle style) {
    switch (style) {
        case PenStyle::Dash: return {18, 6};
        case PenStyle::Dot: return {3, 3};
        case PenStyle::DashDot: return {9, 6, 3, 6};
        case PenStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
        default: return {};
    }
}

// The y difference is negated because image y grows downward, so the result is counterclockwise as
// seen on screen; centre (10,10) and point (10,0) give atan2(10,0), which is 90 degrees.
double AngleDegrees(double cx, double cy, int x, int y) {
    return std::atan2(-(y - cy), x - cx) * 180.0 / M_PI;
}

}  // namespace

// When recording or drawing on a device, target points at scratch, so Q(), GetPixel and Target()
// still have an image to work on.
struct DC::Impl {
    Image* target = nullptr;
    Picture::Impl* rec = nullptr;   // recording into a picture
    QPainter* device = nullptr;     // drawing on a vector device (SVG, PDF)
    std::optional<QRgb> pendingClear;  // the target is cleared to it before it is first used
    QSize deviceSize;
    Image scratch;
    PenStyle penStyle = PenStyle::Solid;
    int penWidth = 1;
    ColorRef penColor = 0;
    BrushStyle brushStyle = BrushStyle::Solid;
    ColorRef brushColor = Rgb(255, 255, 255);
    LogFont font;
    QFont qfont;
    ColorRef textColor = 0;
    ColorRef bkColor = Rgb(255, 255, 255);
    BkMode bkMode = BkMode::Opaque;
    // Alignment bits; TextOut reads its horizontal and vertical parts separately.
    unsigned align = 0;
    RasterOp rop = RasterOp::Copy;
    std::optional<QRect> clip;
    Point current;
    bool antialias = false;
    int scale = 1;  // image pixels per drawing unit

    // Antialiasing applies to copy drawing on images only: raster operations
    // must stay exact, and vector devices keep their own rendering.
    bool Smooth() const { return antialias && rop == RasterOp::Copy && !device && !rec; }

    // Every path that touches target pixels directly goes through here, so a deferred clear is
    // done before the first read or write; the reference lets BitBlt replace the whole image.
    QImage& Q() {
        if (pendingClear) {
            target->impl().image.fill(*pendingClear);
            pendingClear.reset();
        }
        return target->impl().image;
    }

    QPen MakePen() const {
        if (penStyle == PenStyle::Null) return QPen(Qt::NoPen);
        QPen pen(qt::ToQColor(penColor));
        if (penWidth <= 1) {
            // A thin pen covers whole pixels and leaves out a line's last pixel.
            pen.setWidth(1);
            // A scaled context draws the thin pen as wide as a unit.
            pen.setCosmetic(scale == 1);
            pen.setCapStyle(Qt::FlatCap);
            QList<qreal> dashes = DashesOf(penStyle);
            if (!dashes.isEmpty()) pen.setDashPattern(dashes);
        } else {
            pen.setWidth(penWidth);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
        }
        return pen;
    }

    QBrush MakeBrush() const {
        // Every style other than Hollow fills solidly with brushColor.
        if (brushStyle == BrushStyle::Hollow) return QBrush(Qt::NoBrush);
        return QBrush(qt::ToQColor(brushColor));
    }

    // Runs f with a painter on the target: a fresh one on the image (so that
    // copies of the image never share a painter), or the device's.
    template <class F>
    void WithPainter(F&& f) {
        // The device painter is saved and restored around f, so the composition mode, clip, pen
        // and transforms f sets do not carry over into the next call; an image painter is made new
        // for every call and needs no such care.
        if (device) {
            device->save();
            f(*device);
            device->restore();
            return;
        }
        QImage& image = Q();
        // A null target image is skipped without drawing.
        if (image.isNull()) return;
        QPainter p(&image);
        // The scale sits on the painter, so drawing coordinates stay in units and each unit covers
        // scale by scale image pixels.
        if (scale != 1) p.scale(scale, scale);
        f(p);
    }

    // `smoothable` is false for shapes that gain nothing from antialiasing
    // (upright rectangles) and would only get soft edges.
    template <class F>
    void Paint(F&& draw, bool usePen = true, bool useBrush = false, bool smoothable = true) {
        WithPainter([&](QPainter& p) { PaintWith(p, draw, usePen, useBrush, smoothable); });
    }

    template <class F>
    void PaintWith(QPainter& p, F& draw, bool usePen, bool useBrush, bool smoothable) {
        const bool smooth = smoothable && Smooth();
        p.setRenderHint(QPainter::Antialiasing, smooth);
        // Smooth drawing blends with SourceOver so antialiased edges mix with what lies under
        // them; otherwise the raster operation's mode applies exactly.
        p.setCompositionMode(smooth ? QPainter::CompositionMode_SourceOver : ModeOf(rop));
        if (clip) p.setClipRect(*clip);
        // A pen's whole-pixel coordinates name pixel centres, as in aliased
        // drawing at one image pixel per unit: a smooth or scaled stroke runs
        // through the same pixels. Fills keep their edges on pixel borders.
        const bool stroked = usePen && penStyle != PenStyle::Null;
        if (stroked && (smooth || scale != 1)) p.translate(0.5, 0.5);
        p.setPen(usePen ? MakePen() : QPen(Qt::NoPen));
        p.setBrush(useBrush ? MakeBrush() : QBrush(Qt::NoBrush));
        draw(p);
    }

    // The points in Qt's form, in a buffer kept for the context's life:
    // curves are long polylines, drawn one after another.
    std::vector<QPoint> qtPoints;
    // The returned reference stays valid only until the next call, so each caller draws its points
    // before converting another list, as Polygons does per polygon.
    const std::vector<QPoint>& QtPoints(std::span<const Point> points) {
        qtPoints.resize(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) qtPoints[i] = QPoint(points[i].x, points[i].y);
        return qtPoints;
    }

    // A plain copy of a whole picture onto a whole picture of the same size
    // and format: a window shows its composite picture this way at every paint.
    bool CopiesWhole(int x, int y, int w, int h, const Image& source, int sx, int sy, RasterOp op) {
        if (device || op != RasterOp::Copy || x != 0 || y != 0 || sx != 0 || sy != 0) return false;
        const QImage& from = source.impl().image;
        const QImage& to = target->impl().image;
        // A copy onto itself, an empty target or a different size or format falls back to
        // painting.
        if (&from == &to || to.isNull() || from.size() != to.size() || from.format() != to.format()) return false;
        // The width in units times the scale must match the whole image: at scale 2 an image 200
        // pixels wide needs w of 100.
        if (scale != source.Scale() || w * scale != to.width() || h * scale != to.height()) return false;
        // A clip that does not cover the whole area rules the plain copy out, since it would write
        // outside the clip.
        return !clip || clip->contains(QRect(0, 0, w, h));
    }

    bool InClip(int x, int y) const { return !clip || clip->contains(x, y); }

    // Adds the operation when recording; true then (nothing is drawn).
    bool Record(OpKind kind, std::vector<int32_t> v, std::string text = {}) {
        // Callers use it as "if (Record(...)) return;": false means not recording and the call
        // goes on to draw. The font and image fields stay empty here; SetFont and the blits push
        // their own entries to fill them.
        if (!rec) return false;
        rec->ops.push_back({kind, std::move(v), std::move(text), {}, {}});
        return true;
    }
};

// The scale comes from the image, and qfont is built from the default LogFont so text metrics work
// before any SetFont.
DC::DC(Image& target) : impl_(std::make_unique<Impl>()) {
    impl_->target = &target;
    impl_->scale = target.Scale();
    impl_->qfont = qt::ToQFont(impl_->font);
}

DC::DC(Image& target, ColorRef clearTo) : DC(target) {
    // The clear is deferred: if the first drawing is a whole-picture BitBlt, it is dropped, since
    // every pixel is replaced anyway.
    impl_->pendingClear = qt::ToQRgb(clearTo);
}

DC::~DC() {
    if (impl_->pendingClear) impl_->Q();  // nothing was drawn: the clearing is still owed
}

// A recording context draws nothing; target points at scratch, and its scale stays 1.
DC::DC(Picture& picture) : impl_(std::make_unique<Impl>()) {
    impl_->target = &impl_->scratch;
    impl_->rec = &picture.impl();
    impl_->qfont = qt::ToQFont(impl_->font);
}

bool DC::IsRecording() const { return impl_->rec != nullptr; }

// Size in drawing units: a recording gives the picture's width, a device the attached size, and an
// image its pixel width divided by the scale, so 200 pixels at scale 2 give 100.
int DC::Width() const {
    if (impl_->rec) return impl_->rec->width;
    return impl_->device ? impl_->deviceSize.width() : impl_->target->Width() / impl_->scale;
}
int DC::Height() const {
    if (impl_->rec) return impl_->rec->height;
    return impl_->device ? impl_->deviceSize.height() : impl_->target->Height() / impl_->scale;
}

namespace qt {
// From here on the context draws through the given painter; target moves to scratch, and the
// painter is not owned by the context.
void AttachDevice(DC& dc, QPainter* painter, int width, int height) {
    DC::Impl& impl = dc.impl();
    impl.device = painter;
    impl.deviceSize = QSize(width, height);
    impl.target = &impl.scratch;
}
}  // namespace qt
Image& DC::Target() { return *impl_->target; }

void DC::SetPen(PenStyle style, int width, ColorRef color) {
    // Setters record first and then update the state, so a recording sees the change and later
    // drawing in the same context uses it too.
    impl_->Record(OpKind::SetPen, {static_cast<int32_t>(style), width, static_cast<int32_t>(color)});
    impl_->penStyle = style;
    impl_->penWidth = width;
    impl_->penColor = color;
}

void DC::SetBrush(BrushStyle style, ColorRef color) {
    impl_->Record(OpKind::SetBrush, {static_cast<int32_t>(style), static_cast<int32_t>(color)});
    impl_->brushStyle = style;
    impl_->brushColor = color;
}

void DC::SetFont(const LogFont& font) {
    // The font travels in the operation's font field, since the integer list cannot hold it; qfont
    // is rebuilt once here rather than at every text call.
    if (impl_->rec) impl_->rec->ops.push_back({OpKind::SetFont, {}, {}, font, {}});
    impl_->font = font;
    impl_->qfont = qt::ToQFont(font);
}

const LogFont& DC::Font() const { return impl_->font; }
void DC::SetTextColor(ColorRef color) {
    impl_->Record(OpKind::SetTextColor, {static_cast<int32_t>(color)});
    impl_->textColor = color;
}
void DC::SetBkColor(ColorRef color) {
    impl_->Record(OpKind::SetBkColor, {static_cast<int32_t>(color)});
    impl_->bkColor = color;
}
void DC::SetBkMode(BkMode mode) {
    impl_->Record(OpKind::SetBkMode, {static_cast<int32_t>(mode)});
    impl_->bkMode = mode;
}
void DC::SetTextAlign(unsigned alignBits) {
    impl_->Record(OpKind::SetTextAlign, {static_cast<int32_t>(alignBits)});
    impl_->align = alignBits;
}
void DC::SetRop(RasterOp op) {
    impl_->Record(OpKind::SetRop, {static_cast<int32_t>(op)});
    impl_->rop = op;
}
RasterOp DC::Rop() const { return impl_->rop; }

void DC::SetClipRect(const Rect& r) {
    impl_->Record(OpKind::SetClip, {r.left, r.top, r.right, r.bottom});
    // The recording keeps the rectangle's edges, while the clip itself is held as a QRect built
    // from its width and height.
    impl_->clip = QRect(r.left, r.top, r.Width(), r.Height());
}
void DC::ClearClip() {
    impl_->Record(OpKind::ClearClip, {});
    impl_->clip.reset();
}

// Antialiasing and scale are not recorded into a picture.
void DC::SetAntialias(bool on) { impl_->antialias = on; }
bool DC::Antialias() const { return impl_->antialias; }
// Any factor below 2, including zero and negatives, gives 1.
void DC::SetScale(int factor) { impl_->scale = factor > 1 ? factor : 1; }
int DC::Scale() const { return impl_->scale; }

void DC::MoveTo(int x, int y) {
    impl_->Record(OpKind::MoveTo, {x, y});
    impl_->current = {x, y};
}

void DC::LineTo(int x, int y) {
    // When recording, the current position still moves, so later LineTo calls in this context
    // start from the right point.
    if (impl_->Record(OpKind::LineTo, {x, y})) {
        impl_->current = {x, y};
        return;
    }
    Point from = impl_->current;
    impl_->Paint([&](QPainter& p) { p.drawLine(from.x, from.y, x, y); });
    impl_->current = {x, y};
}

Point DC::CurrentPosition() const { return impl_->current; }

void DC::Polyline(std::span<const Point> points) {
    // Recording stores the points as flattened x, y pairs, even when there are fewer than two;
    // drawing needs at least two.
    if (impl_->rec) {
        std::vector<int32_t> v;
        for (const Point& pt : points) v.insert(v.end(), {pt.x, pt.y});
        impl_->Record(OpKind::Polyline, std::move(v));
        return;
    }
    if (points.size() < 2) return;
    const std::vector<QPoint>& poly = impl_->QtPoints(points);
    impl_->Paint([&](QPainter& p) { p.drawPolyline(poly.data(), static_cast<int>(poly.size())); });
}

// Coordinates are in 1/parts of a unit: with parts 4, point (10,6) is drawn at (2.5,1.5); parts of
// 1 or less fall back to Polyline.
void DC::PolylineFine(std::span<const Point> points, int parts) {
    if (parts <= 1) {
        Polyline(points);
        return;
    }
    if (impl_->rec) {
        // The recorded list starts with parts, followed by the x, y pairs.
        std::vector<int32_t> v{parts};
        for (const Point& pt : points) v.insert(v.end(), {pt.x, pt.y});
        impl_->Record(OpKind::PolylineFine, std::move(v));
        return;
    }
    if (points.size() < 2) return;
    std::vector<QPointF> poly;
    poly.reserve(points.size());
    const double unit = 1.0 / parts;
    for (const Point& pt : points) poly.emplace_back(pt.x * unit, pt.y * unit);
    impl_->Paint([&](QPainter& p) { p.drawPolyline(poly.data(), static_cast<int>(poly.size())); });
}

void DC::Polygon(std::span<const Point> points) {
    if (impl_->rec) {
        std::vector<int32_t> v;
        for (const Point& pt : points) v.insert(v.end(), {pt.x, pt.y});
        impl_->Record(OpKind::Polygon, std::move(v));
        return;
    }
    if (points.size() < 2) return;
    const std::vector<QPoint>& poly = impl_->QtPoints(points);
    // Odd-even filling leaves a region covered twice by a self-crossing outline unfilled.
    impl_->Paint([&](QPainter& p) { p.drawPolygon(poly.data(), static_cast<int>(poly.size()), Qt::OddEvenFill); }, true,
                 true);
}

// On an image the whole batch shares one painter, and pen and brush are rebuilt only when a
// polygon's differ from the last. Both paths leave the context's pen and brush set to the last
// polygon's.
void DC::Polygons(std::span<const ShadedPolygon> polygons) {
    // Recordings and vector devices keep the single operations.
    if (impl_->rec || impl_->device) {
        for (const ShadedPolygon& poly : polygons) {
            SetPen(PenStyle::Solid, poly.penWidth, poly.pen);
            SetBrush(BrushStyle::Solid, poly.fill);
            Polygon(poly.points);
        }
        return;
    }
    if (polygons.empty()) return;
    Impl& d = *impl_;
    d.WithPainter([&](QPainter& p) {
        const bool smooth = d.Smooth();
        p.setRenderHint(QPainter::Antialiasing, smooth);
        p.setCompositionMode(smooth ? QPainter::CompositionMode_SourceOver : ModeOf(d.rop));
        if (d.clip) p.setClipRect(*d.clip);
        // Every polygon here has a solid pen, so the half-pixel shift that PaintWith applies to
        // stroked shapes always applies.
        if (smooth || d.scale != 1) p.translate(0.5, 0.5);
        bool first = true;
        for (const ShadedPolygon& poly : polygons) {
            // The first polygon always sets the pen, as does one after a context whose pen was not
            // solid.
            if (first || poly.penWidth != d.penWidth || poly.pen != d.penColor || d.penStyle != PenStyle::Solid) {
                d.penStyle = PenStyle::Solid;
                d.penWidth = poly.penWidth;
                d.penColor = poly.pen;
                p.setPen(d.MakePen());
            }
            if (first || poly.fill != d.brushColor || d.brushStyle != BrushStyle::Solid) {
                d.brushStyle = BrushStyle::Solid;
                d.brushColor = poly.fill;
                p.setBrush(d.MakeBrush());
            }
            first = false;
            // A polygon with fewer than two points still updates the pen and brush before it is
            // skipped.
            if (poly.points.size() < 2) continue;
            const std::vector<QPoint>& q = d.QtPoints(poly.points);
            p.drawPolygon(q.data(), static_cast<int>(q.size()), Qt::OddEvenFill);
        }
    });
}

void DC::Rectangle(int left, int top, int right, int bottom) {
    if (impl_->Record(OpKind::Rectangle, {left, top, right, bottom})) return;
    // Right and bottom are exclusive. A one-pixel pen draws a QRect one pixel wider and taller
    // than its size, so (0,0,10,10) becomes QRect(0,0,9,9), whose outline covers pixels 0 to 9;
    // when right equals left the width is -1 and nothing is drawn.
    QRect r(left, top, right - left - 1, bottom - top - 1);
    if (r.width() < 0 || r.height() < 0) return;
    if (impl_->penStyle == PenStyle::Null) {
        // Without a pen the fill is one pixel smaller, as the drawing code expects.
        impl_->Paint([&](QPainter& p) { p.drawRect(QRect(left, top, r.width(), r.height())); }, false, true,
                     false);
        return;
    }
    impl_->Paint([&](QPainter& p) { p.drawRect(r); }, true, true, false);
}

// Only the clip is set here: no pen, no antialiasing and no raster operation apply. The
// rectangle's full Width and Height are filled, so (0,0,10,10) fills pixels 0 to 9.
void DC::FillRect(const Rect& rect, ColorRef color) {
    if (impl_->Record(OpKind::FillRect, {rect.left, rect.top, rect.right, rect.bottom, static_cast<int32_t>(color)})) return;
    impl_->WithPainter([&](QPainter& p) {
        if (impl_->clip) p.setClipRect(*impl_->clip);
        p.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), qt::ToQColor(color));
    });
}

void DC::Ellipse(int left, int top, int right, int bottom) {
    if (impl_->Record(OpKind::Ellipse, {left, top, right, bottom})) return;
    QRect r(left, top, right - left - 1, bottom - top - 1);
    if (r.width() < 0 || r.height() < 0) return;
    impl_->Paint([&](QPainter& p) { p.drawEllipse(r); }, true, true);
}

void DC::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    if (impl_->Record(OpKind::Arc, {left, top, right, bottom, x1, y1, x2, y2})) return;
    QRect r(left, top, right - left - 1, bottom - top - 1);
    double cx = (left + right) / 2.0;
    // The ellipse's centre; the angles of both given points are measured from it.
    double cy = (top + bottom) / 2.0;
    double a1 = AngleDegrees(cx, cy, x1, y1);
    double span = AngleDegrees(cx, cy, x2, y2) - a1;
    // The arc runs counterclockwise from the start point to the end point; a span of zero or less
    // gains 360, so equal angles draw a full ellipse, and a start of 90 with an end of 0 gives
    // 270. Qt takes the angles in sixteenths of a degree.
    if (span <= 0) span += 360.0;
    impl_->Paint([&](QPainter& p) {
        p.drawArc(r, static_cast<int>(std::lround(a1 * 16)), static_cast<int>(std::lround(span * 16)));
    });
}

void DC::SetPixel(int x, int y, ColorRef color) {
    if (impl_->Record(OpKind::SetPixel, {x, y, static_cast<int32_t>(color)})) return;
    if (!impl_->InClip(x, y)) return;
    // A scaled or device context fills one unit, which covers scale by scale pixels; a plain image
    // gets the pixel written directly, after Q() has done any pending clear.
    if (impl_->device || impl_->scale != 1) {
        impl_->WithPainter([&](QPainter& p) { p.fillRect(QRect(x, y, 1, 1), qt::ToQColor(color)); });
        return;
    }
    impl_->Q();
    impl_->target->SetPixel(x, y, color);
}

// Reads the top-left image pixel of the unit; a recording or device context reads scratch.
ColorRef DC::GetPixel(int x, int y) const {
    impl_->Q();
    return impl_->target->Pixel(x * impl_->scale, y * impl_->scale);
}

void DC::TextOut(int x, int y, const std::string& text) {
    if (impl_->Record(OpKind::TextOut, {x, y}, text)) return;
    if (text.empty()) return;
    QString s = qt::FontText(impl_->font, text);
    QFontMetrics fm(impl_->qfont);
    // The width of the text as converted for the font gives the horizontal offset for right or
    // centre alignment.
    int width = fm.horizontalAdvance(s);
    int dx = 0;
    switch (impl_->align & 6u) {
        case kAlignRight: dx = -width; break;
        case kAlignCenter: dx = -width / 2; break;
        default: break;
    }
    // Text is drawn at its baseline, so top alignment puts the baseline one ascent below y, bottom
    // alignment one descent above it, and baseline alignment at y itself.
    int baseline = fm.ascent();
    switch (impl_->align & 24u) {
        case kAlignBottom: baseline = -fm.descent(); break;
        case kAlignBaseline: baseline = 0; break;
        default: break;
    }
    impl_->WithPainter([&](QPainter& p) {
    if (impl_->clip) p.setClipRect(*impl_->clip);
    p.translate(x, y);
    // The escapement is divided by 10 into degrees and negated because the painter turns clockwise
    // in y-down coordinates: an escapement of 900 gives rotate(-90) and the text runs upward.
    if (impl_->font.escapement != 0) p.rotate(-impl_->font.escapement / 10.0);
    if (impl_->bkMode == BkMode::Opaque) {
        // An opaque background covers the whole text cell, from the ascent above the baseline down
        // over the font height.
        p.fillRect(QRect(dx, baseline - fm.ascent(), width, fm.height()), qt::ToQColor(impl_->bkColor));
    }
    if (impl_->Smooth()) {
        QFont smoothFont = impl_->qfont;
        smoothFont.setStyleStrategy(QFont::PreferAntialias);
        p.setFont(smoothFont);
    } else {
        p.setFont(impl_->qfont);
    }
    p.setPen(qt::ToQColor(impl_->textColor));
    p.drawText(dx, baseline, s);
    });
}

Size DC::TextExtent(const std::string& text) const {
    // Extents and metrics come from the unscaled QFont, so they are in drawing units whatever the
    // scale.
    QFontMetrics fm(impl_->qfont);
    return {fm.horizontalAdvance(qt::FontText(impl_->font, text)), fm.height()};
}

TextMetrics DC::GetTextMetrics() const {
    QFontMetrics fm(impl_->qfont);
    return {fm.height(), fm.ascent(), fm.descent(), fm.averageCharWidth(), fm.leading()};
}

void DC::BitBlt(int x, int y, int w, int h, const Image& source, int sx, int sy, RasterOp op) {
    if (impl_->rec) {
        // A recorded BitBlt keeps its own copy of the source part and is stored as a StretchBlt
        // onto a destination of the same size.
        if (w <= 0 || h <= 0) return;
        auto part = std::make_shared<Image>();
        part->impl().image = source.impl().image.copy(sx, sy, w, h);
        impl_->rec->ops.push_back({OpKind::StretchBlt, {x, y, x + w, y + h, static_cast<int32_t>(op)}, {}, {}, part});
        return;
    }
    if (w <= 0 || h <= 0) return;
    if (impl_->CopiesWhole(x, y, w, h, source, sx, sy, op)) {
        // The pixels are shared until either picture is drawn on.
        impl_->pendingClear.reset();
        impl_->Q() = source.impl().image;
        return;
    }
    impl_->WithPainter([&](QPainter& p) {
        p.setCompositionMode(ModeOf(op));
        if (impl_->clip) p.setClipRect(*impl_->clip);
        // Inversion ignores the source: white drawn in NotDestination mode inverts each pixel of
        // the rectangle.
        if (op == RasterOp::Invert) p.fillRect(QRect(x, y, w, h), Qt::white);
        else {
            // The source's own scale says how many of its pixels make a unit.
            const int s = source.Scale();
            // With a source scale of 2, sx of 5 and w of 10, the source rectangle starts at pixel
            // 10 and is 20 pixels wide, drawn into 10 units.
            p.drawImage(QRect(x, y, w, h), source.impl().image, QRect(sx * s, sy * s, w * s, h * s));
        }
    });
}

void DC::StretchBlt(const Rect& dest, const Image& source, RasterOp op) {
    if (impl_->rec) {
        // The recording holds its own Image built from the source, which is stretched over dest
        // when the picture is replayed.
        impl_->rec->ops.push_back({OpKind::StretchBlt, {dest.left, dest.top, dest.right, dest.bottom, static_cast<int32_t>(op)},
                                   {}, {}, std::make_shared<Image>(source)});
        return;
    }
    // The whole source image is stretched over dest; a null source draws nothing.
    if (source.IsNull()) return;
    impl_->WithPainter([&](QPainter& p) {
        p.setCompositionMode(ModeOf(op));
        if (impl_->clip) p.setClipRect(*impl_->clip);
        p.drawImage(QRect(dest.left, dest.top, dest.Width(), dest.Height()), source.impl().image);
    });
}

}  // namespace zv::platform
