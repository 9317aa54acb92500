/*
 * Builds, copies, rewrites and frees expression trees whose nodes own their left, right, third and
 * extra subtrees through Tree. Freeing goes through TreeDeleter, which works iteratively.
 * CopyTree, ReplaceLeaf, ShiftLeaf and DependsOnXY recurse over left, right and third only, so
 * extra is neither copied nor searched. A rewrite assigns a new tree to the owning Tree, which
 * frees the old subtree.
 */
#include "formula/ExprNode.h"

#include <vector>

namespace zv {

void TreeDeleter::operator()(ExprNode* node) const noexcept {
    // Iterative, so that a deeply nested formula cannot exhaust the stack.
    std::vector<ExprNode*> pending{node};
    while (!pending.empty()) {
        ExprNode* n = pending.back();
        pending.pop_back();
        // Each child is released from its owner before its parent is deleted, so deleting n does
        // not reach the deleter again through its members.
        for (Tree* child : {&n->left, &n->right, &n->third, &n->extra})
            if (*child) pending.push_back(child->release());
        delete n;
    }
}

Tree MakeNode(op::Code code, Tree left, Tree right) {
    Tree node(new ExprNode);
    node->op = code;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
}

Tree NumberNode(Complex value) {
    Tree node = MakeNode(op::kNumber);
    node->value = value;
    return node;
}

void FreeTree(Tree& tree) { tree.reset(); }

Tree CopyTree(const ExprNode* node) {
    if (!node) return nullptr;
    Tree copy(new ExprNode);
    copy->op = node->op;
    // Value, state and branch are copied too, so the copy starts with the evaluation state of the
    // original.
    copy->value = node->value;
    copy->state = node->state;
    copy->branch = node->branch;
    copy->aux = node->aux;
    copy->left = CopyTree(node->left.get());
    copy->right = CopyTree(node->right.get());
    copy->third = CopyTree(node->third.get());
    return copy;
}

Tree ScaledCopy(Complex c, const ExprNode* tree) { return MakeNode(op::kMul, NumberNode(c), CopyTree(tree)); }

void ReplaceLeaf(Tree& tree, op::Code code, const ExprNode* subtree) {
    if (!tree) return;
    // Any node with that op matches, even one with children, and the whole subtree goes. The
    // inserted copy is not searched again: replacing X by (X+1) in X*X gives (X+1)*(X+1), not an
    // endless rewrite.
    if (tree->op == code) {
        tree = CopyTree(subtree);
        return;
    }
    ReplaceLeaf(tree->left, code, subtree);
    ReplaceLeaf(tree->right, code, subtree);
    ReplaceLeaf(tree->third, code, subtree);
}

void ShiftLeaf(Tree& tree, op::Code code, const ExprNode* subtree) {
    if (!tree) return;
    // Only childless nodes match. The function returns after wrapping the leaf, so the moved leaf
    // is not shifted again: with subtree 2, X becomes (X - 2) once.
    if (tree->op == code && !tree->left && !tree->right && !tree->third) {
        Tree leaf = std::move(tree);
        tree = MakeNode(op::kSub, std::move(leaf), CopyTree(subtree));
        return;
    }
    ShiftLeaf(tree->left, code, subtree);
    ShiftLeaf(tree->right, code, subtree);
    ShiftLeaf(tree->third, code, subtree);
}

bool DependsOnXY(const ExprNode* tree) {
    if (!tree) return false;
    // Only a leaf X or Y counts; a letter node with children does not.
    if (!tree->left && !tree->right && !tree->third && (tree->op == op::kLetterX || tree->op == op::kLetterY))
        return true;
    return DependsOnXY(tree->left.get()) || DependsOnXY(tree->right.get()) || DependsOnXY(tree->third.get());
}

void MakeNumber(ExprNode* node, Complex value) {
    node->op = op::kNumber;
    node->value = value;
    node->left.reset();
    node->right.reset();
    node->third.reset();
    // Extra is freed as well; state, branch and aux keep their old values.
    node->extra.reset();
}

}  // namespace zv
