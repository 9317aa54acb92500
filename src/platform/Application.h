#pragma once
// The process: the toolkit's application object, the event loop, the
// clock-seeded random source and the single-instance hand-over.
//
// Single instance: the first start listens on a local channel named after the
// instance message name and the user; a later start sends its joined
// command-line text there (also when empty), waits until the first instance
// has taken it off the channel, and ends. The first instance handles it
// afterwards, so nothing the second start does (ending early, say) can block
// or harm the first.
#include <functional>
#include <memory>
#include <string>

namespace zv::platform {

class Window;

inline constexpr const char* kInstanceMessageName = "zvspprev";

class Application {
public:
    // One per process. Seeds the program's random source from the clock and
    // keeps number conversions in the "C" convention whatever the locale.
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Instance();

    // The arguments after the program name joined by single spaces (Windows-1252).
    std::string JoinedArguments() const;

    // True when a running instance took the path (the caller should end with 0).
    // False when none runs: this process then becomes the running instance and
    // queues hand-overs until a handler is set. A stale channel is removed.
    bool HandOverToRunningInstance(const std::string& path,
                                   const std::string& messageName = kInstanceMessageName);
    // Called in the event loop for every hand-over received (also empty paths),
    // on a turn after the sender was released: it may show modal boxes.
    void SetHandOverHandler(std::function<void(const std::string& path)> handler);
    // Stops listening (the running instance ends).
    void StopInstanceChannel();
    // The channel's full name for a message name (a socket path).
    static std::string InstanceChannelPath(const std::string& messageName);

    // Runs the event loop until Quit() or until the main window is destroyed.
    int Run(Window* mainWindow = nullptr);
    void Quit(int exitCode = 0);
    // Handles pending events once (tests and long work).
    void ProcessEvents();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Makes the process's Application when there is none (tests and tools).
Application& EnsureApplication();

// The same for work that shows no window and asks nothing (the command-line
// tool): drawing goes to an offscreen screen unless the caller chose a
// display, and what only a visible program needs is left out of the start
// (the desktop icon, the toolkit's translations, the menu font's metrics).
Application& EnsureWindowlessApplication();
bool IsWindowless();

}  // namespace zv::platform
