#include "layers/windows/TFileMsgWin.h"

#include "app/WindowKinds.h"

namespace zv {

TFileMsgWin::TFileMsgWin(const LaunchValues& launch, platform::Window* parent)
    : platform::Window(parent, launch.title),
      parent_(parent),
      launchTitle_(launch.title),
      startupDocument_(launch.startupDocument),
      openLast_(launch.openLast) {
    files_.path = launch.title;
}

TFileMsgWin::~TFileMsgWin() = default;

std::string TFileMsgWin::FileName() const { return files_.path; }
void TFileMsgWin::SetHelpTopic(int k, const std::string& name) {
    if (k >= 0 && k < kHelpTopicCount) helpTopics_[static_cast<std::size_t>(k)] = name;
}
const std::string& TFileMsgWin::HelpTopic(int k) const { return helpTopics_[static_cast<std::size_t>(k)]; }
platform::Window* TFileMsgWin::HelpWindow() const { return nullptr; }
void TFileMsgWin::SetProtection(const WindowProtection& protection) { protection_ = protection; authorised_ = false; }
bool TFileMsgWin::Permitted(uint16_t) { return true; }
bool TFileMsgWin::Save() { return false; }
ErrorCode TFileMsgWin::OpenDocumentPath(const std::string&) { return err::kOk; }
ErrorCode TFileMsgWin::OpenStartupDocument() { return err::kNoSePuedeAbrir; }
void TFileMsgWin::SetTitle(bool) {}
ErrorCode TFileMsgWin::ReadDocument(const std::string&) { return err::kOk; }
bool TFileMsgWin::WriteDocument(const std::string&) { return false; }
bool TFileMsgWin::MayClose() { return true; }
ErrorCode TFileMsgWin::OpenDocument(const std::string& path) { return ReadDocument(path); }
void TFileMsgWin::SetupWindow() {}
bool TFileMsgWin::HandlesCommand(int id) const { return platform::Window::HandlesCommand(id); }
void TFileMsgWin::OnCommand(int id) { platform::Window::OnCommand(id); }
void TFileMsgWin::OnCommandEnable(int id, platform::CommandState& state) { platform::Window::OnCommandEnable(id, state); }
bool TFileMsgWin::CanClose() { return platform::Window::CanClose(); }
void TFileMsgWin::OnDestroy() {}
int TFileMsgWin::AskYesNoCancel(const std::string&, const std::string&) { return 2; }
void TFileMsgWin::ShowErrorCode(ErrorCode) {}
void TFileMsgWin::ShowMessage(const std::string&, const std::string&) {}

}  // namespace zv
