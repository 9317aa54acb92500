// The stages of the parser that rewrite the working text in place.
#include <cctype>
#include <utility>

#include "formula/Keywords.h"
#include "formula/OpCodes.h"
#include "formula/ParserSteps.h"

namespace zv::parse {

std::size_t FindClose(const std::string& text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return i;
    }
    return std::string::npos;
}

ErrorCode PrepareText(std::string_view input, std::string& text) {
    // The text ends at a NUL, as a typed field does.
    const std::size_t end = input.find('\0');
    if (end != std::string_view::npos) input = input.substr(0, end);
    text.clear();
    for (char c : input) {
        if (c == ' ') continue;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == '[' || c == '{') c = '(';
        if (c == ']' || c == '}') c = ')';
        text.push_back(c);
    }
    if (text.empty()) return err::kNadaQueHacer;
    if (text.size() > kMaxText) return err::kFueraDeLimites;
    int depth = 0;
    for (char c : text) {
        if (c == '(') ++depth;
        if (c == ')' && --depth < 0) return err::kFaltaParentesis;
    }
    return depth == 0 ? err::kOk : err::kFaltaParentesis;
}

ErrorCode ExpandSquares(std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned b = Byte(text, i);
        if (b == op::kSquare) {
            text.replace(i, 1, "^2");
            ++i;
            if (text.size() > kMaxText) return err::kFueraDeLimites;
        } else if (b >= 128) {
            // Typed bytes would collide with the token codes given to keywords.
            return err::kNoEntiendo;
        }
    }
    return err::kOk;
}

namespace {

// True when the call after a name has two or more arguments: a comma at depth
// one, with something before it, inside the parentheses that follow.
bool HasSeveralArguments(const std::string& text, std::size_t afterName) {
    if (afterName >= text.size() || text[afterName] != '(') return false;
    int depth = 0;
    for (std::size_t i = afterName; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') ++depth;
        if (c == ')' && --depth == 0) return false;
        if (c == ',' && depth == 1 && i > afterName + 1) return true;
    }
    return false;
}

// The bytes that stand for a keyword in the working text, or empty when the
// run is no keyword in this context.
std::string KeywordBytes(op::Code code, bool several, bool complexMode) {
    if (code == op::kAbs && several) code = op::kAbsN;
    if (code == op::kLog && several) code = op::kLog2;
    if (code == op::kArg) {
        if (several)
            code = op::kArg2;
        else if (!complexMode)
            return {};
    }
    if (code >= op::kJoinFirst && code <= op::kJoinLast)
        return {static_cast<char>(op::kJoin), static_cast<char>(code - 1000)};
    return {static_cast<char>(code)};
}

}  // namespace

// The result is built in a second string instead of being spliced into the
// text: one pass, and nothing read is ever written over.
ErrorCode ReadKeywords(std::string& text, bool complexMode) {
    std::string out;
    out.reserve(text.size());
    std::size_t p = 0;
    while (p < text.size()) {
        if (!IsLetterByte(Byte(text, p))) {
            out.push_back(text[p++]);
            continue;
        }
        std::size_t e = p;
        while (e < text.size() && IsLetterByte(Byte(text, e))) ++e;
        // Reading starts at the left of the run: the whole rest of the run is
        // tried, and on failure its first letter stays a variable.
        while (p < e) {
            const op::Code code = kw::LookupKeyword(std::string_view(text).substr(p, e - p), complexMode);
            const std::string bytes = code ? KeywordBytes(code, HasSeveralArguments(text, e), complexMode) : "";
            if (!bytes.empty()) {
                out += bytes;
                p = e;
                break;
            }
            out.push_back(text[p++]);
            if (p == e) break;
            out.push_back('*');
            if (out.size() + (text.size() - p) > kMaxText) return err::kFueraDeLimites;
        }
    }
    text = std::move(out);
    return err::kOk;
}

namespace {

// The first ',' at depth zero in [from, to), or npos.
std::size_t CommaAtDepthZero(const std::string& text, std::size_t from, std::size_t to) {
    int depth = 0;
    for (std::size_t i = from; i < to; ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')') --depth;
        if (text[i] == ',' && depth == 0) return i;
    }
    return std::string::npos;
}

std::string Piece(const std::string& text, std::size_t from, std::size_t to) { return text.substr(from, to - from); }

// SUM(f,n,a,b) -> ((f 220 n) SUM (a 221 b)); same for PROD.
ErrorCode RewriteSum(std::string& text, std::size_t p) {
    if (p + 1 >= text.size() || text[p + 1] != '(') return err::kNoEntiendo;
    const std::size_t close = FindClose(text, p + 1);
    if (close == std::string::npos) return err::kNoEntiendo;
    const std::size_t c1 = CommaAtDepthZero(text, p + 2, close);
    if (c1 == std::string::npos || c1 + 2 >= close) return err::kNoEntiendo;
    const char index = text[c1 + 1];
    if (text[c1 + 2] != ',' || index == ',' || index == '(' || index == ')') return err::kNoEntiendo;
    const std::size_t c2 = c1 + 2;
    const std::size_t c3 = CommaAtDepthZero(text, c2 + 1, close);
    if (c3 == std::string::npos) return err::kNoEntiendo;
    std::string r = "((";
    r += Piece(text, p + 2, c1);
    r += static_cast<char>(op::kSumTerm);
    r += index;
    r += ')';
    r += text[p];
    r += '(';
    r += Piece(text, c2 + 1, c3);
    r += static_cast<char>(op::kSumBounds);
    r += Piece(text, c3 + 1, close);
    r += "))";
    text.replace(p, close - p + 1, r);
    return text.size() > kMaxText ? err::kFueraDeLimites : err::kOk;
}

// CHI(a,b,x) -> (HVS((x)-(a))*HVS((b)-(x))). The outer parentheses keep the
// product one operand, as a function value must be (x/chi(0,1,x) divides by
// the whole product).
ErrorCode RewriteChi(std::string& text, std::size_t p) {
    if (p + 1 >= text.size() || text[p + 1] != '(') return err::kNoEntiendo;
    const std::size_t close = FindClose(text, p + 1);
    if (close == std::string::npos) return err::kNoEntiendo;
    const std::size_t c1 = text.find(',', p + 2);
    if (c1 == std::string::npos || c1 > close) return err::kNoEntiendo;
    const std::size_t c2 = text.find(',', c1 + 1);
    if (c2 == std::string::npos || c2 > close) return err::kNoEntiendo;
    const std::string a = Piece(text, p + 2, c1);
    const std::string b = Piece(text, c1 + 1, c2);
    const std::string x = Piece(text, c2 + 1, close);
    const char hvs = static_cast<char>(op::kHvs);
    std::string r = "(";
    r += hvs;
    r += "((" + x + ")-(" + a + "))*";
    r += hvs;
    r += "((" + b + ")-(" + x + ")))";
    text.replace(p, close - p + 1, r);
    return text.size() > kMaxText ? err::kFueraDeLimites : err::kOk;
}

}  // namespace

ErrorCode RewriteSumsAndChi(std::string& text) {
    // From the right, so that a rewritten call (which keeps its own code) is
    // never met again, and calls nested in an argument are already rewritten.
    // A join's letter byte (1..26) never equals one of these codes.
    for (std::size_t p = text.size(); p-- > 0;) {
        const unsigned b = Byte(text, p);
        ErrorCode code = err::kOk;
        if (b == op::kSum || b == op::kProd) code = RewriteSum(text, p);
        if (b == op::kChi) code = RewriteChi(text, p);
        if (code) return code;
    }
    return err::kOk;
}

void MarkUnaryMinus(std::string& text) {
    const kw::CharClasses& cls = kw::Classes();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '-') continue;
        const unsigned prev = i ? Byte(text, i - 1) : 0;
        // A join's letter byte (1..26) is never an infix code, so no guard is needed.
        if (i == 0 || cls.infix[prev] || prev == '(' || prev == ',' || prev == op::kNeg)
            text[i] = static_cast<char>(op::kNeg);
    }
}

}  // namespace zv::parse
