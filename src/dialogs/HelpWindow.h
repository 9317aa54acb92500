#pragma once
// The read-only text window in which the main frame and the graph windows
// show their help texts. Its owner keeps a pointer to it; the window clears
// that pointer when it goes, so the next help command makes a new one.
#include <string_view>

#include "base/ErrorCodes.h"
#include "platform/Window.h"

namespace zv {

class HelpTextWindow final : public platform::Window {
public:
    HelpTextWindow(platform::Window* owner, HelpTextWindow** slot);

protected:
    void SetupWindow() override;
    void OnDestroy() override;

private:
    HelpTextWindow** slot_;
};

// Shows help resource `name` in the window held by `slot`, making it beside
// the owner on first use. 11 when the resource is missing; nothing is shown then.
ErrorCode ShowHelpResource(platform::Window* owner, HelpTextWindow*& slot, std::string_view name);

}  // namespace zv
