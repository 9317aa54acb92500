#include "dialogs/HelpWindow.h"

#include <string>

#include "dialogs/HelpText.h"
#include "resources/Resources.h"

namespace zv {

namespace {

constexpr int kHelpTitle = 297;  // "ayuda zentavo"
constexpr int kHelpLimit = 64010;

}  // namespace

HelpTextWindow::HelpTextWindow(platform::Window* owner, HelpTextWindow** slot)
    : platform::Window(owner, res::String(kHelpTitle)), slot_(slot) {}

void HelpTextWindow::SetupWindow() {
    UseTextClient();
    SetClientReadOnly(true);
    SetClientTextLimit(kHelpLimit);
}

void HelpTextWindow::OnDestroy() {
    if (*slot_ == this) *slot_ = nullptr;
}

ErrorCode ShowHelpResource(platform::Window* owner, HelpTextWindow*& slot, std::string_view name) {
    std::string text;
    if (const ErrorCode code = LoadHelpText(name, text); code != err::kOk) return code;
    if (!slot) {
        auto* window = new HelpTextWindow(owner, &slot);
        if (!window->Create()) {
            delete window;
            return err::kOk;
        }
        const platform::Rect r = owner->WindowRect();
        window->MoveWindow(r.left + 40, r.top + 40, 560, 420);
        slot = window;
    }
    slot->SetClientText(text);
    slot->Show();
    slot->BringToFront();
    slot->ScrollClientToTop();
    return err::kOk;
}

}  // namespace zv
