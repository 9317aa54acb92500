#include "formula/TreeText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "formula/Keywords.h"

namespace zv {
namespace {

// Binding strength of the infix operators; everything else binds tightest.
int Strength(op::Code code) {
    switch (code) {
        case op::kAdd: case op::kSub: return 1;
        case op::kMul: case op::kDiv: return 2;
        case op::kPow: case op::kPower: case op::kSquare: return 3;
        default: return 4;
    }
}

std::string RealText(Real v) {
    char buf[128];
    // Fixed notation: the parser has no exponent syntax; "C" conventions whatever the locale.
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (r.ec != std::errc()) return "?";
    return std::string(buf, r.ptr);
}

std::string Number(const Complex& c) {
    if (!std::isfinite(c.re) || !std::isfinite(c.im)) return "?";
    // Appended left to right: "(" + string inserts at the front of a
    // temporary, which GCC 12 at -O3 takes for an overlapping copy.
    if (c.im == 0 && c.re >= 0) return RealText(c.re);
    std::string text = "(";
    text += RealText(c.re);
    if (c.im != 0) {
        if (c.im >= 0) text += '+';
        text += RealText(c.im);
        text += 'i';
    }
    text += ')';
    return text;
}

std::string Name(op::Code code) {
    for (const kw::Keyword& k : kw::KeywordTable())
        if (k.code == code) {
            std::string s = k.name;
            std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
            return s;
        }
    return {};
}

std::string Text(const ExprNode* n);

// An operand in parentheses when it binds more loosely than its place needs.
std::string Operand(const ExprNode* n, int needed) {
    const std::string s = Text(n);
    return n && Strength(n->op) < needed ? "(" + s + ")" : s;
}

std::string Power(const ExprNode* base, const std::string& exponent) {
    // A power binds its base tighter than a sign or another power.
    const std::string b = Text(base);
    const bool bare = base && Strength(base->op) == 4 && !(base->op == op::kNumber && b.front() == '(');
    return (bare ? b : "(" + b + ")") + "^" + exponent;
}

std::string Text(const ExprNode* n) {
    if (!n) return "?";
    const op::Code c = n->op;
    if (c == op::kNumber) return Number(n->value);
    if (c >= op::kLetterA && c <= op::kLetterZ) return std::string(1, static_cast<char>(std::tolower(c)));
    switch (c) {
        case op::kAdd: return Operand(n->left.get(), 1) + "+" + Operand(n->right.get(), 1);
        case op::kSub: return Operand(n->left.get(), 1) + "-" + Operand(n->right.get(), 2);
        case op::kMul: return Operand(n->left.get(), 2) + "*" + Operand(n->right.get(), 2);
        case op::kDiv: return Operand(n->left.get(), 2) + "/" + Operand(n->right.get(), 3);
        case op::kPow: return Power(n->left.get(), Operand(n->right.get(), 4));
        case op::kPower: return Power(n->right.get(), Operand(n->left.get(), 4));
        case op::kSquare: return Power(n->right.get(), "2");
        case op::kPeriodic: return Text(n->right.get());
        case op::kAbsN: return "abs(" + Text(n->left.get()) + "," + Text(n->right.get()) + ")";
        case op::kArg2: return "arg(" + Text(n->left.get()) + "," + Text(n->right.get()) + ")";
        case op::kSum:
        case op::kProd: {
            const ExprNode* term = n->left.get();
            const ExprNode* bounds = n->right.get();
            if (!term || !bounds || term->op != op::kSumTerm || bounds->op != op::kSumBounds) return "?";
            return Name(c) + "(" + Text(term->left.get()) + "," + Text(term->right.get()) + "," +
                   Text(bounds->left.get()) + "," + Text(bounds->right.get()) + ")";
        }
        default: break;
    }
    const std::string name = Name(c);
    if (name.empty() || c == op::kFactMark) return "?";
    if (!n->left && !n->right) return name;  // PI, PHI, PINF ...
    if (!n->left) return name + "(" + Text(n->right.get()) + ")";
    return name + "(" + Text(n->left.get()) + "," + Text(n->right.get()) + ")";
}

}  // namespace

std::string TreeToText(const ExprNode* tree) { return Text(tree); }

}  // namespace zv
