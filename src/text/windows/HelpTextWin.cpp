/*
 * Supplies the help window kind as a pair of functions. One makes a text window titled and named
 * from resources; the other puts a help text into a window the first one made.
 */
#include "text/windows/HelpTextWin.h"

#include <utility>

#include "resources/Resources.h"
#include "text/windows/TTextWin.h"

namespace zv {

namespace {

constexpr int kHelpFileName = 25;  // "ayuda.txt"
constexpr int kHelpTitle = 297;    // "ayuda zentavo"
constexpr int kTextFontRole = 4;

platform::Window* MakeHelpTextWin(platform::Window* owner, std::function<void()> onGone) {
    auto* window = new TTextWin(owner, res::String(kHelpTitle), res::String(kHelpFileName), "", kTextFontRole);
    window->SetOnGone(std::move(onGone));
    // When Create fails, the gone callback is removed before the window is deleted, and null tells
    // the caller that no window exists.
    if (!window->Create()) {
        window->SetOnGone(nullptr);
        delete window;
        return nullptr;
    }
    return window;
}

void ShowHelpTextIn(platform::Window& window, const std::string& text) {
    // Only windows this kind made reach here.
    static_cast<TTextWin&>(window).SetText(text);
}

}  // namespace

HelpWindowKind TextWindowHelpKind() { return {&MakeHelpTextWin, &ShowHelpTextIn}; }

}  // namespace zv
