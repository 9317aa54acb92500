#pragma once
// An iterative children-first walk over the slots of a tree, so that deeply
// nested formulas cannot exhaust the stack. Internal to the formula folder.
#include <vector>

#include "formula/ExprNode.h"

namespace zv {

// Calls visit(Tree& slot) for every node after its subtrees (right, left,
// third in that order); visit may replace the node held by the slot and
// returns 0 to go on or a code that ends the walk.
template <class Visit>
int PostOrder(Tree& root, Visit visit) {
    struct Item {
        Tree* slot;
        bool expanded;
    };
    std::vector<Item> stack{{&root, false}};
    while (!stack.empty()) {
        const Item item = stack.back();
        stack.pop_back();
        if (!*item.slot) continue;
        if (item.expanded) {
            if (int e = visit(*item.slot)) return e;
            continue;
        }
        ExprNode* n = item.slot->get();
        stack.push_back({item.slot, true});
        stack.push_back({&n->third, false});
        stack.push_back({&n->left, false});
        stack.push_back({&n->right, false});
    }
    return 0;
}

}  // namespace zv
