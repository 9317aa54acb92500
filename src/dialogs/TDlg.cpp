/*
 * Base dialog that places itself at set-up by passing its owner's rectangle, the screen size, its
 * own size and the menu and caption heights to PlaceDialog. When destroyed, it writes its final
 * top-left into the caller's DialogPosition, so the next opening reuses it. HideDialog and
 * ShowDialog only toggle visibility and the hidden flag.
 */
#include "dialogs/TDlg.h"

#include "base/Random.h"
#include "platform/TopLevel.h"

namespace zv {

TDlg::TDlg(platform::TopLevel* owner, std::string_view resource, DialogPosition* memory)
    : platform::Dialog(owner, resource), memory_(memory) {}

TDlg::TDlg(platform::TopLevel* owner, const res::DialogTemplate& dialogTemplate, DialogPosition* memory)
    : platform::Dialog(owner, dialogTemplate), memory_(memory) {}

void TDlg::HideDialog() {
    Hide();
    hidden_ = true;
}

void TDlg::ShowDialog() {
    Show();
    hidden_ = false;
}

void TDlg::SetupWindow() {
    const platform::Rect owner = OwnerRect();
    const platform::Size screen = platform::ScreenSize();
    const platform::Size size = GetSize();
    PlacementInput in;
    in.owner = {owner.left, owner.top, owner.right, owner.bottom};
    in.screenWidth = screen.width;
    in.screenHeight = screen.height;
    in.width = size.width;
    in.height = size.height;
    in.menuHeight = platform::MenuHeight();
    in.captionHeight = platform::CaptionHeight();
    in.memory = memory_;
    // The process-wide random source supplies the jitter.
    const PlacementPoint p = PlaceDialog(in, ProcessRandom());
    MoveTo(p.x, p.y);
}

void TDlg::OnDestroy() {
    if (!memory_) return;
    const platform::Rect r = WindowRect();
    memory_->left = r.left;
    memory_->top = r.top;
}

}  // namespace zv
