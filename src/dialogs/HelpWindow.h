#pragma once
// The read-only text window in which the main frame and the graph windows
// show their help texts. Its owner keeps a pointer to it; the window clears
// that pointer when it goes, so the next help command makes a new one.
#include <functional>
#include <string>
#include <string_view>

#include "base/ErrorCodes.h"
#include "platform/Window.h"

namespace zv {

class HelpTextWindow final : public platform::Window {
public:
    HelpTextWindow(platform::Window* owner, HelpTextWindow** slot);
    // The same with a call when it goes instead of a slot.
    HelpTextWindow(platform::Window* owner, std::function<void()> onGone);

protected:
    void SetupWindow() override;
    void OnDestroy() override;

private:
    std::function<void()> onGone_;
};

// The window kind that shows help texts. The program's text windows (which
// also search, print and save) register theirs at start; until one is
// registered the plain read-only window serves.
struct HelpWindowKind {
    // Makes and creates a window owned by `owner` that calls `onGone` when it goes.
    platform::Window* (*make)(platform::Window* owner, std::function<void()> onGone) = nullptr;
    // Puts a help text in it, shown from the top.
    void (*show)(platform::Window& window, const std::string& text) = nullptr;
};
void SetHelpWindowKind(const HelpWindowKind& kind);

// Shows help resource `name` in the window held by `slot`, making it beside
// the owner on first use. 11 when the resource is missing; nothing is shown then.
ErrorCode ShowHelpResource(platform::Window* owner, platform::Window*& slot, std::string_view name);

}  // namespace zv
