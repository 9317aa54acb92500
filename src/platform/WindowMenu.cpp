// The menu bar and accelerator table of a window, and the routing of commands.
#include <QAction>
#include <QMenu>

#include <functional>

#include "platform/Application.h"
#include "platform/CommandTable.h"
#include "platform/qt/Text.h"
#include "platform/qt/WindowImpl.h"

namespace zv::platform {
namespace {

// For example, "&Abrir" with right text " Ctrl+A " becomes "&Abrir\tCtrl+A". MenuBar later splits
// the shown text at the tab.
QString ItemText(const std::string& text, const std::string& rightText) {
    QString s = qt::ToQ(text);
    if (!rightText.empty()) s += '\t' + qt::ToQ(rightText).trimmed();
    return s;
}

// An "&&" pair is a literal ampersand and is skipped. For example, "A&&B &Copiar" gives 'C'. A
// trailing '&' gives 0 because of the i + 1 bound.
char MnemonicOf(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] != '&') return text[i + 1];
            ++i;
        }
    }
    return 0;
}

// HandleKey compares this whole set, so every flag of the accelerator must match.
unsigned ModifiersOf(const res::Accelerator& a) {
    return (a.shift ? kShift : 0u) | (a.ctrl ? kCtrl : 0u) | (a.alt ? kAlt : 0u);
}

}  // namespace

// A window with a menu bar reuses the bar and clears it on renew. A windowless one keeps its
// actions on a hidden child widget, which is replaced on renew so its old menus go with it.
QWidget* Window::Impl::MenuOwner(bool renew) {
    if (!IsWindowless()) {
        if (renew) frame->menuBar()->clear();
        return frame->menuBar();
    }
    if (renew || !menuHolder) {
        delete menuHolder;
        menuHolder = new QWidget(frame);
        menuHolder->hide();
    }
    return menuHolder;
}

namespace {

QMenu* AddTopMenu(QWidget* owner, const QString& text) {
    auto* m = new QMenu(text, owner);
    owner->addAction(m->menuAction());
    return m;
}

QAction* AddTopAction(QWidget* owner, const QString& text) {
    auto* a = new QAction(text, owner);
    owner->addAction(a);
    return a;
}

void AddTopSeparator(QWidget* owner) {
    auto* a = new QAction(owner);
    a->setSeparator(true);
    owner->addAction(a);
}

}  // namespace

// Rebuilt from scratch. topMenus gets one slot for every bar entry, with null for items and
// separators, so AppendMenuItem's index counts every bar entry. `items` records each action's
// command, texts and containing menu. Pop-ups record command 0, so FindAction and ApplyMenuStates
// skip them. Separators are not recorded.
void Window::Impl::BuildMenu(const res::MenuResource& menu) {
    QWidget* bar = MenuOwner(true);
    topMenus.clear();
    items.clear();
    std::function<void(QMenu*, const std::vector<res::MenuEntry>&)> fill =
        [&](QMenu* into, const std::vector<res::MenuEntry>& entries) {
            for (const res::MenuEntry& e : entries) {
                switch (e.kind) {
                    case res::MenuEntry::Kind::Separator:
                        into->addSeparator();
                        break;
                    case res::MenuEntry::Kind::Popup: {
                        QMenu* sub = into->addMenu(ItemText(e.text, e.rightText));
                        items[sub->menuAction()] = {0, e.text, e.rightText, into};
                        fill(sub, e.children);
                        break;
                    }
                    case res::MenuEntry::Kind::Item: {
                        QAction* a = into->addAction(ItemText(e.text, e.rightText));
                        items[a] = {e.command, e.text, e.rightText, into};
                        int id = e.command;
                        // The frame is the connection's context, so the connection ends with the
                        // frame. The id is captured by value.
                        QObject::connect(a, &QAction::triggered, frame, [this, id] { DispatchCommand(id); });
                        break;
                    }
                }
            }
        };
    for (const res::MenuEntry& top : menu.bar) {
        switch (top.kind) {
            case res::MenuEntry::Kind::Popup: {
                QMenu* m = AddTopMenu(bar, qt::ToQ(top.text));
                topMenus.push_back(m);
                items[m->menuAction()] = {0, top.text, top.rightText, nullptr};
                // Every time a top pop-up opens, all items are refreshed, nested ones included.
                QObject::connect(m, &QMenu::aboutToShow, frame, [this] { ApplyMenuStates(); });
                fill(m, top.children);
                break;
            }
            case res::MenuEntry::Kind::Item: {
                // An item right on the bar ("A&yuda", "&Cerrar") runs its command at once.
                QAction* a = AddTopAction(bar, ItemText(top.text, top.rightText));
                topMenus.push_back(nullptr);
                items[a] = {top.command, top.text, top.rightText, nullptr};
                int id = top.command;
                QObject::connect(a, &QAction::triggered, frame, [this, id] { DispatchCommand(id); });
                break;
            }
            case res::MenuEntry::Kind::Separator:
                AddTopSeparator(bar);
                topMenus.push_back(nullptr);
                break;
        }
    }
    // Applied once now as well, because items placed right on the bar never get aboutToShow.
    ApplyMenuStates();
}

// Linear scan, and command 0 never matches. When several actions share a command, only one of them
// is returned.
QAction* Window::Impl::FindAction(int command) const {
    for (const auto& [action, rec] : items) {
        if (rec.command == command && command != 0) return action;
    }
    return nullptr;
}

CommandState Window::Impl::StateOf(int id) const {
    CommandState state;
    auto it = checked.find(id);
    state.checked = it != checked.end() && it->second;
    // An id that no layer's table answers for is disabled. Ids disabled through
    // EnableMenuItem(false) stay disabled even when handled.
    if (!self->Commands().State(*self, id, state)) state.enabled = false;
    if (disabledByProgram.contains(id)) state.enabled = false;
    return state;
}

void Window::Impl::ApplyMenuStates() {
    for (auto& [action, rec] : items) {
        if (rec.command == 0) continue;
        CommandState s = StateOf(rec.command);
        action->setEnabled(s.enabled);
        // An item is checkable only while it is checked, so an unchecked item shows no check mark.
        action->setCheckable(s.checked);
        action->setChecked(s.checked);
    }
}

bool Window::Impl::DispatchCommand(int id) {
    // Commands are refused after destruction, while any window polls, or while this window's drag
    // loop waits, so no handler runs inside long work or a drag.
    if (destroyed || qt::AnyWindowPolling() || mouseLoop) return false;
    if (!StateOf(id).enabled) return false;
    return self->Commands().Run(*self, id);
}

// Without ZV_HAVE_RESOURCES this always returns false.
bool Window::SetMenu(std::string_view name) {
#ifdef ZV_HAVE_RESOURCES
    const res::MenuResource* menu = res::FindMenu(name);
    if (!menu) return false;
    SetMenu(*menu, res::FindAccelerators(name));
    return true;
#else
    (void)name;
    return false;
#endif
}

void Window::SetMenu(const res::MenuResource& menu, const res::AcceleratorTable* accelerators) {
    // Before the frame exists the menu is kept in pendingMenu to be built later. Accelerators are
    // applied at once either way.
    if (impl_->frame) impl_->BuildMenu(menu);
    else impl_->pendingMenu = menu;
    if (accelerators) SetAccelerators(*accelerators);
}

// The whole table is replaced, not merged.
void Window::SetAccelerators(const res::AcceleratorTable& table) {
    impl_->accelerators.clear();
    for (const res::Accelerator& a : table.keys) impl_->accelerators.push_back({a.key, ModifiersOf(a), a.command});
}

void Window::CheckMenuItem(int command, bool checked) {
    // Recorded even when no item exists, so IsMenuItemChecked reports it and StateOf applies it to
    // items added later.
    impl_->checked[command] = checked;
    if (QAction* a = impl_->FindAction(command)) {
        a->setCheckable(checked);
        a->setChecked(checked);
    }
}

void Window::EnableMenuItem(int command, bool enabled) {
    if (enabled) impl_->disabledByProgram.erase(command);
    else impl_->disabledByProgram.insert(command);
    // Enabling here still leaves the item disabled if no layer owns the command, because StateOf
    // decides.
    if (QAction* a = impl_->FindAction(command)) a->setEnabled(impl_->StateOf(command).enabled);
}

bool Window::InsertMenuItem(int beforeCommand, int command, const std::string& text) {
    QAction* before = impl_->FindAction(beforeCommand);
    if (!before) return false;
    QMenu* menu = impl_->items[before].menu;
    // Bar entries record no containing menu, so nothing can be inserted before an item on the bar
    // itself.
    if (!menu) return false;
    auto* a = new QAction(ItemText(text, {}), menu);
    menu->insertAction(before, a);
    impl_->items[a] = {command, text, {}, menu};
    // The new item shows no state from StateOf until the next ApplyMenuStates, which happens when
    // a pop-up opens or on RefreshMenu.
    QObject::connect(a, &QAction::triggered, impl_->frame, [impl = impl_.get(), command] { impl->DispatchCommand(command); });
    return true;
}

bool Window::AppendMenuItem(int popupIndex, int command, const std::string& text) {
    // The index counts every bar entry. Slots for items and separators are null, so they fail.
    if (popupIndex < 0 || popupIndex >= static_cast<int>(impl_->topMenus.size())) return false;
    QMenu* menu = impl_->topMenus[popupIndex];
    if (!menu) return false;
    QAction* a = menu->addAction(ItemText(text, {}));
    impl_->items[a] = {command, text, {}, menu};
    QObject::connect(a, &QAction::triggered, impl_->frame, [impl = impl_.get(), command] { impl->DispatchCommand(command); });
    return true;
}

bool Window::RemoveMenuItem(int command) {
    QAction* a = impl_->FindAction(command);
    if (!a) return false;
    if (QMenu* m = impl_->items[a].menu) m->removeAction(a);
    impl_->items.erase(a);
    delete a;
    return true;
}

bool Window::IsMenuItemChecked(int command) const {
    auto it = impl_->checked.find(command);
    return it != impl_->checked.end() && it->second;
}

// Reports the action's last applied state, which may lag until menus are refreshed. False when no
// item has the command.
bool Window::IsMenuItemEnabled(int command) const {
    QAction* a = impl_->FindAction(command);
    return a && a->isEnabled();
}

bool Window::HasMenuItem(int command) const { return impl_->FindAction(command) != nullptr; }

void Window::RefreshMenu() { impl_->ApplyMenuStates(); }

// Walks the widget's actions, so the order is what is shown. Actions missing from `items` keep
// command 0 and empty text, which makes their mnemonic 0.
std::vector<MenuNode> Window::MenuBar() const {
    std::function<std::vector<MenuNode>(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        std::vector<MenuNode> nodes;
        for (QAction* a : actions) {
            MenuNode n;
            if (a->isSeparator()) {
                n.kind = MenuNode::Kind::Separator;
                nodes.push_back(n);
                continue;
            }
            auto it = impl_->items.find(a);
            if (it != impl_->items.end()) {
                n.command = it->second.command;
                n.text = it->second.text;
            }
            QString shown = a->text();
            qsizetype tab = shown.indexOf('\t');
            if (tab >= 0) n.shortcut = qt::FromQ(shown.mid(tab + 1));
            n.mnemonic = MnemonicOf(n.text);
            n.enabled = a->isEnabled();
            n.checked = a->isChecked();
            if (a->menu()) {
                n.kind = MenuNode::Kind::Popup;
                n.children = walk(a->menu()->actions());
            }
            nodes.push_back(std::move(n));
        }
        return nodes;
    };
    if (!impl_->frame) return {};
    // The existing owner is used without a rebuild. For a windowless frame with no holder yet,
    // this creates an empty one.
    return walk(impl_->MenuOwner(false)->actions());
}

bool Window::Command(int id) { return impl_->DispatchCommand(id); }

void Window::PostCommand(int id) {
    if (!Create()) return;
    // Queued on the frame. The enabled check in DispatchCommand happens when it runs, not when it
    // is posted.
    QMetaObject::invokeMethod(impl_->frame, [impl = impl_.get(), id] { impl->DispatchCommand(id); }, Qt::QueuedConnection);
}

}  // namespace zv::platform
