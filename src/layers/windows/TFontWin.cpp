#include "layers/windows/TFontWin.h"

#include "layers/WindowStateHeader.h"
#include "platform/FontDialog.h"

namespace zv {

TFontWin::TFontWin(const LaunchValues& launch, platform::Window* parent)
    : TFileMsgWin(launch, parent), fonts_(DefaultFontRoles(platform::ScreenDpi())) {}
TFontWin::~TFontWin() = default;
const FontRole& TFontWin::Font(int role) const { return fonts_[static_cast<std::size_t>(role)]; }
FontRole& TFontWin::FontRoleRef(int role) { return fonts_[static_cast<std::size_t>(role)]; }
platform::LogFont TFontWin::PlatformFont(int role) const { return ToPlatformFont(Font(role).record); }
bool TFontWin::ChooseFont(int) { return false; }
void TFontWin::GatherState(WindowState& state) const { state.fonts = fonts_; }
void TFontWin::ApplyState(const WindowState& state) { fonts_ = state.fonts; }
void TFontWin::FontChanged(int) { Invalidate(); }
bool TFontWin::HandlesCommand(int id) const { return TFileMsgWin::HandlesCommand(id); }
void TFontWin::OnCommand(int id) { TFileMsgWin::OnCommand(id); }

platform::LogFont ToPlatformFont(const LogFont& record) {
    BinaryWriter out;
    WriteLogFont(out, record);
    return platform::LogFont::Unpack(out.bytes().data());
}

LogFont FromPlatformFont(const platform::LogFont& font) {
    const auto bytes = font.Pack();
    BinaryReader in(bytes);
    return ReadLogFont(in);
}

}  // namespace zv
