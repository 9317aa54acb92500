// The user's own functions: definition checks and the textual expansion of
// their calls before keywords are read.
#include <vector>

#include "formula/FormulaTranslator.h"
#include "formula/Keywords.h"
#include "formula/ParserSteps.h"

namespace zv {

namespace parse {

namespace {

// The first run of letters equal to `name` that is followed by '(', or npos.
std::size_t FindCall(const std::string& text, const std::string& name) {
    std::size_t p = 0;
    while (p < text.size()) {
        if (!IsLetterByte(Byte(text, p))) {
            ++p;
            continue;
        }
        std::size_t e = p;
        while (e < text.size() && IsLetterByte(Byte(text, e))) ++e;
        if (e - p == name.size() && text.compare(p, e - p, name) == 0 && e < text.size() && text[e] == '(') return p;
        p = e;
    }
    return std::string::npos;
}

// Names whose letters X and Y are not arguments: a few keywords, and every
// user function whose name holds an X or a Y.
std::vector<std::string> ProtectedNames(const UserFunctionList& functions) {
    std::vector<std::string> names{"EXP", "MAX", "JOINX", "JOINY"};
    for (const UserFunction& f : functions)
        if (f.name.find_first_of("XY") != std::string::npos) names.push_back(f.name);
    return names;
}

// "(" + definition + ")" with X and Y replaced by the bracketed arguments, in
// one pass from the left, so that an argument's own letters are left alone.
std::string Substitute(const UserFunction& fn, const std::string& x, const std::string& y,
                       const std::vector<std::string>& protectedNames) {
    std::string def;
    for (char c : fn.formula) {
        if (c == ' ') continue;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // The caller's text already had its bracket kinds unified.
        if (c == '[' || c == '{') c = '(';
        if (c == ']' || c == '}') c = ')';
        def.push_back(c);
    }
    std::string out = "(";
    for (std::size_t i = 0; i < def.size();) {
        std::size_t keep = 0;
        for (const std::string& name : protectedNames)
            if (name.size() > keep && def.compare(i, name.size(), name) == 0) keep = name.size();
        if (keep) {
            out.append(def, i, keep);
            i += keep;
            continue;
        }
        if (def[i] == 'X')
            out += "(" + x + ")";
        else if (def[i] == 'Y' && fn.kind == 2)
            out += "(" + y + ")";
        else
            out.push_back(def[i]);
        ++i;
    }
    out.push_back(')');
    return out;
}

}  // namespace

ErrorCode ExpandUserFunctions(std::string& text, const UserFunctionList& functions) {
    if (functions.empty()) return err::kOk;
    const std::vector<std::string> protectedNames = ProtectedNames(functions);
    // From the last definition back to the first, so a definition may call
    // the functions defined before it.
    for (std::size_t f = functions.size(); f-- > 0;) {
        const UserFunction& fn = functions[f];
        if (fn.name.empty()) continue;
        for (;;) {
            const std::size_t at = FindCall(text, fn.name);
            if (at == std::string::npos) break;
            const std::size_t open = at + fn.name.size();
            const std::size_t close = FindClose(text, open);
            if (close == std::string::npos) return err::kFaltaParentesis;
            if (text.find_first_not_of("()", open + 1) >= close) return err::kFaltaParentesis;
            std::string x = text.substr(open + 1, close - open - 1);
            std::string y;
            if (fn.kind == 2) {
                int depth = 0;
                std::size_t comma = std::string::npos;
                for (std::size_t i = open + 1; i < close && comma == std::string::npos; ++i) {
                    if (text[i] == '(') ++depth;
                    if (text[i] == ')') --depth;
                    if (text[i] == ',' && depth == 0) comma = i;
                }
                if (comma == std::string::npos || comma == open + 1) return err::kFaltanDatos;
                x = text.substr(open + 1, comma - open - 1);
                y = text.substr(comma + 1, close - comma - 1);
            }
            const std::string replacement = Substitute(fn, x, y, protectedNames);
            // Each expansion of a self-calling definition lengthens the text,
            // so this bound also ends such a chain.
            if (text.size() - (close - at + 1) + replacement.size() > kMaxText) return err::kFueraDeLimites;
            text.replace(at, close - at + 1, replacement);
        }
    }
    return err::kOk;
}

}  // namespace parse

bool FormulaTranslator::NameInUse(std::string_view name, int leaveOut) const {
    const std::string upper = UpperAscii(name);
    if (kw::IsKeywordName(upper)) return true;
    for (std::size_t i = 0; i < userFunctions_.size(); ++i)
        if (static_cast<int>(i) != leaveOut && userFunctions_[i].name == upper) return true;
    return false;
}

ErrorCode FormulaTranslator::AddUserFunction(std::string_view name, std::string_view formula, bool ofXOnly, bool warn,
                                             int editing, ErrorCode* warning) {
    if (warning) *warning = err::kOk;
    const std::string n = UpperAscii(name);
    const std::string f = UpperAscii(formula);
    if (n.empty()) return 1000 + err::kFaltanDatos;
    if (n.size() > 9) return 1000 + err::kDemasiado;
    for (char c : n)
        if (c < 'A' || c > 'Z') return 1000 + err::kSoloAZ;
    if (f.empty()) return 2000 + err::kFaltanDatos;
    if (f.size() > 60) return 2000 + err::kDemasiado;
    if (editing < 0 || editing >= static_cast<int>(userFunctions_.size())) editing = -1;
    if (NameInUse(n, editing)) return 1000 + err::kEtiquetaDuplicada;
    Tree tree;
    if (ErrorCode e = ParseFormula(f, tree)) return 2000 + e;
    tree.reset();
    const int kind = editing >= 0 ? userFunctions_[editing].kind : (ofXOnly ? 1 : 2);
    if (warn && warning) {
        if (f.find('X') == std::string::npos)
            *warning = err::kNoHayCasosX;
        else if (kind == 2 && f.find('Y') == std::string::npos)
            *warning = err::kNoHayCasosY;
    }
    if (editing >= 0) {
        userFunctions_[editing].name = n;
        userFunctions_[editing].formula = f;
    } else {
        userFunctions_.push_back(UserFunction{f, n, kind});
    }
    return err::kOk;
}

}  // namespace zv
