/*
 * Holds the window's font roles, starting from defaults for the screen's DPI, and lets the user
 * change one through the platform font dialog. A chosen font marks the document changed and calls
 * FontChanged, which by default repaints. The whole set is copied into and out of the window-state
 * header by GatherState and ApplyState.
 */
#include "layers/windows/TFontWin.h"

#include "layers/WindowStateHeader.h"
#include "platform/CommandTable.h"
#include "platform/FontDialog.h"
#include "resources/Resources.h"

namespace zv {

namespace {
// Roles run from 0 to kFontRoleCount minus one.
bool ValidRole(int role) { return role >= 0 && role < kFontRoleCount; }
}  // namespace

TFontWin::TFontWin(const LaunchValues& launch, platform::Window* parent)
    : TFileMsgWin(launch, parent), fonts_(DefaultFontRoles(platform::ScreenDpi())) {}

TFontWin::~TFontWin() = default;

// An invalid role falls back to role 0 instead of indexing outside the set.
const FontRole& TFontWin::Font(int role) const { return fonts_[static_cast<std::size_t>(ValidRole(role) ? role : 0)]; }
FontRole& TFontWin::FontRoleRef(int role) { return fonts_[static_cast<std::size_t>(ValidRole(role) ? role : 0)]; }
platform::LogFont TFontWin::PlatformFont(int role) const { return ToPlatformFont(Font(role).record); }

bool TFontWin::ChooseFont(int role) {
    if (!ValidRole(role)) return false;
    FontRole& font = FontRoleRef(role);
    platform::FontChoice choice;
    choice.font = ToPlatformFont(font.record);
    // The dialog works in tenths of a point.
    choice.pointSizeTenths = font.points * 10;
    choice.color = font.colour;
    choice.showEffects = font.effectsAllowed;
    choice.caption = res::String(font.titleString);
    if (!platform::ChooseFontDialog(this, choice)) return false;
    font.record = FromPlatformFont(choice.font);
    // Integer division drops any fraction, for example 125 tenths becomes 12 points.
    font.points = choice.pointSizeTenths / 10;
    font.colour = choice.color;
    // The document is marked changed before the layers above react to the new font.
    MarkChanged();
    FontChanged(role);
    return true;
}

void TFontWin::GatherState(WindowState& state) const { state.fonts = fonts_; }
void TFontWin::ApplyState(const WindowState& state) { fonts_ = state.fonts; }

void TFontWin::FontChanged(int) { Invalidate(); }

const platform::CommandTable& TFontWin::ClassCommands() {
    // Each command in the font range picks the role by its offset, for example the third command
    // chooses role 2.
    static const platform::LayerCommands<TFontWin> table("TFontWin", &TFileMsgWin::ClassCommands(), {
        {{kFirstFontCommand, kFirstFontCommand + kFontRoleCount - 1},
         [](TFontWin& w, int id) { w.ChooseFont(id - kFirstFontCommand); }},
    });
    return table;
}

}  // namespace zv
