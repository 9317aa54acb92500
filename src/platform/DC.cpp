#include "platform/DC.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <optional>
#include <vector>

#include "platform/qt/FontMap.h"
#include "platform/qt/ImageImpl.h"

namespace zv::platform {
namespace {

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

double AngleDegrees(double cx, double cy, int x, int y) {
    return std::atan2(-(y - cy), x - cx) * 180.0 / M_PI;
}

}  // namespace

struct DC::Impl {
    Image* target = nullptr;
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
    unsigned align = 0;
    RasterOp rop = RasterOp::Copy;
    std::optional<QRect> clip;
    Point current;

    QImage& Q() { return target->impl().image; }

    QPen MakePen() const {
        if (penStyle == PenStyle::Null) return QPen(Qt::NoPen);
        QPen pen(qt::ToQColor(penColor));
        if (penWidth <= 1) {
            // A thin pen covers whole pixels and leaves out a line's last pixel.
            pen.setWidth(1);
            pen.setCosmetic(true);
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
        if (brushStyle == BrushStyle::Hollow) return QBrush(Qt::NoBrush);
        return QBrush(qt::ToQColor(brushColor));
    }

    template <class F>
    void Paint(F&& draw, bool usePen = true, bool useBrush = false) {
        QImage& image = Q();
        if (image.isNull()) return;
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setCompositionMode(ModeOf(rop));
        if (clip) p.setClipRect(*clip);
        p.setPen(usePen ? MakePen() : QPen(Qt::NoPen));
        p.setBrush(useBrush ? MakeBrush() : QBrush(Qt::NoBrush));
        draw(p);
    }

    bool InClip(int x, int y) const { return !clip || clip->contains(x, y); }
};

DC::DC(Image& target) : impl_(std::make_unique<Impl>()) {
    impl_->target = &target;
    impl_->qfont = qt::ToQFont(impl_->font);
}

DC::~DC() = default;

int DC::Width() const { return impl_->target->Width(); }
int DC::Height() const { return impl_->target->Height(); }
Image& DC::Target() { return *impl_->target; }

void DC::SetPen(PenStyle style, int width, ColorRef color) {
    impl_->penStyle = style;
    impl_->penWidth = width;
    impl_->penColor = color;
}

void DC::SetBrush(BrushStyle style, ColorRef color) {
    impl_->brushStyle = style;
    impl_->brushColor = color;
}

void DC::SetFont(const LogFont& font) {
    impl_->font = font;
    impl_->qfont = qt::ToQFont(font);
}

const LogFont& DC::Font() const { return impl_->font; }
void DC::SetTextColor(ColorRef color) { impl_->textColor = color; }
void DC::SetBkColor(ColorRef color) { impl_->bkColor = color; }
void DC::SetBkMode(BkMode mode) { impl_->bkMode = mode; }
void DC::SetTextAlign(unsigned alignBits) { impl_->align = alignBits; }
void DC::SetRop(RasterOp op) { impl_->rop = op; }
RasterOp DC::Rop() const { return impl_->rop; }

void DC::SetClipRect(const Rect& r) { impl_->clip = QRect(r.left, r.top, r.Width(), r.Height()); }
void DC::ClearClip() { impl_->clip.reset(); }

void DC::MoveTo(int x, int y) { impl_->current = {x, y}; }

void DC::LineTo(int x, int y) {
    Point from = impl_->current;
    impl_->Paint([&](QPainter& p) { p.drawLine(from.x, from.y, x, y); });
    impl_->current = {x, y};
}

Point DC::CurrentPosition() const { return impl_->current; }

void DC::Polyline(std::span<const Point> points) {
    if (points.size() < 2) return;
    QPolygon poly;
    for (const Point& pt : points) poly << QPoint(pt.x, pt.y);
    impl_->Paint([&](QPainter& p) { p.drawPolyline(poly); });
}

void DC::Polygon(std::span<const Point> points) {
    if (points.size() < 2) return;
    QPolygon poly;
    for (const Point& pt : points) poly << QPoint(pt.x, pt.y);
    impl_->Paint([&](QPainter& p) { p.drawPolygon(poly, Qt::OddEvenFill); }, true, true);
}

void DC::Rectangle(int left, int top, int right, int bottom) {
    QRect r(left, top, right - left - 1, bottom - top - 1);
    if (r.width() < 0 || r.height() < 0) return;
    if (impl_->penStyle == PenStyle::Null) {
        // Without a pen the fill is one pixel smaller, as the drawing code expects.
        impl_->Paint([&](QPainter& p) { p.drawRect(QRect(left, top, r.width(), r.height())); }, false, true);
        return;
    }
    impl_->Paint([&](QPainter& p) { p.drawRect(r); }, true, true);
}

void DC::FillRect(const Rect& rect, ColorRef color) {
    QImage& image = impl_->Q();
    if (image.isNull()) return;
    QPainter p(&image);
    if (impl_->clip) p.setClipRect(*impl_->clip);
    p.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), qt::ToQColor(color));
}

void DC::Ellipse(int left, int top, int right, int bottom) {
    QRect r(left, top, right - left - 1, bottom - top - 1);
    if (r.width() < 0 || r.height() < 0) return;
    impl_->Paint([&](QPainter& p) { p.drawEllipse(r); }, true, true);
}

void DC::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    QRect r(left, top, right - left - 1, bottom - top - 1);
    double cx = (left + right) / 2.0;
    double cy = (top + bottom) / 2.0;
    double a1 = AngleDegrees(cx, cy, x1, y1);
    double span = AngleDegrees(cx, cy, x2, y2) - a1;
    if (span <= 0) span += 360.0;
    impl_->Paint([&](QPainter& p) {
        p.drawArc(r, static_cast<int>(std::lround(a1 * 16)), static_cast<int>(std::lround(span * 16)));
    });
}

void DC::SetPixel(int x, int y, ColorRef color) {
    if (impl_->InClip(x, y)) impl_->target->SetPixel(x, y, color);
}

ColorRef DC::GetPixel(int x, int y) const { return impl_->target->Pixel(x, y); }

void DC::TextOut(int x, int y, const std::string& text) {
    QImage& image = impl_->Q();
    if (image.isNull() || text.empty()) return;
    QString s = qt::FontText(impl_->font, text);
    QFontMetrics fm(impl_->qfont);
    int width = fm.horizontalAdvance(s);
    int dx = 0;
    switch (impl_->align & 6u) {
        case kAlignRight: dx = -width; break;
        case kAlignCenter: dx = -width / 2; break;
        default: break;
    }
    int baseline = fm.ascent();
    switch (impl_->align & 24u) {
        case kAlignBottom: baseline = -fm.descent(); break;
        case kAlignBaseline: baseline = 0; break;
        default: break;
    }
    QPainter p(&image);
    if (impl_->clip) p.setClipRect(*impl_->clip);
    p.translate(x, y);
    if (impl_->font.escapement != 0) p.rotate(-impl_->font.escapement / 10.0);
    if (impl_->bkMode == BkMode::Opaque) {
        p.fillRect(QRect(dx, baseline - fm.ascent(), width, fm.height()), qt::ToQColor(impl_->bkColor));
    }
    p.setFont(impl_->qfont);
    p.setPen(qt::ToQColor(impl_->textColor));
    p.drawText(dx, baseline, s);
}

Size DC::TextExtent(const std::string& text) const {
    QFontMetrics fm(impl_->qfont);
    return {fm.horizontalAdvance(qt::FontText(impl_->font, text)), fm.height()};
}

TextMetrics DC::GetTextMetrics() const {
    QFontMetrics fm(impl_->qfont);
    return {fm.height(), fm.ascent(), fm.descent(), fm.averageCharWidth(), fm.leading()};
}

void DC::BitBlt(int x, int y, int w, int h, const Image& source, int sx, int sy, RasterOp op) {
    QImage& image = impl_->Q();
    if (image.isNull() || w <= 0 || h <= 0) return;
    QPainter p(&image);
    p.setCompositionMode(ModeOf(op));
    if (impl_->clip) p.setClipRect(*impl_->clip);
    if (op == RasterOp::Invert) {
        p.fillRect(QRect(x, y, w, h), Qt::white);
        return;
    }
    p.drawImage(QPoint(x, y), source.impl().image, QRect(sx, sy, w, h));
}

void DC::StretchBlt(const Rect& dest, const Image& source, RasterOp op) {
    QImage& image = impl_->Q();
    if (image.isNull() || source.IsNull()) return;
    QPainter p(&image);
    p.setCompositionMode(ModeOf(op));
    if (impl_->clip) p.setClipRect(*impl_->clip);
    p.drawImage(QRect(dest.left, dest.top, dest.Width(), dest.Height()), source.impl().image);
}

}  // namespace zv::platform
