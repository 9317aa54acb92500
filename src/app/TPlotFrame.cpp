#include "app/TPlotFrame.h"

#include "app/AboutText.h"
#include "base/Random.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/MessageDialogs.h"
#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/Settings.h"
#include "platform/TopLevel.h"
#include "resources/Resources.h"

namespace zv {

namespace {

constexpr int kAboutTitle = 298;    // "acerca de Zentavo"

bool IsLaunchCommand(int id) {
    return id == cmd::kNew2D || id == cmd::kNew3D || id == cmd::kNewGuess || id == cmd::kNewMappingXY ||
           id == cmd::kNewMappingZ || id == cmd::kNewPlanets;
}

}  // namespace

TPlotFrame::TPlotFrame() : platform::Window(nullptr, "Zentavo"), state_(InitialFrameState(ProcessRandom())) {
    TBackGrnd::Attach(*this);
    SetMenu("PLOTMENU");
}

std::string TPlotFrame::StateFilePath() { return platform::SettingsDirectory() + kFrameStateFileName; }

void TPlotFrame::SetupWindow() {
    SetProperty(kInstanceProperty, 1);
    if (platform::Application* app = platform::Application::Instance())
        app->SetHandOverHandler([this](const std::string& path) { HandleInstanceMessage(path); });
    maximisePending_ = false;
    if (ReadFrameStateFile(StateFilePath(), state_)) maximisePending_ = state_.rect.maximised != 0;
    const platform::Size screen = platform::ScreenSize();
    RepairFrameRect(state_.rect, screen.width, screen.height, ProcessRandom());
    MoveWindow(state_.rect.x, state_.rect.y, state_.rect.width, state_.rect.height);
    ShowCheckMarks();
    AcceptFiles(true);
}

void TPlotFrame::ShowCheckMarks() {
    CheckMenuItem(cmd::kUseDefaults, state_.options.useDefaults);
    CheckMenuItem(cmd::kOpenLast, state_.options.openLast);
}

bool TPlotFrame::HandlesCommand(int id) const {
    if (IsLaunchCommand(id)) return launcher_.IsRegistered(id);
    switch (id) {
        case cmd::kOpenLast:
        case cmd::kUseDefaults:
        case cmd::kHelp:
        case cmd::kAbout: return true;
        default: return platform::Window::HandlesCommand(id);
    }
}

void TPlotFrame::OnCommandEnable(int id, platform::CommandState& state) {
    if (id == cmd::kOpenLast) state.checked = state_.options.openLast;
    if (id == cmd::kUseDefaults) state.checked = state_.options.useDefaults;
}

void TPlotFrame::OnCommand(int id) {
    if (IsLaunchCommand(id)) {
        launcher_.Launch(id, state_.options, "", this);
        return;
    }
    switch (id) {
        case cmd::kOpenLast:
            ToggleOpenLast(state_.options);
            ShowCheckMarks();
            break;
        case cmd::kUseDefaults:
            ToggleUseDefaults(state_.options);
            ShowCheckMarks();
            break;
        case cmd::kHelp: ShowHelp(); break;
        case cmd::kAbout: ShowAbout(); break;
        default: platform::Window::OnCommand(id); break;
    }
}

void TPlotFrame::OnPaint(platform::DC&) {
    if (maximisePending_) {
        maximisePending_ = false;
        Maximise();
    }
    if (!startupDocument_.empty()) {
        // Emptied first: opening may paint again.
        const std::string path = std::move(startupDocument_);
        startupDocument_.clear();
        OpenByExtension(path);
    }
}

void TPlotFrame::OnDestroy() {
    // The platform keeps the rectangle of the normal state, also while maximised.
    const platform::Placement p = NormalPlacement();
    FrameState saved = state_;
    saved.rect = {p.x, p.y, p.width, p.height, static_cast<uint8_t>(p.maximised ? 1 : 0)};
    WriteFrameStateFile(StateFilePath(), saved);  // an unwritable file is skipped silently
    RemoveProperty(kInstanceProperty);
    // Hand-overs arriving from now on wait for no one.
    if (platform::Application* app = platform::Application::Instance()) app->SetHandOverHandler(nullptr);
}

void TPlotFrame::OnFilesDropped(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) OpenByExtension(path);
}

void TPlotFrame::OpenByExtension(const std::string& path) {
    const int command = LaunchCommandForPath(path);
    if (command == 0) return;
    BringToFront();
    launcher_.Launch(command, state_.options, path, this);
}

void TPlotFrame::HandleInstanceMessage(const std::string& path) {
    if (path.empty()) return;
    if (IsMinimised()) Restore();
    BringToFront();
    if (path.size() > 1) OpenByExtension(path);
}

void TPlotFrame::ShowHelp() {
    if (const ErrorCode code = ShowHelpResource(this, helpWindow_, helpResource_); code != err::kOk)
        ShowError(this, code);
}

platform::Window* TPlotFrame::HelpWindow() const { return helpWindow_; }

void TPlotFrame::ShowAbout() { platform::MessageBox(this, res::String(kAboutTitle), AboutText()); }

}  // namespace zv
