/*
 * ShowHelpResource loads the text, then makes a window for an empty slot through the registered
 * kind or as a plain HelpTextWindow. It then fills, shows and raises that window. Each window gets
 * a callback that empties the slot when it is destroyed, so the next call makes a fresh one. The
 * registered kind lives in a function-local static set by SetHelpWindowKind.
 */
#include "dialogs/HelpWindow.h"

#include <string>
#include <utility>

#include "dialogs/HelpText.h"
#include "resources/Resources.h"

namespace zv {

namespace {

constexpr int kHelpTitle = 297;  // "ayuda zentavo"
constexpr int kHelpLimit = 64010;

HelpWindowKind& RegisteredKind() {
    static HelpWindowKind kind;
    return kind;
}

}  // namespace

HelpTextWindow::HelpTextWindow(platform::Window* owner, HelpTextWindow** slot)
    : HelpTextWindow(owner, [this, slot] {
          // Clears the slot only if it still points at this window, so a slot already holding
          // another window keeps it.
          if (*slot == this) *slot = nullptr;
      }) {}

HelpTextWindow::HelpTextWindow(platform::Window* owner, std::function<void()> onGone)
    : platform::Window(owner, res::String(kHelpTitle)), onGone_(std::move(onGone)) {}

void SetHelpWindowKind(const HelpWindowKind& kind) { RegisteredKind() = kind; }

void HelpTextWindow::SetupWindow() {
    UseTextClient();
    SetClientReadOnly(true);
    SetClientTextLimit(kHelpLimit);
}

void HelpTextWindow::OnDestroy() {
    // onGone_ is emptied before it is called, so the callback runs at most once.
    if (onGone_) std::exchange(onGone_, nullptr)();
}

ErrorCode ShowHelpResource(platform::Window* owner, platform::Window*& slot, std::string_view name) {
    std::string text;
    if (const ErrorCode code = LoadHelpText(name, text); code != err::kOk) return code;
    const HelpWindowKind& kind = RegisteredKind();
    // The window lets go of the slot when it goes, whichever kind it is.
    auto forget = [&slot] { slot = nullptr; };
    if (!slot && kind.make) {
        slot = kind.make(owner, forget);
    } else if (!slot) {
        auto* window = new HelpTextWindow(owner, forget);
        if (!window->Create()) {
            delete window;
            return err::kOk;
        }
        const platform::Rect r = owner->WindowRect();
        window->MoveWindow(r.left + 40, r.top + 40, 560, 420);
        slot = window;
    }
    if (!slot) return err::kOk;
    if (kind.show && kind.make) {
        kind.show(*slot, text);
    } else {
        slot->SetClientText(text);
        slot->ScrollClientToTop();
    }
    slot->Show();
    slot->BringToFront();
    return err::kOk;
}

}  // namespace zv
