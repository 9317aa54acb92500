// The PiCTeX dialect of the TeX picture writer.
#include <algorithm>

#include "layers/TeXPicture.h"

namespace zv {

namespace {

// The largest plot command a curve writes; a curve that would pass it goes
// on in a new command from its last point.
constexpr std::size_t kPointBuffer = 64000;

// Indexed by LineStyle's style number; entry 0 (solid) is also used on reset and for out-of-range
// styles.
constexpr const char* kLineStyles[kTeXLineStyles] = {
    "setsolid", "setdots<2pt>", "setdashes", "setdashpattern<10pt,2pt,3pt,2pt>",
    "setdashpattern<10pt,2pt,3pt,2pt,3pt,2pt>"};

// Writes most drawing calls as one PiCTeX command each through Line, but collects a curve's points
// in buffer_ and appends them to out_ only at CurveEnd.
class PictexWriter final : public TeXPictureWriter {
public:
    using TeXPictureWriter::TeXPictureWriter;

    // The preamble depends on the document type. Standalone types load the small font used for
    // dots and wrap the picture in a \setbox vbox that End closes, the LaTeX type adds the pre and
    // post files, and only the insertable type skips \input pictex.
    ErrorCode Begin() override {
        const TeXDocumentType t = options_.type;
        const bool standalone = t == TeXDocumentType::TeXStandalone || t == TeXDocumentType::LaTeXStandalone;
        const bool latex = t == TeXDocumentType::LaTeXStandalone;
        if (standalone) Line("\\font\\fiverm = cmr5");
        if (latex) Line("\\input prepictex");
        if (t != TeXDocumentType::TeXInsertable) Line("\\input pictex");
        if (latex) Line("\\input postpictex");
        if (standalone) Line("\\setbox" + std::to_string(options_.boxNumber) + "=\\vbox{");
        Line("\\beginpicture");
        std::string ux, uy;
        // The units error is returned only after the whole preamble is written, so the header is
        // complete even when Units fails.
        const ErrorCode code = Units(ux, uy);
        Line("\\setcoordinatesystem units <" + ux + "cm," + uy + "cm>");
        // Invisible marks at the four view corners make the picture span the whole view, not just
        // what is drawn.
        Phantom(view_.xMin, view_.yMin);
        Phantom(view_.xMin, view_.yMax);
        Phantom(view_.xMax, view_.yMin);
        Phantom(view_.xMax, view_.yMax);
        Line("\\setlinear");
        Line("\\setshadesymbol <z,z,z,z> ({\\fiverm .})");
        return code;
    }

    // The closing brace must follow the same standalone test as Begin's \setbox, or the braces
    // would not match.
    void End() override {
        Line("\\endpicture");
        const TeXDocumentType t = options_.type;
        if (t == TeXDocumentType::TeXStandalone || t == TeXDocumentType::LaTeXStandalone) Line("}");
    }

    void Rule(Real x1, Real y1, Real x2, Real y2) override {
        // A rule with either end outside the view is dropped whole, not clipped.
        if (!view_.Contains(x1, y1) || !view_.Contains(x2, y2)) return;
        Line("\\putrule from " + Pair(x1, y1) + " to " + Pair(x2, y2));
    }
    void Rectangle(Real x1, Real y1, Real x2, Real y2) override {
        Line("\\putrectangle corners at " + Pair(x1, y1) + " and " + Pair(x2, y2));
    }
    // Sizes 1 and 2 use script-script style, 3 and 4 script style, and 5 or more normal size. A
    // size of zero or less draws a small roman dot and ignores `open`.
    void Point(Real x, Real y, int size, bool open) override {
        std::string s = "\\put {";
        if (size > 0) {
            s += "$";
            if (size < 3) s += "\\scriptscriptstyle";
            else if (size < 5) s += "\\scriptstyle";
            s += open ? "\\circ$} at " : "\\bullet$} at ";
        } else {
            s += "\\fiverm .} at ";
        }
        Line(s + Pair(x, y));
    }
    void Phantom(Real x, Real y) override { Line("\\put {\\phantom{.}} at " + Pair(x, y)); }
    void Text(const std::string& text, const std::string& position, Real x, Real y, bool math) override {
        const char* dollar = math ? "$" : "";
        Line("\\put {" + std::string(dollar) + text + dollar + "} " + position + " at " + Pair(x, y));
    }
    void Arc(Real degrees, Real sx, Real sy, Real cx, Real cy) override {
        Line("\\circulararc " + Num(degrees) + " degrees from " + Pair(sx, sy) + " center at " + Pair(cx, cy));
    }
    void CurveStart() override {
        buffer_ = "\\plot ";
        points_ = 0;
    }
    void CurvePoint(Real x, Real y) override {
        const std::string point = Pair(x, y) + "\r\n";
        // When the point plus the 3-character closing "/\r\n" would pass the limit, the command is
        // closed and a new one starts from the repeated last point, so the curve stays joined. The
        // points_ test keeps a command from being closed before it has any point.
        if (buffer_.size() + point.size() + 3 > kPointBuffer && points_ > 0) {
            CurveEnd();
            CurveStart();
            buffer_ += last_;
            points_ = 1;
        }
        buffer_ += point;
        last_ = point;
        ++points_;
    }
    // Must follow CurveStart; CurvePoint also calls it when it splits a long curve.
    void CurveEnd() override {
        buffer_ += "/\r\n";
        out_ += buffer_;
        buffer_.clear();
    }
    void Arrow(Real length, Real spread, Real x1, Real y1, Real x2, Real y2) override {
        Line("\\arrow <" + Num(length) + "cm> [" + Num(spread) + "," + Num(length) + "] from " + Pair(x1, y1) +
             " to " + Pair(x2, y2));
    }
    void LineStyle(int style, bool reset) override {
        const int s = reset || style < 0 || style >= kTeXLineStyles ? 0 : style;
        Line(std::string("\\") + kLineStyles[s]);
    }
    void ShadeGrid(int level, int densityEntry) override {
        if (level == 1) return;
        // Level 0 gives 0.2 pt, and a negative level uses entry 24, giving 1.96 - 0.96 = 1 pt.
        // Otherwise the density entry is used, for example 10 gives 1.56 pt, written as
        // "1.5600000" once the leading blanks are removed.
        const Real span = level == 0 ? 0.2L : 1.96L - 0.04L * (level < 0 ? 24 : densityEntry);
        std::string s = FormatFixed(span, 9, 7);
        s.erase(0, s.find_first_not_of(' '));
        Line("\\setshadegrid span <" + s + "pt>");
    }
    void ShadePolygon(std::span<const WorldPoint> points) override {
        std::string s = "\\vshade";
        // Each column from ShadeColumns adds its x with lower and upper y, and " /" closes the
        // command.
        for (const ShadeColumn& c : ShadeColumns(points)) s += " " + Num(c.x) + " " + Num(c.lower) + " " + Num(c.upper);
        Line(s + " /");
    }
    void Multiput() override { Line("\\multiput {.} at"); }

protected:
    void DotsOn(Real spacing) override { Line("\\setdots <" + Num(spacing) + "pt>"); }
    void DotsOff() override { Line("\\setsolid"); }
    // A straight segment is written as a two-point plot.
    void Straight(Real x1, Real y1, Real x2, Real y2) override {
        Line("\\plot " + Pair(x1, y1) + " " + Pair(x2, y2) + " /");
    }
    void LineThickness(Real cm) override { Line("\\linethickness = " + Num(cm) + "cm"); }
    void DefaultThickness() override { Line("\\linethickness = 0.4pt"); }

private:
    std::string Pair(Real x, Real y) const { return Num(x) + " " + Num(y); }

    std::string buffer_;
    std::string last_;
    int points_ = 0;
};

}  // namespace

std::unique_ptr<TeXPictureWriter> MakePictexWriter(const TeXView& view, const NumberFormat& format,
                                                   const TeXPictureOptions& options) {
    return std::make_unique<PictexWriter>(view, format, options);
}

}  // namespace zv
