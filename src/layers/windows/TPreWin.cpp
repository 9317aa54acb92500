#include "layers/windows/TPreWin.h"

#include "layers/WindowStateHeader.h"
#include "layers/windows/TColWin.h"

namespace zv {

TPreWin::TPreWin(const LaunchValues& launch, platform::Window* parent) : TFontWin(launch, parent) {}
TPreWin::~TPreWin() = default;
int TPreWin::RoleIndex(int role) const { return roles_.index[static_cast<std::size_t>(role)]; }
bool TPreWin::SetRoleIndex(int, int) { return false; }
ErrorCode TPreWin::EditColour(int index, int red, int green, int blue) { return colours_.Edit(index, red, green, blue); }
void TPreWin::SetColours(const ColourTable& colours) { colours_ = colours; }
ColourWord TPreWin::Colour(int index, bool paletteAware) const {
    return ColourOfIndex(colours_, index, drawContext_.colour, paletteAware);
}
ColourWord TPreWin::RoleColour(int role, bool paletteAware) const {
    return ColourOfRole(colours_, roles_, role, drawContext_.colour, paletteAware);
}
ColourWord TPreWin::LineColourOf(int index) const { return LineColour(colours_, roles_, index, drawContext_.colour); }
PenDescription TPreWin::MakeItemPen(int colourIndex, int width, int styleCode) const {
    return MakePen(colours_, roles_, colourIndex, width, styleCode, drawContext_);
}
void TPreWin::OpenColourWindow(int, const std::string&) {}
void TPreWin::GatherState(WindowState& state) const {
    TFontWin::GatherState(state);
    state.colours = colours_;
    state.roles = roles_;
    state.colourEdit = colourEdit_;
}
void TPreWin::ApplyState(const WindowState& state) {
    TFontWin::ApplyState(state);
    colours_ = state.colours;
    roles_ = state.roles;
    colourEdit_ = state.colourEdit;
}
void TPreWin::ColourRoleChanged(int, int) { Invalidate(); }
void TPreWin::ColourEntryChanged(int) { Invalidate(); }
void TPreWin::SetupWindow() { TFontWin::SetupWindow(); }
bool TPreWin::HandlesCommand(int id) const { return TFontWin::HandlesCommand(id); }
void TPreWin::OnCommand(int id) { TFontWin::OnCommand(id); }
void TPreWin::OnDestroy() { TFontWin::OnDestroy(); }
void TPreWin::ApplyBackground() {}
void TPreWin::ColourChangeMarks() {}

}  // namespace zv
