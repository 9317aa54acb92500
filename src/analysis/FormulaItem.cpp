/*
 * Turns one line of formula text into a compiled PlotItem. The text is trimmed of spaces, and its
 * shape chooses the kind: a semicolon makes a parametric item, a leading "r=" a polar one, and
 * anything else an explicit one. The pieces go into that kind's texts, the range is set, and
 * CompileItem decides whether the item is handed back.
 */
#include "analysis/FormulaItem.h"

#include <string>

#include "plot/CompileItem.h"

namespace zv {
namespace {

// Only the space character is stripped; tabs and other whitespace stay in the text.
std::string Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// The prefix is dropped only when s starts with it (rfind at position 0), and the rest is trimmed.
// For example, AfterPrefix("x= cos(t)", "x=") gives "cos(t)", and a string without the prefix
// comes back whole.
std::string AfterPrefix(const std::string& s, std::string_view prefix) {
    return s.rfind(prefix, 0) == 0 ? Trim(std::string_view(s).substr(prefix.size())) : s;
}

}  // namespace

ErrorCode MakeFormulaItem(std::string_view formula, FormulaTranslator& ft, Real lower, Real upper, PlotItem& out,
                          bool explicitOnly) {
    const std::string text = Trim(formula);
    if (text.empty()) return err::kNadaQueHacer;
    const std::size_t semicolon = text.find(';');
    PlotItem item;
    // The semicolon test runs before the "r=" test, so "r=t;2" is read as parametric. With
    // explicitOnly set, a text containing ';' or starting with "r=" is compiled whole as an
    // explicit formula.
    if (!explicitOnly && semicolon != std::string::npos) {
        item = MakeDefaultItem(KindCode(ItemKind::Parametric));
        item.texts[0] = AfterPrefix(Trim(std::string_view(text).substr(0, semicolon)), "x=");
        item.texts[1] = AfterPrefix(Trim(std::string_view(text).substr(semicolon + 1)), "y=");
    } else if (!explicitOnly && text.rfind("r=", 0) == 0) {
        item = MakeDefaultItem(KindCode(ItemKind::Polar));
        item.texts[2] = AfterPrefix(text, "r=");
    } else {
        item = MakeDefaultItem(KindCode(ItemKind::Explicit));
        item.texts[1] = text;
    }
    item.lower = lower;
    item.upper = upper;
    // On a compile error the item is discarded and out keeps its old contents; it is moved into
    // out only after success.
    if (ErrorCode e = CompileItem(item, ft)) return e;
    out = std::move(item);
    return err::kOk;
}

}  // namespace zv
