#pragma once
// The window kinds the main frame launches, what each new window is told at
// birth, how it is titled, and which documents open which kind.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/FrameState.h"
#include "layers/windows/LaunchValues.h"

namespace zv {

class TPlotFrame;

// Commands of the main frame that launch a window kind.
namespace cmd {
inline constexpr int kNew2D = 402;
inline constexpr int kNew3D = 403;
inline constexpr int kNewGuess = 404;
inline constexpr int kNewMappingXY = 405;
inline constexpr int kNewMappingZ = 407;
inline constexpr int kNewPlanets = 409;
inline constexpr int kOpenLast = 48;
inline constexpr int kUseDefaults = 49;
inline constexpr int kExit = 24310;
inline constexpr int kHelp = 354;
inline constexpr int kAbout = 355;
}  // namespace cmd

// The launch command for a document path, or 0 when the path is to be
// ignored. The first dot of the whole path starts the extension, which must
// be exactly three characters (case ignored): zv2, zv3, ma2 or maz.
int LaunchCommandForPath(std::string_view path);

// A mapping pair is launched as two windows: the domain gets the usual
// values, the range only a title and the plane.
struct LaunchRequest {
    LaunchValues main;
    bool pair = false;
    LaunchValues range;               // meaningful when `pair`
};

// Makes the window(s) of one kind from the request; false when they could
// not be made (then nothing counts).
using WindowFactory = std::function<bool(const LaunchRequest&)>;

// Per-kind counters for titles and the registry of the kinds that exist.
// Window kinds register themselves here; a command with no kind registered
// is shown disabled by the frame.
class WindowLauncher {
public:
    void Register(int command, WindowFactory factory);
    bool IsRegistered(int command) const;

    // The request a launch of `command` would make now (titles use the
    // counters as they stand).
    LaunchRequest MakeRequest(int command, const LaunchOptions& options, std::string_view startupDocument,
                              TPlotFrame* owner) const;

    // Makes the window(s); true when a window was made, and then its
    // counter (if any) goes up by one.
    bool Launch(int command, const LaunchOptions& options, std::string_view startupDocument, TPlotFrame* owner);

    // The count of windows made so far for the counter that `command` uses
    // (xy- and z-plane mappings share one); -1 for a kind without counter.
    int Count(int command) const;

private:
    std::map<int, WindowFactory> factories_;
    int16_t count2D_ = 0;
    int16_t count3D_ = 0;
    int16_t countMapping_ = 0;
    int16_t countPlanets_ = 0;
    // The counter a command uses, or null for a kind without one.
    static int16_t WindowLauncher::*CounterFor(int command);
};

}  // namespace zv
