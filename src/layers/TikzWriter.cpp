// The TikZ dialect of the TeX picture writer: the same primitives as the
// PiCTeX one, so a picture reads the same in either; the standalone types
// give a document that pdflatex compiles with the tikz package.
#include <cmath>
#include <cstdio>

#include "layers/TeXPicture.h"

namespace zv {

namespace {

// Indexed by the style that LineStyle stores, and LineStyle puts any value outside 0 to
// kTeXLineStyles - 1 back to 0. StyleItems writes an entry only for a style other than 0, so the
// "solid" entry is never written and solid lines use the TikZ default.
constexpr const char* kLineStyles[kTeXLineStyles] = {
    "solid", "dotted", "dashed", "dash pattern=on 10pt off 2pt on 3pt off 2pt",
    "dash pattern=on 10pt off 2pt on 3pt off 2pt on 3pt off 2pt"};

// A position code of the PiCTeX kind ("[lt]") as a node anchor: the code
// names the side of the text the point lies at.
std::string Anchor(const std::string& position) {
    // Each letter is searched for anywhere in the code, so the brackets and the letter order do
    // not matter: "[lt]" and "[tl]" both give "north west".
    const bool l = position.find('l') != std::string::npos, r = position.find('r') != std::string::npos;
    const bool t = position.find('t') != std::string::npos;
    const bool b = position.find('b') != std::string::npos, base = position.find('B') != std::string::npos;
    // When several vertical letters are given, t wins over b and b wins over B.
    std::string v = t ? "north" : b ? "south" : base ? "base" : "";
    std::string h = l ? "west" : r ? "east" : "";
    // A B letter overrides any vertical letter: "[Bl]" gives "base west", and "[tB]" also gives
    // "base", not "north".
    if (base) return h.empty() ? "base" : "base " + h;
    // An empty code, or one with none of these letters, centres the text on the point.
    if (v.empty() && h.empty()) return "center";
    if (v.empty()) return h;
    return h.empty() ? v : v + " " + h;
}

class TikzWriter final : public TeXPictureWriter {
public:
    using TeXPictureWriter::TeXPictureWriter;

    // The unit lengths go into the x and y options, so every coordinate is written in world units.
    // Units is called first, but its code is returned only after the whole preamble is written, so
    // the picture begins even when Units reports a problem. The bounding-box path sizes the
    // picture to the view even when nothing drawn reaches its edges.
    ErrorCode Begin() override {
        std::string ux, uy;
        const ErrorCode code = Units(ux, uy);
        const TeXDocumentType t = options_.type;
        if (t == TeXDocumentType::LaTeXStandalone) {
            Line("\\documentclass{standalone}");
            Line("\\usepackage[ansinew]{inputenc}");
            Line("\\usepackage{tikz}");
            Line("\\begin{document}");
        } else if (t != TeXDocumentType::TeXInsertable) {
            Line("\\input tikz");
        }
        Line("\\begin{tikzpicture}[x=" + ux + "cm,y=" + uy + "cm,line width=0.4pt]");
        Line("\\path[use as bounding box] " + P(view_.xMin, view_.yMin) + " rectangle " + P(view_.xMax, view_.yMax) + ";");
        return code;
    }

    // Closes what Begin opened for the same document type: the standalone type closes the
    // document, TeXInsertable adds nothing, and any other type ends with \bye.
    void End() override {
        Line("\\end{tikzpicture}");
        const TeXDocumentType t = options_.type;
        if (t == TeXDocumentType::LaTeXStandalone) Line("\\end{document}");
        else if (t != TeXDocumentType::TeXInsertable) Line("\\bye");
    }

    void Rule(Real x1, Real y1, Real x2, Real y2) override {
        // A rule with either end outside the view is dropped whole, not clipped.
        if (!view_.Contains(x1, y1) || !view_.Contains(x2, y2)) return;
        Line("\\draw" + Style() + " " + P(x1, y1) + " -- " + P(x2, y2) + ";");
    }
    // Unlike Rule, the rectangle is not tested against the view.
    void Rectangle(Real x1, Real y1, Real x2, Real y2) override {
        Line("\\draw" + Style() + " " + P(x1, y1) + " rectangle " + P(x2, y2) + ";");
    }
    void Point(Real x, Real y, int size, bool open) override {
        // A size of 0 or less gives a tiny full stop, 1 to 2 a scriptscriptstyle mark, 3 to 4 a
        // scriptstyle mark, and 5 or more a full-size mark. For example, size 4 with open set
        // gives "$\scriptstyle\circ$".
        std::string mark = size <= 0 ? "\\tiny ." : std::string("$") + (size < 3 ? "\\scriptscriptstyle" : size < 5 ? "\\scriptstyle" : "") +
                                                       (open ? "\\circ$" : "\\bullet$");
        // With inner sep 0 the mark sits centred on the point with no padding.
        Line("\\node[inner sep=0pt" + Coloured() + "] at " + P(x, y) + " {" + mark + "};");
    }
    void Phantom(Real x, Real y) override { Line("\\path " + P(x, y) + ";"); }
    void Text(const std::string& text, const std::string& position, Real x, Real y, bool math) override {
        const char* dollar = math ? "$" : "";
        Line("\\node[anchor=" + Anchor(position) + ",inner sep=1pt" + Coloured() + "] at " + P(x, y) + " {" + dollar +
             text + dollar + "};");
    }
    void Arc(Real degrees, Real sx, Real sy, Real cx, Real cy) override {
        // Through the curve, as the units of x and y may differ.
        ArcAsCurve(cx, cy, sx - cx, sy - cy, degrees);
    }
    // The curve calls must come in order: CurveStart opens a \draw in out_ without ending the
    // line, each CurvePoint adds a point, and CurveEnd adds the closing ";". The first point
    // follows a space, and each later point starts a new line with "--".
    void CurveStart() override {
        first_ = true;
        out_ += "\\draw" + Style();
    }
    void CurvePoint(Real x, Real y) override {
        out_ += (first_ ? " " : "\r\n  -- ") + P(x, y);
        first_ = false;
    }
    void CurveEnd() override { Line(";"); }
    // The second argument and the length are not used; only the style, width and colour of the
    // line affect the tip.
    void Arrow(Real length, Real, Real x1, Real y1, Real x2, Real y2) override {
        // The stealth tip needs no library; its size follows the line width.
        (void)length;
        Line("\\draw[-stealth" + StyleItems() + "] " + P(x1, y1) + " -- " + P(x2, y2) + ";");
    }
    void LineStyle(int style, bool reset) override {
        // A reset request or an out-of-range style both give solid lines.
        style_ = reset || style < 0 || style >= kTeXLineStyles ? 0 : style;
    }
    void ShadeGrid(int level, int densityEntry) override {
        // Level 1 gives 0, which ShadePolygon treats as no shading. Level 0 gives 0.6. A negative
        // level gives 0.5 - 0.48 = 0.02, which the floor below raises to 0.05. Any other level
        // uses the density entry: entry 10 gives 0.5 - 0.2 = 0.3.
        shade_ = level == 1 ? 0 : level == 0 ? 0.6L : 0.5L - 0.02L * (level < 0 ? 24 : densityEntry);
        if (shade_ < 0.05L && level != 1) shade_ = 0.05L;
    }
    void ShadePolygon(std::span<const WorldPoint> points) override {
        // Fewer than three points enclose no area.
        if (shade_ <= 0 || points.size() < 3) return;
        // The shade is written as a fill opacity with two decimals, followed by the current
        // colour.
        std::string s = "\\fill[fill opacity=" + FormatFixed(shade_, 0, 2) + Coloured() + "]";
        for (const WorldPoint& p : points) s += " " + P(p.x, p.y) + " --";
        Line(s + " cycle;");
    }
    // Every primitive is written as its own command, so there is nothing to repeat here.
    void Multiput() override {}
    void Colour(uint32_t rgb) override { rgb_ = rgb; }

protected:
    // A dot spacing above 0 takes precedence over the line style in StyleItems until DotsOff
    // clears it.
    void DotsOn(Real spacing) override { dots_ = spacing; }
    void DotsOff() override { dots_ = 0; }
    void Straight(Real x1, Real y1, Real x2, Real y2) override {
        Line("\\draw" + Style() + " " + P(x1, y1) + " -- " + P(x2, y2) + ";");
    }
    // The thickness is kept as text with its unit. An empty string leaves the 0.4pt set in Begin.
    void LineThickness(Real cm) override { thickness_ = Num(cm) + "cm"; }
    void DefaultThickness() override { thickness_.clear(); }

private:
    // The coordinates are world values, scaled by the x and y units set in the tikzpicture
    // options.
    std::string P(Real x, Real y) const { return "(" + Num(x) + "," + Num(y) + ")"; }
    std::string Coloured() const {
        // An rgb of 0 writes no colour, so black comes from the TikZ default. The low byte is red,
        // then green, then blue: 0x0000FF gives red 255, green 0, blue 0.
        if (rgb_ == 0) return "";
        char s[64];
        std::snprintf(s, sizeof s, ",color={rgb,255:red,%u;green,%u;blue,%u}", rgb_ & 0xff, (rgb_ >> 8) & 0xff,
                      (rgb_ >> 16) & 0xff);
        return s;
    }
    // Each item starts with a comma, so Arrow can append the result directly after "-stealth".
    // Style removes the leading comma and adds brackets.
    std::string StyleItems() const {
        std::string s;
        if (dots_ > 0) s += ",dash pattern=on 0.4pt off " + Num(dots_) + "pt";
        else if (style_ != 0) s += std::string(",") + kLineStyles[style_];
        if (!thickness_.empty()) s += ",line width=" + thickness_;
        return s + Coloured();
    }
    std::string Style() const {
        const std::string items = StyleItems();
        // With no items, \draw is written with no option list at all.
        return items.empty() ? "" : "[" + items.substr(1) + "]";
    }

    // These values stay in force for every later primitive until a setter changes them.
    int style_ = 0;
    Real dots_ = 0;
    Real shade_ = 0.6L;
    std::string thickness_;
    uint32_t rgb_ = 0;
    bool first_ = true;
};

}  // namespace

// The factory is the only way to reach the writer from outside this file, because the class is in
// an unnamed namespace.
std::unique_ptr<TeXPictureWriter> MakeTikzWriter(const TeXView& view, const NumberFormat& format,
                                                 const TeXPictureOptions& options) {
    return std::make_unique<TikzWriter>(view, format, options);
}

}  // namespace zv
