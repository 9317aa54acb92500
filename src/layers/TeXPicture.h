#pragma once
// Text pictures for TeX documents: the window's drawing written as PiCTeX
// commands, or as TikZ commands with the same primitives. A writer is given
// the view, the image size and the number format; drawing code calls its
// primitives with world coordinates, and the finished text is taken at the end.
// Every line ends with CR LF; every number is a world coordinate in the
// window's number format (fixed notation: TeX reads no exponents).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/ErrorCodes.h"
#include "base/Real.h"
#include "layers/NumberFormat.h"
#include "layers/WorldMap.h"

namespace zv {

// The document around the picture.
enum class TeXDocumentType : int32_t {
    TeXStandalone = 0,    // a box register filled in plain TeX
    LaTeXStandalone = 1,  // the same for LaTeX2e
    TeXCompilable = 2,    // the macros loaded, no box
    TeXInsertable = 3,    // the picture alone
};

struct TeXPictureOptions {
    TeXDocumentType type = TeXDocumentType::LaTeXStandalone;
    Real widthCm = 10;       // the picture's width in the document
    int32_t boxNumber = 1;   // the box register of the standalone types
    Real whitespace = 0;     // white space round text; never set by the window
};

// The values of the export dialog: the box number 0 to 255 (unless the type
// needs no box), a width of at least 0.1 cm, no negative white space; error
// 17 otherwise.
ErrorCode CheckTeXPictureOptions(const TeXPictureOptions& options);

// What the picture shows: the view and the image it is drawn into.
struct TeXView {
    Real xMin = -5, xMax = 5, yMin = -5, yMax = 5;
    int32_t width = 2;       // image pixels
    int32_t height = 2;
    Real markHalf = 0;       // half length of a thick mark, world units
    Real HalfWidth() const { return (xMax - xMin) / 2; }
    Real HalfHeight() const { return (yMax - yMin) / 2; }
    Real PixelSizeX() const { return width > 1 ? (xMax - xMin) / (width - 1) : xMax - xMin; }
    bool Contains(Real x, Real y) const { return xMin <= x && x <= xMax && yMin <= y && y <= yMax; }
};

TeXView TeXViewOf(const WorldMap& map);

// Line styles of the style primitive: 0 solid, 1 dotted, 2 dashed, 3
// dash-dot, 4 dash-dot-dot.
inline constexpr int kTeXLineStyles = 5;

class TeXPictureWriter {
public:
    TeXPictureWriter(const TeXView& view, const NumberFormat& format, const TeXPictureOptions& options);
    virtual ~TeXPictureWriter() = default;

    // The preamble, the coordinate system and the picture's box; error 6
    // when the number format is too coarse for the units (written anyway).
    virtual ErrorCode Begin() = 0;
    // Closes the picture and the document around it.
    virtual void End() = 0;

    // ---- primitives, in world coordinates ----
    // A line along the axes; nothing unless both ends lie in the view.
    virtual void Rule(Real x1, Real y1, Real x2, Real y2) = 0;
    // A line, dotted with spacing d points when d > 0; nothing when it is
    // shorter than a fifth of a pixel.
    void Segment(Real x1, Real y1, Real x2, Real y2, Real dotSpacing);
    // A short thick vertical mark at the point.
    void ThickMark(Real x, Real y);
    virtual void Rectangle(Real x1, Real y1, Real x2, Real y2) = 0;
    // A point of size s (0 or less: a small period), open or filled.
    virtual void Point(Real x, Real y, int size, bool open) = 0;
    virtual void Phantom(Real x, Real y) = 0;
    // A text at the point, placed as the position code says ("[t]", "[r]",
    // "[lt]" ...; empty: centred).
    virtual void Text(const std::string& text, const std::string& position, Real x, Real y, bool math) = 0;
    // A circular arc of `degrees` from the start point round the centre.
    virtual void Arc(Real degrees, Real startX, Real startY, Real centreX, Real centreY) = 0;
    virtual void CurveStart() = 0;
    virtual void CurvePoint(Real x, Real y) = 0;
    virtual void CurveEnd() = 0;
    // The arc as a curve of 21 points turning by degrees / 20 each.
    void ArcAsCurve(Real centreX, Real centreY, Real startDx, Real startDy, Real degrees);
    virtual void Arrow(Real headLengthCm, Real headSpread, Real x1, Real y1, Real x2, Real y2) = 0;
    virtual void LineStyle(int style, bool reset) = 0;
    // The shading density: 0 the densest, 1 none; k the density table's
    // entry for the other levels (24 for negative ones).
    virtual void ShadeGrid(int level, int densityEntry) = 0;
    // A filled polygon, split at its leftmost and rightmost points.
    virtual void ShadePolygon(std::span<const WorldPoint> points) = 0;
    virtual void Multiput() = 0;
    // Lines drawn from now on take this colour (0xBBGGRR); PiCTeX has none.
    virtual void Colour(uint32_t /*rgb*/) {}

    const std::string& Output() const { return out_; }

protected:
    virtual void DotsOn(Real spacing) = 0;
    virtual void DotsOff() = 0;
    virtual void Straight(Real x1, Real y1, Real x2, Real y2) = 0;
    virtual void LineThickness(Real cm) = 0;
    virtual void DefaultThickness() = 0;

    std::string Num(Real value) const;
    void Line(const std::string& text);
    // The unit of one world unit in cm across; read back to see whether
    // the number format keeps it (error 6 when not).
    ErrorCode Units(std::string& ux, std::string& uy) const;

    TeXView view_;
    NumberFormat format_;
    TeXPictureOptions options_;
    std::string out_;
};

// A polygon split into a lower and an upper chain between its leftmost and
// rightmost points, read at every corner's x: x, lower y, upper y.
struct ShadeColumn {
    Real x = 0, lower = 0, upper = 0;
};
std::vector<ShadeColumn> ShadeColumns(std::span<const WorldPoint> points);

std::unique_ptr<TeXPictureWriter> MakePictexWriter(const TeXView& view, const NumberFormat& format,
                                                   const TeXPictureOptions& options);
std::unique_ptr<TeXPictureWriter> MakeTikzWriter(const TeXView& view, const NumberFormat& format,
                                                 const TeXPictureOptions& options);

}  // namespace zv
