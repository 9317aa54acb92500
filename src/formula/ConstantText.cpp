// Numeric fields of dialogs are read as formulas.
#include "formula/FormulaTranslator.h"

namespace zv {

// Forces real mode for the parse and evaluation and restores the caller's mode afterwards, so only
// the real part of the result is kept. A parse error is returned as is, and a tree that does not
// evaluate gives kNoEntiendo.
ErrorCode FormulaTranslator::EvaluateConstantText(std::string_view text, Real& out) {
    const bool savedMode = complexMode;
    complexMode = false;
    Tree tree;
    ErrorCode e = ParseFormula(text, tree);
    Real value = 0;
    if (!e) {
        if (EvaluateTree(tree.get()))
            value = tree->value.re;
        else
            e = err::kNoEntiendo;
    }
    complexMode = savedMode;
    // On any error the caller gets 0, never a partial value.
    out = e ? 0 : value;
    return e;
}

ErrorCode FormulaTranslator::EvaluateBoundedInteger(std::string_view text, int32_t low, int32_t high, int32_t& out) {
    Real value = 0;
    if (ErrorCode e = EvaluateConstantText(text, value)) return e;
    // Rounded first, so that 2.9999999 passes a bound of 3.
    const int32_t n = RoundToInt(value);
    // Both bounds are inclusive, so low = 1 and high = 3 accept "3" and "2.9999999" but reject
    // "3.6", which rounds to 4.
    if (n < low || n > high) return err::kFueraDeLimites;
    out = n;
    return err::kOk;
}

// Splits "12@b" into number "12" and letter 2. Letters A to W, in either case, give 1 to 23, and
// text with no '@' is returned whole with letter 0.
ErrorCode SplitLinkedSuffix(std::string_view text, std::string_view& number, int& letter) {
    letter = 0;
    number = text;
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos) return err::kOk;
    // An '@' at the end reads '\0', which fails the range test below.
    char c = at + 1 < text.size() ? text[at + 1] : '\0';
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // A second '@' would otherwise be read as the variable @.
    if (c < 'A' || c > 'W' || text.find('@', at + 1) != std::string_view::npos) return err::kNoEntiendo;
    letter = c - 'A' + 1;
    number = text.substr(0, at);
    return err::kOk;
}

ErrorCode FormulaTranslator::EvaluateLinkedValue(std::string_view text, Real& out, int& index) {
    index = 0;
    int letter = 0;
    std::string_view number;
    if (SplitLinkedSuffix(text, number, letter) != err::kOk) {
        out = 0;
        return err::kNoEntiendo;
    }
    const ErrorCode e = EvaluateConstantText(number, out);
    // The index is set only when the number part evaluates, so a failed value never carries a
    // link.
    if (!e) index = letter;
    return e;
}

}  // namespace zv
