/*
 * Copies a tree and replaces several letters at once, through hidden placeholders numbered in pair
 * order.
 */
#include "analysis/TreeBuild.h"

namespace zv::build {

Tree Substitute(const ExprNode* tree, std::initializer_list<Replacement> replacements) {
    Tree out = CopyTree(tree);
    if (!out) return out;
    op::Code hidden = op::kHiddenFirst;
    for (const Replacement& r : replacements) {
        const Tree placeholder = MakeNode(hidden++);
        ReplaceLeaf(out, r.letter, placeholder.get());
    }
    // Counting restarts so the nth placeholder gets the nth pair's tree.
    hidden = op::kHiddenFirst;
    for (const Replacement& r : replacements) ReplaceLeaf(out, hidden++, r.by);
    return out;
}

}  // namespace zv::build
