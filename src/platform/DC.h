#pragma once
// A device context: the drawing state (pen, brush, font, text colours and
// alignment, raster operation, clipping, current position) and the drawing
// operations of the program, over an Image. A window's paint and client
// contexts draw into the window's backing image.
//
// Drawing follows the screen conventions the program's drawing code expects:
// a line leaves out its last pixel, Rectangle and Ellipse take the right and
// bottom edges as just outside, thin pens hit whole pixels, and XOR / NOT-XOR
// drawing done twice restores the picture exactly.
//
// A context may draw antialiased (off unless asked): lines, polygons,
// ellipses, arcs and texts drawn with the copy operation then get
// partial-coverage pixels around the same whole-pixel path, so a horizontal
// or vertical thin line stays one crisp pixel wide. Everything drawn with
// another raster operation stays aliased, so drawing it twice still restores
// the picture bit for bit.
#include <memory>
#include <span>
#include <string>

#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/LogFont.h"

namespace zv::platform {

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Null };
enum class BrushStyle { Solid, Hollow };
enum class BkMode { Transparent, Opaque };

// How drawn pixels combine with the picture.
enum class RasterOp {
    Copy,       // the pen or source replaces the picture
    Xor,        // picture XOR pen
    NotXor,     // NOT (picture XOR pen)
    Invert,     // NOT picture (the pen's colour is ignored)
};

// Text alignment bits, combined with '|': one horizontal and one vertical.
enum TextAlign : unsigned {
    kAlignLeft = 0,
    kAlignRight = 2,
    kAlignCenter = 6,
    kAlignTop = 0,
    kAlignBottom = 8,
    kAlignBaseline = 24,
};

struct TextMetrics {
    int height = 0;          // ascent + descent
    int ascent = 0;
    int descent = 0;
    int averageCharWidth = 0;
    int externalLeading = 0;
};

class Picture;

class DC {
public:
    explicit DC(Image& target);
    // A context on target that clears it to `clearTo` before its first
    // drawing. A paint that replaces the whole picture by a copy of another
    // (a window's off-screen picture) then never touches the old pixels.
    DC(Image& target, ColorRef clearTo);
    // Records every operation into the picture instead of drawing.
    explicit DC(Picture& picture);
    ~DC();
    DC(const DC&) = delete;
    DC& operator=(const DC&) = delete;

    int Width() const;
    int Height() const;
    Image& Target();            // an empty image for a recording DC
    bool IsRecording() const;

    // ---- drawing state ----
    void SetPen(PenStyle style, int width, ColorRef color);
    void SetBrush(BrushStyle style, ColorRef color = 0);
    void SetFont(const LogFont& font);
    const LogFont& Font() const;
    void SetTextColor(ColorRef color);
    void SetBkColor(ColorRef color);
    void SetBkMode(BkMode mode);
    void SetTextAlign(unsigned alignBits);
    void SetRop(RasterOp op);
    RasterOp Rop() const;
    void SetClipRect(const Rect& rect);
    void ClearClip();
    void SetAntialias(bool on);
    bool Antialias() const;
    // Draws every coordinate and size `factor` times larger on the target
    // image (a thin pen becomes `factor` pixels wide, fonts grow with it),
    // so the same drawing code makes a picture of factor x the pixels.
    // Width() and Height() then give the target's size divided by factor.
    void SetScale(int factor);
    int Scale() const;

    // ---- lines and shapes ----
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    Point CurrentPosition() const;
    void Polyline(std::span<const Point> points);
    // The same with coordinates in 1/parts of a unit: a curve keeps its
    // fractions where the target has more pixels than units (a picture for a
    // high-density screen) or none at all (a recording for SVG or PDF).
    void PolylineFine(std::span<const Point> points, int parts);
    void Polygon(std::span<const Point> points);      // outlined with the pen, filled with the brush
    // Many filled polygons in order, each with its own solid pen and fill, as
    // SetPen, SetBrush and Polygon for each would draw them, but with one
    // painter for all of them (a surface is thousands of small quads).
    struct ShadedPolygon {
        std::span<const Point> points;
        int penWidth = 1;
        ColorRef pen = 0;
        ColorRef fill = 0;
    };
    void Polygons(std::span<const ShadedPolygon> polygons);
    void Rectangle(int left, int top, int right, int bottom);
    void FillRect(const Rect& rect, ColorRef color);  // ignores pen, brush and raster operation
    void Ellipse(int left, int top, int right, int bottom);
    // Counter-clockwise arc of the ellipse in the box, from the ray towards
    // (x1, y1) to the ray towards (x2, y2).
    void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    void SetPixel(int x, int y, ColorRef color);
    ColorRef GetPixel(int x, int y) const;

    // ---- text (Windows-1252 bytes) ----
    void TextOut(int x, int y, const std::string& text);
    Size TextExtent(const std::string& text) const;
    TextMetrics GetTextMetrics() const;

    // ---- pictures ----
    // Copies the w x h block of source at (sx, sy) to (x, y), combined by op.
    void BitBlt(int x, int y, int w, int h, const Image& source, int sx, int sy, RasterOp op = RasterOp::Copy);
    // Draws the whole source scaled into the destination rectangle.
    void StretchBlt(const Rect& dest, const Image& source, RasterOp op = RasterOp::Copy);

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace zv::platform
