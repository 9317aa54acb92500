#pragma once
// The main frame: a small coloured window with the launcher menu. It opens
// every window kind, remembers its place and the two launch options between
// runs, and opens documents dropped on it, named on the command line or
// handed over by a second start of the program.
#include <string>
#include <vector>

#include "app/FrameState.h"
#include "app/WindowKinds.h"
#include "platform/Window.h"

namespace zv {

// The frame's client: plain background, nothing else.
struct TBackGrnd {
    static constexpr platform::ColorRef kColor = platform::Rgb(64, 128, 128);
    static void Attach(platform::Window& frame) { frame.SetBackground(kColor); }
};


class TPlotFrame final : public platform::Window {
public:
    // The window property that marks the running instance's frame.
    static constexpr const char* kInstanceProperty = "zvspprev";

    TPlotFrame();

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    // Registering a kind enables its menu command.
    WindowLauncher& Launcher() { return launcher_; }
    const WindowLauncher& Launcher() const { return launcher_; }

    const LaunchOptions& Options() const { return state_.options; }
    const FrameState& State() const { return state_; }
    bool MaximisePending() const { return maximisePending_; }

    // The document opened at the first paint (the command line).
    void SetStartupDocument(const std::string& path) { startupDocument_ = path; }
    const std::string& StartupDocument() const { return startupDocument_; }

    // Launches the kind the path's extension names; unknown ones are ignored.
    void OpenByExtension(const std::string& path);
    // A document handed over by a second start of the program.
    void HandleInstanceMessage(const std::string& path);

    // The help text resource of command 354 (tests point it elsewhere).
    void SetHelpResource(std::string name) { helpResource_ = std::move(name); }

    // The window showing the general help, while it is open.
    platform::Window* HelpWindow() const;

    // Where the frame keeps its state between runs.
    static std::string StateFilePath();

protected:
    void SetupWindow() override;
    void OnPaint(platform::DC& dc) override;
    void OnDestroy() override;
    void OnFilesDropped(const std::vector<std::string>& paths) override;

private:
    void ShowCheckMarks();
    void ShowHelp();
    void ShowAbout();

    WindowLauncher launcher_;
    FrameState state_;
    bool maximisePending_ = false;
    std::string startupDocument_;
    std::string helpResource_ = "PROGHELP";
    platform::Window* helpWindow_ = nullptr;
};

}  // namespace zv
