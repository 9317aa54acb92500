#include "layers/windows/TVekWin.h"

#include "app/WindowKinds.h"

namespace zv {

TVekWin::TVekWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent)
    : TPreWin(launch, parent), kind_(kind) {
    defaults_.fileName = std::string(DefaultsFileName(kind));
    defaults_.useFile = launch.useDefaultsFile;
    defaults_.defaultsForChildren = launch.childDefaults;
}
TVekWin::~TVekWin() = default;
int32_t TVekWin::KindCode() const { return zv::KindCode(kind_); }
std::string TVekWin::FormatNumber(Real value) const { return zv::FormatNumber(value, format_); }
void TVekWin::WriteDefaultsFile() {}
void TVekWin::WriteStateHeader(BinaryWriter& out, int32_t kindCode) const {
    WindowState state;
    GatherState(state);
    WriteWindowStateHeader(out, HeaderKindCode(kindCode, KindCode()), state);
}
int32_t TVekWin::ReadStateHeader(BinaryReader&) { return 0; }
void TVekWin::PlaceChecked(const WindowPlacement&) {}
void TVekWin::GatherState(WindowState& state) const {
    TPreWin::GatherState(state);
    state.print = print_;
    state.placement = placement_;
}
void TVekWin::ApplyState(const WindowState& state) {
    TPreWin::ApplyState(state);
    print_ = state.print;
    placement_ = state.placement;
}
void TVekWin::PackSlots(SlotArrays&) const {}
void TVekWin::UnpackSlots(const SlotArrays&) {}
void TVekWin::NumberFormatChanged() { Invalidate(); }
void TVekWin::PenWidthsChanged() { Invalidate(); }
void TVekWin::SetupWindow() { TPreWin::SetupWindow(); }
bool TVekWin::HandlesCommand(int id) const { return TPreWin::HandlesCommand(id); }
void TVekWin::OnCommand(int id) { TPreWin::OnCommand(id); }
void TVekWin::OnCommandEnable(int id, platform::CommandState& state) { TPreWin::OnCommandEnable(id, state); }
void TVekWin::OnDestroy() { TPreWin::OnDestroy(); }
void TVekWin::DecimalsCommand() {}
void TVekWin::PenWidthCommand(int) {}
void TVekWin::ReadDefaultsFile() {}

}  // namespace zv
