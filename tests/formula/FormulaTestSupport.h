#pragma once
// Helpers of the parser and evaluator tests: a readable form of a tree and a
// one-call "parse, set x, evaluate".
#include <cstdio>
#include <optional>
#include <string>

#include "formula/FormulaTranslator.h"
#include "formula/Keywords.h"

namespace zv::test {

inline std::string CodeName(op::Code code) {
    switch (code) {
        case op::kNeg: return "NEG";
        case op::kJoin: return "JOIN";
        case op::kSumTerm: return "TERM";
        case op::kSumBounds: return "BOUNDS";
        case op::kAbsN: return "ABSN";
        case op::kArg2: return "ARG2";
        default: break;
    }
    if (code < 128) return std::string(1, static_cast<char>(code));
    for (const kw::Keyword& k : kw::KeywordTable())
        if (k.code == code) return k.name;
    return std::to_string(code);
}

// "(op left right third)" with absent children left out; numbers with 10 digits.
inline std::string Show(const ExprNode* n) {
    if (!n) return "_";
    char text[80];
    if (n->op == op::kNumber) {
        if (n->value.im != 0)
            std::snprintf(text, sizeof text, "%.10Lg%+.10Lgi", n->value.re, n->value.im);
        else
            std::snprintf(text, sizeof text, "%.10Lg", n->value.re);
        return text;
    }
    if (op::IsLetter(n->op) && !n->left && !n->right) return std::string(1, static_cast<char>(n->op));
    std::string s = "(";
    s += CodeName(n->op);
    for (const ExprNode* child : {n->left.get(), n->right.get(), n->third.get()}) {
        if (!child) continue;
        s += ' ';
        s += Show(child);
    }
    s += ')';
    return s;
}

constexpr int kX = op::kLetterX - op::kAt;
constexpr int kY = op::kLetterY - op::kAt;

// The value of `text` at x, or nothing where it is undefined. Parse errors fail the test.
inline std::optional<Complex> ValueAt(FormulaTranslator& ft, const std::string& text, Real x = 0) {
    Tree tree;
    const ErrorCode e = ft.ParseFormula(text, tree);
    EXPECT_EQ(e, 0) << text;
    if (e) return std::nullopt;
    ft.SetVariable(kX, x);
    if (!ft.EvaluateTree(tree.get())) return std::nullopt;
    return tree->value;
}

inline std::string ShowParsed(FormulaTranslator& ft, const std::string& text) {
    Tree tree;
    const ErrorCode e = ft.ParseFormula(text, tree);
    if (e) return "error " + std::to_string(e);
    return Show(tree.get());
}

}  // namespace zv::test
