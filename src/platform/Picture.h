#pragma once
// A recorded drawing: what a DC made on it can be played back onto any other
// DC, scaled into a rectangle, and written to or read from an enhanced
// metafile (".emf") of our own making. Used for metafile export, the
// clipboard picture and pasted pictures.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/DC.h"
#include "platform/Geometry.h"

namespace zv::platform {


// A point of a recording in device pixels; curves drawn with fine
// coordinates keep their fractions.
struct PicturePoint {
    double x = 0;
    double y = 0;
};

// What a recording holds, one call per drawing operation, for writers that
// turn a picture into another language (TeX pictures). State changes come
// before the shapes they apply to; a visitor ignores what it has no use for.
class PictureVisitor {
public:
    virtual ~PictureVisitor() = default;
    virtual void Pen(PenStyle /*style*/, int /*width*/, ColorRef /*colour*/) {}
    virtual void Brush(BrushStyle /*style*/, ColorRef /*colour*/) {}
    virtual void TextAlign(unsigned /*alignBits*/) {}
    virtual void TextColour(ColorRef /*colour*/) {}
    virtual void Line(PicturePoint /*from*/, PicturePoint /*to*/) {}
    virtual void Polyline(std::span<const PicturePoint> /*points*/) {}
    virtual void Polygon(std::span<const PicturePoint> /*points*/) {}
    virtual void Rectangle(const Rect& /*box*/) {}
    virtual void FillRect(const Rect& /*box*/, ColorRef /*colour*/) {}
    virtual void Ellipse(const Rect& /*box*/) {}
    virtual void Arc(const Rect& /*box*/, Point /*from*/, Point /*to*/) {}
    virtual void Pixel(Point /*at*/, ColorRef /*colour*/) {}
    virtual void Text(Point /*at*/, const std::string& /*text*/, int /*fontHeight*/) {}
};

class Picture {
public:
    Picture(int width = 0, int height = 0);   // the reference size in device pixels
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);
    ~Picture();

    Size GetSize() const;
    int OperationCount() const;
    bool Empty() const { return OperationCount() == 0; }

    // Plays the drawing onto dc, at its own size, or scaled into dest.
    void Play(DC& dc) const;
    void Play(DC& dc, const Rect& dest) const;

    // The enhanced-metafile bytes: frame in 0.01 mm, description as given
    // (Windows-1252, embedded zeros kept; written as UTF-16).
    std::vector<uint8_t> ToEmf(const Rect& frame, const std::string& description) const;
    // The frame (0.01 mm) of a drawing of that many pixels on the screen the
    // metafiles are made for; a metafile with it reads back at that size.
    static Rect EmfFrame(Size pixels);
    bool SaveEmf(const std::string& path, const Rect& frame, const std::string& description) const;
    // Reads the records this program writes (and the common drawing records of
    // other writers); nothing when the bytes are no enhanced metafile.
    static std::optional<Picture> FromEmf(const std::vector<uint8_t>& bytes);
    static std::optional<Picture> LoadEmf(const std::string& path);

    // Every operation in order, lines and curves as their end points.
    void Visit(PictureVisitor& visitor) const;
    // The same drawing `factor` times larger: coordinates, pen widths (a thin
    // pen too) and fonts; what a copy at maximum resolution is.
    Picture Scaled(int factor) const;

    // Vector copies for other programs (raster operations other than copy do not carry over).
    bool SaveSvg(const std::string& path, const std::string& title) const;
    bool SavePdf(const std::string& path, const std::string& title) const;

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace zv::platform
