// The item layer's part in texts and pictures: point items as anchors, and
// the definitions of evaluated texts computed with the window's formulas and
// current parameter values.
#include <cmath>

#include "formula/FormulaTranslator.h"
#include "plot/CompileItem.h"
#include "plot/ItemKind.h"
#include "plot/windows/TPlotWin.h"

namespace zv {

namespace {

// Evaluates the tree in place and reads its root value. It returns false for a null tree, a failed
// evaluation, or an infinite or NaN real or imaginary part, so callers never place or print a
// non-finite number.
bool TreeValue(FormulaTranslator& ft, const Tree& t, Complex& v) {
    if (!t || !ft.EvaluateTree(t.get())) return false;
    v = t->value;
    return std::isfinite(v.re) && std::isfinite(v.im);
}

}  // namespace

// Only point items can anchor a text; an index outside the item list is simply not an anchor
// rather than an error.
bool TPlotWin::IsAnchorItem(int item) const {
    return item >= 0 && item < items_.Count() && items_.Item(item).kind == zv::KindCode(ItemKind::Point);
}

std::vector<AnchorChoice> TPlotWin::AnchorChoices() const {
    std::vector<AnchorChoice> rows;
    for (int i = 0; i < items_.Count(); ++i)
        if (IsAnchorItem(i)) rows.push_back({static_cast<int16_t>(i), items_.Name(i)});
    return rows;
}

// Complex form, or point form 4, takes both coordinates from the X tree's real and imaginary
// parts. Polar form reads X as radius and Y's real part as angle, so radius 2 at angle 0 gives (2,
// 0). Any other form uses X and Y as they are. A non-anchor or any failed evaluation yields the
// origin.
WorldPoint TPlotWin::AnchorPoint(int item) const {
    if (!IsAnchorItem(item)) return {0, 0};
    const PlotItem& p = items_.Item(item);
    // Evaluating writes nothing the window keeps but the trees' own values.
    FormulaTranslator& ft = const_cast<TPlotWin*>(this)->Translator();
    Complex first, second;
    if (!TreeValue(ft, p.trees[kTreeX], first)) return {0, 0};
    if (p.ComplexForm() || p.PointForm() == 4) return {first.re, first.im};
    if (!TreeValue(ft, p.trees[kTreeY], second)) return {0, 0};
    if (p.PolarForm()) return {first.re * std::cos(second.re), first.re * std::sin(second.re)};
    return {first.re, second.re};
}

// Clears the base window's texts, then the evaluated texts and their definitions together, so no
// definition is left without its text.
void TPlotWin::DeleteAllTexts() {
    TFuncWin::DeleteAllTexts();
    TextsRef(true).clear();
    definitions_.Clear();
}

// A text whose definition identifier is below kFirstDefinition, or is not stored, shows its
// literal text. Otherwise each segment is parsed and evaluated at the current parameter values,
// and only the real part is used. A parse error or a non-finite value gives nullopt, and
// EvaluatedDisplayText decides what shows in its place.
std::string TPlotWin::DisplayText(const TextAnnotation& a) {
    const EvaluatedDefinition* d = a.definition >= kFirstDefinition ? definitions_.Find(a.definition) : nullptr;
    if (!d) return a.text;
    FormulaTranslator& ft = Translator();
    return EvaluatedDisplayText(*d, [&ft](std::string_view segment) -> std::optional<Real> {
        Tree tree;
        if (ft.ParseFormula(segment, tree) != err::kOk || !tree) return std::nullopt;
        Complex v;
        if (!TreeValue(ft, tree, v)) return std::nullopt;
        return v.re;
    });
}

// Copies the stored definition; `out` is left untouched when `id` is unknown.
bool TPlotWin::LoadDefinition(EvaluatedDefinition& out, int id) const {
    const EvaluatedDefinition* d = definitions_.Find(id);
    if (!d) return false;
    out = *d;
    return true;
}

// With `checkOnly`, nothing is stored: each formula is only parsed through CheckDefinition and its
// first nonzero code is returned. A text without a valid identifier also fails with kNoHayEspacio
// when no identifier is free. Otherwise the definition store keeps `d` and may set `id`.
int TPlotWin::StoreDefinition(const EvaluatedDefinition& d, int16_t& id, bool checkOnly) {
    if (checkOnly) {
        FormulaTranslator& ft = Translator();
        const int code = CheckDefinition(d, [&ft](std::string_view text) {
            Tree tree;
            return ft.ParseFormula(text, tree);
        });
        if (code != 0) return code;
        // A new text needs a free identifier.
        if (!DefinitionStore::IsIdentifier(id) && LowestFreeIdentifier(Texts(true)) < 0) return err::kNoHayEspacio;
        return 0;
    }
    return definitions_.Store(d, id, Texts(true));
}

// Pairs each evaluated text with a copy of its definition; a text whose definition is not found
// keeps a default-constructed one.
std::vector<EvaluatedText> TPlotWin::EvaluatedTexts() const {
    std::vector<EvaluatedText> out;
    for (const TextAnnotation& a : Texts(true)) {
        EvaluatedText e;
        e.annotation = a;
        if (const EvaluatedDefinition* d = definitions_.Find(a.definition)) e.definition = *d;
        out.push_back(std::move(e));
    }
    return out;
}

// Anchors naming an item that is not a point fall back to the figure. All current definitions are
// replaced by the document's.
void TPlotWin::TakeDocumentTexts(std::vector<TextAnnotation> plain, std::vector<EvaluatedText> evaluated) {
    const auto checkAnchor = [this](TextAnnotation& a) {
        if (a.anchor >= 0 && !IsAnchorItem(a.anchor)) a.anchor = kAnchorFigure;
    };
    for (TextAnnotation& a : plain) checkAnchor(a);
    definitions_.Clear();
    std::vector<TextAnnotation> list;
    // Stored identifiers first, so that a text that must move to another
    // one never takes an identifier a later text keeps.
    std::vector<bool> kept(evaluated.size(), false);
    for (std::size_t i = 0; i < evaluated.size(); ++i) {
        const int16_t id = evaluated[i].annotation.definition;
        bool used = false;
        // The first occurrence of a valid identifier keeps it. With identifiers 5, 5 and 7,
        // indexes 0 and 2 are kept, and the second 5 later takes the lowest identifier still free.
        for (std::size_t j = 0; j < i; ++j) used = used || (kept[j] && evaluated[j].annotation.definition == id);
        kept[i] = DefinitionStore::IsIdentifier(id) && !used;
    }
    for (std::size_t i = 0; i < evaluated.size(); ++i)
        if (kept[i]) list.push_back(evaluated[i].annotation);
    std::vector<TextAnnotation> ordered;
    for (std::size_t i = 0; i < evaluated.size(); ++i) {
        TextAnnotation a = evaluated[i].annotation;
        checkAnchor(a);
        // A text that is not kept takes the lowest identifier free in `list` and is appended to
        // it, so the next search skips that identifier. A text that finds none is dropped along
        // with its definition.
        int16_t id = kept[i] ? a.definition : int16_t{-1};
        if (!kept[i]) {
            id = LowestFreeIdentifier(list);
            if (id < 0) continue;  // no room: the text cannot show anything
            a.definition = id;
            list.push_back(a);
        }
        definitions_.Store(evaluated[i].definition, id, list);
        ordered.push_back(std::move(a));
    }
    TakeTexts(std::move(plain), std::move(ordered));
}

}  // namespace zv
