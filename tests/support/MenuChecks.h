#pragma once
// The check mark a menu item shows, as the window's tests read it.
#include <optional>
#include <vector>

#include "platform/Window.h"

namespace zv::test {

// The check mark of the command's item anywhere in the menu tree.
inline bool MenuChecked(const std::vector<platform::MenuNode>& nodes, int command) {
    for (const platform::MenuNode& n : nodes) {
        if (n.kind == platform::MenuNode::Kind::Item && n.command == command) return n.checked;
        if (MenuChecked(n.children, command)) return true;
    }
    return false;
}

// The same, once the window refreshed its menu.
inline bool Checked(platform::Window& w, int command) {
    w.RefreshMenu();
    return MenuChecked(w.MenuBar(), command);
}

// A copy of the command's item as the refreshed menu shows it now (the menu
// bar is a fresh value each time: nothing may point into it).
inline std::optional<platform::MenuNode> RefreshedMenuItem(platform::Window& w, int command) {
    w.RefreshMenu();
    const std::vector<platform::MenuNode> bar = w.MenuBar();
    std::vector<const std::vector<platform::MenuNode>*> open{&bar};
    while (!open.empty()) {
        const std::vector<platform::MenuNode>* nodes = open.back();
        open.pop_back();
        for (const platform::MenuNode& n : *nodes) {
            if (n.command == command) return n;
            open.push_back(&n.children);
        }
    }
    return std::nullopt;
}

}  // namespace zv::test
