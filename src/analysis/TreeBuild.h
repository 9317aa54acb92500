#pragma once
// Small builders for the trees the tools make out of items' trees: every
// operand is an owned tree, so a construction never shares a node.
#include <initializer_list>
#include <utility>

#include "formula/ExprNode.h"

namespace zv::build {

inline Tree Num(Real v) { return NumberNode(Complex(v)); }
inline Tree Leaf(op::Code letter) { return MakeNode(letter); }
inline Tree Copy(const ExprNode* t) { return CopyTree(t); }
inline Tree Add(Tree a, Tree b) { return MakeNode(op::kAdd, std::move(a), std::move(b)); }
inline Tree Sub(Tree a, Tree b) { return MakeNode(op::kSub, std::move(a), std::move(b)); }
inline Tree Mul(Tree a, Tree b) { return MakeNode(op::kMul, std::move(a), std::move(b)); }
inline Tree Div(Tree a, Tree b) { return MakeNode(op::kDiv, std::move(a), std::move(b)); }
inline Tree Pow(Tree a, Tree b) { return MakeNode(op::kPow, std::move(a), std::move(b)); }
// The parser writes a unary minus as a product with -1; so do we.
inline Tree Neg(Tree a) { return Mul(Num(-1), std::move(a)); }
inline Tree Fn(op::Code fn, Tree a) { return MakeNode(fn, nullptr, std::move(a)); }
inline Tree Square(Tree a) { return Pow(std::move(a), Num(2)); }
inline Tree Sqrt(Tree a) { return Fn(op::kSqrt, std::move(a)); }
inline Tree Abs(Tree a) { return Fn(op::kAbs, std::move(a)); }
// A missing operand (a tree an item lacks) makes the whole result missing.
inline bool All(std::initializer_list<const ExprNode*> trees) {
    for (const ExprNode* t : trees)
        if (!t) return false;
    return true;
}

// The letters of `tree` replaced at once: each (letter, tree) pair is put in
// through a hidden-slot placeholder first, so that a replacement is never
// replaced again (x -> y and y -> x swap).
struct Replacement {
    op::Code letter;
    const ExprNode* by;
};
Tree Substitute(const ExprNode* tree, std::initializer_list<Replacement> replacements);

}  // namespace zv::build
