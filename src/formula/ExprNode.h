#pragma once
// Expression trees. A node owns its four subtrees; trees are owned values
// (Tree), so nothing leaks on any error path.
#include <memory>

#include "base/Real.h"
#include "formula/OpCodes.h"

namespace zv {

struct ExprNode;

struct TreeDeleter {
    void operator()(ExprNode* node) const noexcept;
};
using Tree = std::unique_ptr<ExprNode, TreeDeleter>;

struct ExprNode {
    op::Code op = 0;
    Complex value;       // a number's constant, else the result of the last evaluation
    int32_t state = 0;   // integer side result (jump detection), join letter, iteration count
    uint16_t branch = 0; // piece chosen by a join at the last evaluation
    uint16_t aux = 0;    // for 222 the code whose derivative it stands for
    Tree left;           // left operand, first argument of an infix function
    Tree right;          // right operand, the only operand of a prefix function
    Tree third;          // break value of a join, period of 200, condition of 193/194
    Tree extra;          // a further owned tree, never copied
};

Tree MakeNode(op::Code code, Tree left = nullptr, Tree right = nullptr);
Tree NumberNode(Complex value);
// Frees the tree and leaves the owner empty.
void FreeTree(Tree& tree);
// Copies op, value, state, branch, aux and left, right, third recursively; extra stays empty.
Tree CopyTree(const ExprNode* node);
// New '*' node: left the number c, right a copy of tree.
Tree ScaledCopy(Complex c, const ExprNode* tree);
// Every node with that op becomes a copy of subtree.
void ReplaceLeaf(Tree& tree, op::Code code, const ExprNode* subtree);
// Every leaf with that op becomes (leaf - copy of subtree).
void ShiftLeaf(Tree& tree, op::Code code, const ExprNode* subtree);
// True when some leaf is X or Y.
bool DependsOnXY(const ExprNode* tree);
// The node becomes a number with that value; its subtrees are freed.
void MakeNumber(ExprNode* node, Complex value);

}  // namespace zv
