/*
 * Builds the expression trees that drawers evaluate from a plot item's text slots. CompileItem
 * frees the item's trees and looks up the item's kind in a table of per-kind compile functions;
 * kinds not in the table compile nothing. It then runs that function with a Compiler, which parses
 * text slots into tree positions, reuses a tree parsed earlier while its text is unchanged, and
 * records the first failing text slot. On failure every tree is freed again and that slot is
 * reported; on success every kind but implicit gets its description rewritten in text slot 4.
 */
#include "plot/CompileItem.h"

#include <algorithm>
#include <cctype>

#include "plot/RevolutionTrees.h"

namespace zv {
namespace {

Tree Letter(op::Code code) { return MakeNode(code); }

// Prefix functions keep their argument on the right and leave the left child empty.
Tree Prefix(op::Code fn, Tree arg) { return MakeNode(fn, nullptr, std::move(arg)); }

Tree Times(Tree a, Tree b) { return MakeNode(op::kMul, std::move(a), std::move(b)); }

// x = r cos(theta), y = r sin(theta).
void PolarToCartesian(const ExprNode* r, const ExprNode* theta, Tree& x, Tree& y) {
    // Both products take copies of r and theta, so the caller keeps its own trees; whatever x and
    // y held before is replaced.
    x = Times(CopyTree(r), Prefix(op::kCos, CopyTree(theta)));
    y = Times(CopyTree(r), Prefix(op::kSin, CopyTree(theta)));
}

struct Compiler {
    PlotItem& item;
    FormulaTranslator& ft;
    ParsedTexts* parsed = nullptr;
    // A text slot, not a tree position; -1 while nothing has failed.
    int failed = -1;

    // Parses text slot s into tree t; remembers the first failure.
    ErrorCode Parse(int s, int t) {
        if (parsed) {
            Tree& kept = parsed->trees[static_cast<std::size_t>(s)];
            // A kept tree is used only while the item's text still equals the text it was parsed
            // from, and it is moved out, so a second request for the same slot parses the text
            // again.
            if (kept && parsed->texts[static_cast<std::size_t>(s)] == item.texts[s]) {
                item.trees[t] = std::move(kept);
                return err::kOk;
            }
        }
        ErrorCode e = ft.ParseFormula(item.texts[s], item.trees[t]);
        // Only the first failing slot is kept; later failures leave it alone.
        if (e != err::kOk && failed < 0) failed = s;
        return e;
    }
    void Derivatives(op::Code letter) {
        // Each derivative is built only for a tree that exists, with respect to the letter the
        // caller passes.
        if (item.trees[kTreeX]) item.trees[kTreeDX] = ft.Differentiate(item.trees[kTreeX].get(), letter);
        if (item.trees[kTreeY]) item.trees[kTreeDY] = ft.Differentiate(item.trees[kTreeY].get(), letter);
    }
};

using CompileFn = ErrorCode (*)(Compiler&);

ErrorCode CompileExplicit(Compiler& c) {
    PlotItem& p = c.item;
    p.trees[kTreeX] = Letter(op::kLetterX);
    // A polynomial is built from the stored coefficients instead of parsing text: reals {1, 0, 3}
    // give 1 + 0·x^1 + 3·x^2, which SimplifyTree then reduces; empty reals give the constant 0.
    if (p.IsPolynomial()) {
        // sum of c_k x^k over the stored coefficients
        Tree sum = NumberNode(Complex(p.reals.empty() ? 0 : p.reals[0]));
        for (std::size_t k = 1; k < p.reals.size(); ++k) {
            Tree power = MakeNode(op::kPow, Letter(op::kLetterX), NumberNode(Complex(static_cast<Real>(k))));
            sum = MakeNode(op::kAdd, std::move(sum), Times(NumberNode(Complex(p.reals[k])), std::move(power)));
        }
        p.trees[kTreeY] = std::move(sum);
        c.ft.SimplifyTree(p.trees[kTreeY]);
    } else if (ErrorCode e = c.Parse(1, kTreeY)) {
        return e;
    }
    // The periodic node holds the period start on the left, the formula on the right and the
    // period length as its third child, and the derivative below is taken of this wrapped tree.
    if (p.PeriodicExplicit() && !p.IsPolynomial()) {
        Tree periodic = MakeNode(op::kPeriodic, NumberNode(Complex(p.PeriodStart())), std::move(p.trees[kTreeY]));
        periodic->third = NumberNode(Complex(p.PeriodLength()));
        p.trees[kTreeY] = std::move(periodic);
    }
    p.trees[kTreeDY] = c.ft.Differentiate(p.trees[kTreeY].get(), op::kLetterX);
    return err::kOk;
}

ErrorCode CompilePolar(Compiler& c) {
    PlotItem& p = c.item;
    if (ErrorCode e = c.Parse(2, kTreeR)) return e;
    // The letter t is only a pattern: PolarToCartesian copies it into both products, and the local
    // tree is freed at the end of the function.
    const Tree t = Letter(op::kLetterT);
    PolarToCartesian(p.trees[kTreeR].get(), t.get(), p.trees[kTreeX], p.trees[kTreeY]);
    c.Derivatives(op::kLetterT);
    return err::kOk;
}

ErrorCode CompileParametric(Compiler& c) {
    PlotItem& p = c.item;
    if (ErrorCode e = c.Parse(0, kTreeX)) return e;
    if (ErrorCode e = c.Parse(1, kTreeY)) return e;
    if (p.PolarPair()) {
        // (r(t), theta(t)): r stays for the positive-r test
        p.trees[kTreeR] = std::move(p.trees[kTreeX]);
        Tree theta = std::move(p.trees[kTreeY]);
        PolarToCartesian(p.trees[kTreeR].get(), theta.get(), p.trees[kTreeX], p.trees[kTreeY]);
    }
    // Differentiating by CurveVariable lets a parametric item that names another letter get its
    // derivatives in that letter.
    c.Derivatives(CurveVariable(p));
    return err::kOk;
}

ErrorCode CompileImplicit(Compiler& c) {
    PlotItem& p = c.item;
    // The typed equation is the master; an item built by a tool may carry
    // only the compiled side.
    if (!p.texts[4].empty()) {
        std::string side;
        const ErrorCode e = ImplicitEquationText(p.texts[4], side);
        if (e == err::kOk) {
            p.texts[2] = side;
        } else if (p.texts[2].empty()) {
            c.failed = 4;
            return e;
        }
    }
    if (ErrorCode e = c.Parse(2, kTreeR)) return e;
    // The restriction formula is parsed only while the restriction is active, so an unused slot 3
    // with bad text does not fail the item.
    if (p.RestrictionActive())
        if (ErrorCode e = c.Parse(3, kTreeFourth)) return e;
    // The gradient: the tracer and the gradient field need it.
    p.trees[kTreeDX] = c.ft.Differentiate(p.trees[kTreeR].get(), op::kLetterX);
    p.trees[kTreeDY] = c.ft.Differentiate(p.trees[kTreeR].get(), op::kLetterY);
    return err::kOk;
}

// Segment trees: the four ends, then the segment run through by t in 0..1.
ErrorCode CompileSegment(Compiler& c) {
    PlotItem& p = c.item;
    // Text slots 0..3 go to tree positions 0..3; in polar form each end's pair is read as (r,
    // theta).
    for (int s = 0; s < 4; ++s)
        if (ErrorCode e = c.Parse(s, s)) return e;
    Tree x1, y1, x2, y2;
    if (p.PolarForm()) {
        PolarToCartesian(p.trees[0].get(), p.trees[1].get(), x1, y1);
        PolarToCartesian(p.trees[2].get(), p.trees[3].get(), x2, y2);
    } else {
        x1 = CopyTree(p.trees[0].get()), y1 = CopyTree(p.trees[1].get());
        x2 = CopyTree(p.trees[2].get()), y2 = CopyTree(p.trees[3].get());
    }
    // Builds (1 − t)·a + t·b: t = 0 gives the first end and t = 1 the second. The lambda's a and b
    // are moved into the result, so each call needs its own trees.
    auto along = [](Tree a, Tree b) {
        Tree oneMinusT = MakeNode(op::kSub, NumberNode(Complex(1)), Letter(op::kLetterT));
        return MakeNode(op::kAdd, Times(std::move(oneMinusT), std::move(a)), Times(Letter(op::kLetterT), std::move(b)));
    };
    p.trees[kTreeDX] = along(std::move(x1), std::move(x2));
    p.trees[kTreeDY] = along(std::move(y1), std::move(y2));
    return err::kOk;
}

ErrorCode CompileLine(Compiler& c) {
    PlotItem& p = c.item;
    for (int s = 0; s < 3; ++s)
        if (ErrorCode e = c.Parse(s, s)) return e;
    // Builds a·x + b·y − c, which is zero on the line; the coefficient trees are copied, so
    // positions 0..2 stay in place.
    Tree ax = Times(CopyTree(p.trees[0].get()), Letter(op::kLetterX));
    Tree by = Times(CopyTree(p.trees[1].get()), Letter(op::kLetterY));
    p.trees[kTreeDerived] =
        MakeNode(op::kSub, MakeNode(op::kAdd, std::move(ax), std::move(by)), CopyTree(p.trees[2].get()));
    return err::kOk;
}

// Points and recursions: one formula in complex form, else two.
ErrorCode CompilePair(Compiler& c) {
    const PlotItem& p = c.item;
    // Complex form, or a point whose point form is 4, needs only slot 0; otherwise slot 1 is
    // parsed as y as well.
    const bool complexForm = p.ComplexForm() || (p.kind == KindCode(ItemKind::Point) && p.PointForm() == 4);
    if (ErrorCode e = c.Parse(0, kTreeX)) return e;
    if (!complexForm)
        if (ErrorCode e = c.Parse(1, kTreeY)) return e;
    return err::kOk;
}

ErrorCode CompileVectorField(Compiler& c) {
    if (ErrorCode e = c.Parse(0, kTreeX)) return e;
    if (ErrorCode e = c.Parse(1, kTreeY)) return e;
    if (c.item.RestrictionActive())
        if (ErrorCode e = c.Parse(3, kTreeFourth)) return e;
    return err::kOk;
}

ErrorCode CompileSlopeField(Compiler& c) { return c.Parse(2, kTreeR); }

ErrorCode CompileIntegral(Compiler& c) { return c.Parse(1, kTreeY); }

// A list of numbers on a curve: the curve's x and y in the list's letter,
// when the list carries them.
ErrorCode CompileNumberList(Compiler& c) {
    // Without both texts the list compiles nothing and reports no error.
    if (c.item.texts[0].empty() || c.item.texts[1].empty()) return err::kOk;
    if (ErrorCode e = c.Parse(0, kTreeX)) return e;
    return c.Parse(1, kTreeY);
}

ErrorCode CompileSeries(Compiler& c) {
    const std::string& index = c.item.texts[0];
    // The index text must be exactly one letter; otherwise slot 0 is reported with kNoEntiendo
    // before any parsing.
    const bool letter = index.size() == 1 && std::isalpha(static_cast<unsigned char>(index[0]));
    if (!letter) {
        c.failed = 0;
        return err::kNoEntiendo;
    }
    return c.Parse(1, kTreeY);
}

ErrorCode CompileNothing(Compiler&) { return err::kOk; }
// Surfaces over a grid: z = f(x, y) and z = f(r, t) read text slot 2.
ErrorCode CompileSurfaceHeight(Compiler& c) { return c.Parse(2, kTreeR); }

// The parametric family reads x, y and z from text slots 0..2. A spherical
// surface builds them from its typed radius rho(t, u) in slot 3.
ErrorCode CompileSurfacePoint(Compiler& c) {
    PlotItem& p = c.item;
    // For kind 316 with text in slot 3, the typed texts of slots 0..2 are overwritten. The radius
    // is wrapped in parentheses so that a sum multiplies as a whole.
    if (p.kind == 316 && !p.texts[3].empty()) {
        const std::string rho = "(" + p.texts[3] + ")";
        p.texts[0] = rho + "sin(u)cos(t)";
        p.texts[1] = rho + "sin(u)sin(t)";
        p.texts[2] = rho + "cos(u)";
    }
    for (int s = 0; s < 3; ++s)
        if (ErrorCode e = c.Parse(s, s)) return e;
    return err::kOk;
}

// Systems in space: x', y', z' (with the restriction) or new x, y, z.
ErrorCode CompileSpaceSystem(Compiler& c) {
    // The third formula, z or z', goes to the r position.
    static constexpr int kTrees[3] = {kTreeX, kTreeY, kTreeR};
    for (int s = 0; s < 3; ++s)
        if (ErrorCode e = c.Parse(s, kTrees[s])) return e;
    // Only kind 310 reads the restriction.
    if (c.item.kind == 310 && c.item.RestrictionActive())
        if (ErrorCode e = c.Parse(3, kTreeFourth)) return e;
    return err::kOk;
}

// A surface of revolution turns its profile's x and y (slots 0 and 1).
ErrorCode CompileRevolution(Compiler& c) { return BuildRevolutionTrees(c.item, c.ft, c.failed); }

struct CompileRow {
    int16_t kind;
    CompileFn fn;
};

// The search is linear and the first row whose kind matches wins; several kinds share one compile
// function.
constexpr CompileRow kCompilers[] = {
    {201, CompileExplicit},   {202, CompilePolar},       {203, CompileParametric}, {204, CompileImplicit},
    {205, CompileSegment},    {206, CompileIntegral},    {207, CompileParametric}, {208, CompileLine},
    {209, CompilePair},       {215, CompileNumberList},
    {210, CompileVectorField}, {211, CompileSlopeField}, {212, CompilePair},       {218, CompileSeries},
    {301, CompileSurfaceHeight}, {302, CompileSurfaceHeight}, {303, CompileSurfacePoint}, {307, CompileRevolution},
    {316, CompileSurfacePoint},
    {310, CompileSpaceSystem}, {312, CompileSpaceSystem},
};

}  // namespace

op::Code CurveVariable(const ItemRecord& item) {
    if (item.kind == KindCode(ItemKind::Explicit)) return op::kLetterX;
    // A variable numbered 1..26 maps to the code kAt plus that number; any other value falls back
    // to t.
    if (item.kind == KindCode(ItemKind::Parametric) && item.ParametricVariable() > 0 && item.ParametricVariable() <= 26)
        return static_cast<op::Code>(op::kAt + item.ParametricVariable());
    return op::kLetterT;
}

ErrorCode ImplicitEquationText(std::string_view equation, std::string& out) {
    // Splits at the first '='; any later '=' stays in the right side. Example: "x^2=y" gives
    // "y-(x^2)".
    if (equation.size() > 252) return err::kDemasiado;
    const std::size_t eq = equation.find('=');
    if (eq == std::string_view::npos || eq + 1 >= equation.size()) return err::kFaltaIgual;
    out = std::string(equation.substr(eq + 1)) + "-(" + std::string(equation.substr(0, eq)) + ")";
    return err::kOk;
}

bool TreeContains(const ExprNode* t, op::Code code) {
    // Searches left, right and third children recursively; an empty tree contains nothing.
    if (!t) return false;
    return t->op == code || TreeContains(t->left.get(), code) || TreeContains(t->right.get(), code) ||
           TreeContains(t->third.get(), code);
}

ErrorCode CompileItem(PlotItem& item, FormulaTranslator& ft, int* failedSlot, ParsedTexts* parsed) {
    // These take their trees from their source item; their texts only describe them.
    if (item.derivation == kDerivedGradientField || item.derivation == kDerivedEvaluatedCopy ||
        item.derivation == kDerivedDerivative)
        return err::kOk;
    // Freeing first ensures that trees left by a previous kind or text cannot outlive this
    // compile.
    for (Tree& t : item.trees) FreeTree(t);
    const auto* row = std::find_if(std::begin(kCompilers), std::end(kCompilers),
                                   [&](const CompileRow& r) { return r.kind == item.kind; });
    const CompileFn fn = row == std::end(kCompilers) ? CompileNothing : row->fn;
    Compiler c{item, ft, parsed};
    const ErrorCode e = fn(c);
    if (e != err::kOk) {
        for (Tree& t : item.trees) FreeTree(t);
        if (failedSlot) *failedSlot = c.failed;
        return e;
    }
    // Implicit items keep slot 4 as the typed equation, because CompileImplicit reads that slot as
    // the master.
    if (item.kind != KindCode(ItemKind::Implicit)) item.texts[4] = DescribeItem(item);
    return err::kOk;
}

}  // namespace zv
