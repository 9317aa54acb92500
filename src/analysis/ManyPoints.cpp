/*
 * Creates many point items in one style, either from number pieces found in pasted text or by
 * putting each whole number of a range into two coordinate formulas. Both paths build each item
 * through AddPoint, which fills its texts and style and compiles it. AddPoint then confirms the
 * item or discards it from the array. PutInLetter does the text substitution for listed points,
 * and the listed path parses both formulas once before making any item.
 */
#include "analysis/ManyPoints.h"

#include <cctype>

#include "formula/Keywords.h"
#include "plot/CompileItem.h"

namespace zv {
namespace {

bool NumberChar(char c) { return c == '-' || c == '.' || std::isdigit(static_cast<unsigned char>(c)); }
bool LetterChar(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// A point that fails to compile is discarded again and its error returned.
ErrorCode AddPoint(ItemArray& items, const std::array<std::string_view, 2>& texts, const PointStyle& style,
                   FormulaTranslator& ft) {
    int index = -1;
    if (ErrorCode e = items.AddItem(KindCode(ItemKind::Point), 0, 1, texts, index)) return e;
    PlotItem& p = items.Item(index);
    p.penWidth = style.size;
    // Solid points use line style 0 and circles 1; the chosen style is set to match.
    p.lineStyle = p.ChosenLineStyle() = style.solid ? 0 : 1;
    p.ShowComponents() = style.components;
    p.ComponentsDotted() = style.componentsDotted;
    p.ShowArc() = style.arc;
    p.ArcDotted() = style.arcDotted;
    p.PolarForm() = style.polar;
    p.PointForm() = style.polar ? 1 : 0;
    p.colour = style.colour;
    if (ErrorCode e = CompileItem(p, ft)) {
        items.DiscardLast();
        return e;
    }
    items.ConfirmCreated();
    return err::kOk;
}

}  // namespace

std::vector<std::string> PastedNumbers(std::string_view text) {
    text = text.substr(0, kMaxPastedChars);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        // Pieces are maximal runs of '-', '.' and digits: "(1.5, -2)" gives "1.5" and "-2", while
        // "3-4" stays one piece.
        if (!NumberChar(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && NumberChar(text[i])) ++i;
        out.emplace_back(text.substr(start, i - start));
    }
    return out;
}

std::string PutInLetter(std::string_view formula, char letter, int32_t i, const FormulaTranslator& ft) {
    const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const std::string value = "(" + std::to_string(i) + ")";
    std::string out;
    for (std::size_t k = 0; k < formula.size();) {
        if (!LetterChar(formula[k])) {
            out += formula[k++];
            continue;
        }
        std::size_t end = k;
        while (end < formula.size() && LetterChar(formula[end])) ++end;
        const std::string_view run = formula.substr(k, end - k);
        std::string upper(run);
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Runs of two or more letters that are keywords or names in use are kept whole, in any
        // case. Any other run has each letter equal to the wanted one, in either case, replaced.
        // With letter n and i = 3, "2n+nn" becomes "2(3)+(3)(3)" when NN is no keyword or name.
        if (run.size() > 1 && (kw::IsKeywordName(upper) || ft.NameInUse(upper) || ft.NameInUse(run))) {
            out += run;
        } else {
            for (std::size_t j = 0; j < run.size(); ++j)
                if (upper[j] == wanted)
                    out += value;
                else
                    out += run[j];
        }
        k = end;
    }
    return out;
}

ErrorCode AddPastedPoints(ItemArray& items, std::string_view text, const PointStyle& style, FormulaTranslator& ft,
                          int& added) {
    added = 0;
    const std::vector<std::string> numbers = PastedNumbers(text);
    // Numbers are taken in pairs, and a last unpaired number is ignored. Failed points are skipped
    // and not counted, so the result can be kOk with fewer points than pairs.
    for (std::size_t k = 0; k + 1 < numbers.size(); k += 2) {
        if (!items.HasRoom()) return err::kNoHayEspacio;
        const std::array<std::string_view, 2> texts{numbers[k], numbers[k + 1]};
        // A piece that reads as no number ("-", "1.2.3") makes no point.
        if (AddPoint(items, texts, style, ft) == err::kOk) ++added;
    }
    return err::kOk;
}

ErrorCode AddListedPoints(ItemArray& items, char letter, int32_t from, int32_t to,
                          const std::array<std::string, 2>& formulas, const PointStyle& style, FormulaTranslator& ft,
                          int& added) {
    added = 0;
    if (to < from) return err::kDatosInconsistentes;
    // Every formula must read before any point is made.
    for (const std::string& f : formulas) {
        Tree t;
        // Parsing with i = from checks both formulas before the array changes.
        if (ErrorCode e = ft.ParseFormula(PutInLetter(f, letter, from, ft), t)) return e;
    }
    // A 64-bit counter, so the loop ends even when to is the largest int32_t.
    for (int64_t i = from; i <= to; ++i) {
        if (!items.HasRoom()) return err::kNoHayEspacio;
        const std::string x = PutInLetter(formulas[0], letter, static_cast<int32_t>(i), ft);
        const std::string y = PutInLetter(formulas[1], letter, static_cast<int32_t>(i), ft);
        // An error stops the loop; points made before it stay in the array and are counted in
        // added.
        if (ErrorCode e = AddPoint(items, {x, y}, style, ft)) return e;
        ++added;
    }
    return err::kOk;
}

}  // namespace zv
