/*
 * Implements the main frame. Construction sets a starting state and the menu. SetupWindow loads
 * the saved state, places the window and registers for hand-overs from a second start. The first
 * paint completes a pending maximise and opens the startup document. Menu commands go through a
 * static command table that either asks the launcher for a window or flips one of the two launch
 * options and refreshes the check marks. OnDestroy writes the state back and undoes the instance
 * registration, so SetupWindow and OnDestroy bracket the frame's life.
 */
#include "app/TPlotFrame.h"

#include "app/AboutText.h"
#include "base/Random.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/MessageDialogs.h"
#include "platform/Application.h"
#include "platform/CommandTable.h"
#include "platform/Dialog.h"
#include "platform/Settings.h"
#include "platform/TopLevel.h"
#include "resources/Resources.h"

namespace zv {

namespace {

constexpr int kAboutTitle = 298;    // "acerca de Zentavo"

}  // namespace

// The random starting state stands until SetupWindow, where a readable state file replaces it.
TPlotFrame::TPlotFrame() : platform::Window(nullptr, "Zentavo"), state_(InitialFrameState(ProcessRandom())) {
    TBackGrnd::Attach(*this);
    SetMenu("PLOTMENU");
}

std::string TPlotFrame::StateFilePath() { return platform::SettingsDirectory() + kFrameStateFileName; }

void TPlotFrame::SetupWindow() {
    // Marks this window as the running instance's frame; OnDestroy removes the mark.
    SetProperty(kInstanceProperty, 1);
    if (platform::Application* app = platform::Application::Instance())
        app->SetHandOverHandler([this](const std::string& path) { HandleInstanceMessage(path); });
    maximisePending_ = false;
    // The flag is reset first, so a missing or unreadable file leaves no maximise pending; only a
    // file that was read can set it.
    if (ReadFrameStateFile(StateFilePath(), state_)) maximisePending_ = state_.rect.maximised != 0;
    const platform::Size screen = platform::ScreenSize();
    // Runs on loaded and default rectangles alike, fitting the rectangle to the current screen
    // size before it is applied.
    RepairFrameRect(state_.rect, screen.width, screen.height, ProcessRandom());
    // The stored rectangle is the frame's, edges included; maximising waits for the first paint.
    SetPlacement({state_.rect.x, state_.rect.y, state_.rect.width, state_.rect.height, false});
    ShowCheckMarks();
    AcceptFiles(true);
}

void TPlotFrame::ShowCheckMarks() {
    CheckMenuItem(cmd::kUseDefaults, state_.options.useDefaults);
    CheckMenuItem(cmd::kOpenLast, state_.options.openLast);
}

const platform::CommandTable& TPlotFrame::ClassCommands() {
    using F = TPlotFrame;
    // Every launch command opens a fresh window with no document; the command id picks the kind.
    auto launch = [](F& f, int id) { f.launcher_.Launch(id, f.state_.options, "", &f); };
    auto registered = [](const F& f, int id) { return f.launcher_.IsRegistered(id); };
    // Built once on first call and chained to the base window's table. Launch commands take
    // `registered` as their third function, so a kind without a factory is not offered. The two
    // toggles pass none and report their option through the fourth.
    static const platform::LayerCommands<F> table("TPlotFrame", &platform::Window::ClassCommands(), {
        {cmd::kNew2D, launch, registered},
        {cmd::kNew3D, launch, registered},
        {cmd::kNewGuess, launch, registered},
        {cmd::kNewMappingXY, launch, registered},
        {cmd::kNewMappingZ, launch, registered},
        {cmd::kNewPlanets, launch, registered},
        {cmd::kOpenLast,
         [](F& f, int) {
             // The check mark is redrawn after the option flips, so menu and state agree.
             ToggleOpenLast(f.state_.options);
             f.ShowCheckMarks();
         },
         nullptr, [](const F& f, int) { return f.state_.options.openLast; }},
        {cmd::kUseDefaults,
         [](F& f, int) {
             ToggleUseDefaults(f.state_.options);
             f.ShowCheckMarks();
         },
         nullptr, [](const F& f, int) { return f.state_.options.useDefaults; }},
        {cmd::kHelp, platform::Call<&F::ShowHelp>},
        {cmd::kAbout, platform::Call<&F::ShowAbout>},
    });
    return table;
}

void TPlotFrame::OnPaint(platform::DC&) {
    if (maximisePending_) {
        maximisePending_ = false;
        // Done here rather than in SetupWindow, because the placement applied there is the normal
        // rectangle.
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
    // A copy leaves state_ untouched; only the rectangle is replaced, by the platform's normal
    // placement plus a 0 or 1 maximised flag.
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
    // A path whose extension names no kind is dropped silently, without raising the frame.
    if (command == 0) return;
    BringToFront();
    launcher_.Launch(command, state_.options, path, this);
}

void TPlotFrame::HandleInstanceMessage(const std::string& path) {
    // An empty hand-over does nothing, not even raise the frame; a one-character one raises it but
    // opens nothing.
    if (path.empty()) return;
    if (IsMinimised()) Restore();
    BringToFront();
    if (path.size() > 1) OpenByExtension(path);
}

void TPlotFrame::ShowHelp() {
    // Any nonzero code from showing the help resource is reported in an error box over the frame.
    if (const ErrorCode code = ShowHelpResource(this, helpWindow_, helpResource_); code != err::kOk)
        ShowError(this, code);
}

platform::Window* TPlotFrame::HelpWindow() const { return helpWindow_; }

void TPlotFrame::ShowAbout() { platform::MessageBox(this, res::String(kAboutTitle), AboutText()); }

}  // namespace zv
