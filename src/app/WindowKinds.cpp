/*
 * Maps document paths to launch commands and runs the launcher. The launcher holds a registry of
 * factories keyed by command, plus per-kind counters reached through pointers to members.
 * MakeRequest turns the two launch options and a counter into the values a new window gets. Launch
 * builds the request, calls the factory and counts only a window that was made. Mapping commands
 * produce a request for a domain and range window pair.
 */
#include "app/WindowKinds.h"

#include <cctype>

#include "app/TPlotFrame.h"
#include "resources/Resources.h"

namespace zv {

namespace {

// String numbers of the title parts.
constexpr int kUntitled = 29;      // "sinnombre"
constexpr int kGuessTitle = 205;
constexpr int kDomainTitle = 156;
constexpr int kRangeTitle = 157;

}  // namespace

int LaunchCommandForPath(std::string_view path) {
    // The kind is read from the file's own name: a dot in a folder name (a
    // hidden folder, a versioned one) must not hide the extension.
    const size_t slash = path.find_last_of("/\\");
    // Example: for "C:\data.v1\plot.zv2" only "plot.zv2" remains; the dot is at 4 and the size is
    // 8, so 8 - 4 = 4 passes and the extension reads ZV2.
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    const size_t dot = path.find('.');
    // The first dot of the file name must leave exactly three characters after it. So "a.b.zv2"
    // (dot at 1, size 7) and "plot.zv" both give 0.
    if (dot == std::string_view::npos || path.size() - dot != 4) return 0;
    std::string ext;
    for (size_t i = dot + 1; i < path.size(); ++i)
        ext += static_cast<char>(std::toupper(static_cast<unsigned char>(path[i])));
    if (ext == "ZV2") return cmd::kNew2D;
    if (ext == "ZV3") return cmd::kNew3D;
    if (ext == "MA2") return cmd::kNewMappingXY;
    if (ext == "MAZ") return cmd::kNewMappingZ;
    return 0;
}

void WindowLauncher::Register(int command, WindowFactory factory) { factories_[command] = std::move(factory); }

bool WindowLauncher::IsRegistered(int command) const { return factories_.count(command) != 0; }

// Both mapping commands return the same member, so xy and z windows share one numbering; kNewGuess
// and unknown commands get null.
int16_t WindowLauncher::*WindowLauncher::CounterFor(int command) {
    switch (command) {
        case cmd::kNew2D: return &WindowLauncher::count2D_;
        case cmd::kNew3D: return &WindowLauncher::count3D_;
        case cmd::kNewMappingXY:
        case cmd::kNewMappingZ: return &WindowLauncher::countMapping_;
        case cmd::kNewPlanets: return &WindowLauncher::countPlanets_;
        default: return nullptr;
    }
}

int WindowLauncher::Count(int command) const {
    const auto counter = CounterFor(command);
    return counter ? this->*counter : -1;
}

LaunchRequest WindowLauncher::MakeRequest(int command, const LaunchOptions& options, std::string_view startupDocument,
                                          TPlotFrame* owner) const {
    LaunchRequest request;
    LaunchValues& v = request.main;
    v.owner = owner;
    v.hasNotebook = true;
    v.openLast = options.openLast;
    // The options are inverted here: with useDefaults on, the main window skips its defaults file
    // and childDefaults is set instead.
    v.useDefaultsFile = !options.useDefaults;
    v.childDefaults = options.useDefaults;
    v.startupDocument = std::string(startupDocument);
    // Count is -1 for kinds without a counter, giving "0", which only the numbered titles use.
    // Example: after two 2D windows count2D_ is 2, and the next title is the untitled string
    // followed by "3.zv2".
    const std::string number = std::to_string(Count(command) + 1);
    switch (command) {
        case cmd::kNew2D:
        case cmd::kNewPlanets: v.title = res::String(kUntitled) + number + ".zv2"; break;
        case cmd::kNew3D: v.title = res::String(kUntitled) + number + ".zv3"; break;
        case cmd::kNewGuess:
            v.title = res::String(kGuessTitle);
            v.hasNotebook = false;
            v.openLast = false;
            break;
        case cmd::kNewMappingXY:
        case cmd::kNewMappingZ: {
            const bool z = command == cmd::kNewMappingZ;
            v.title = res::String(kDomainTitle) + number + (z ? ".maz" : ".ma2");
            // Plane is 1 for the z mapping and 0 for xy; the range window copies it.
            v.plane = z ? 1 : 0;
            request.pair = true;
            LaunchValues& r = request.range;
            r.owner = owner;
            r.title = res::String(kRangeTitle);
            r.plane = v.plane;
            r.hasNotebook = false;
            r.openLast = false;
            r.useDefaultsFile = false;   // the range window never reads its defaults file
            r.childDefaults = options.useDefaults;
            break;
        }
        default: break;
    }
    return request;
}

bool WindowLauncher::Launch(int command, const LaunchOptions& options, std::string_view startupDocument,
                            TPlotFrame* owner) {
    const auto found = factories_.find(command);
    if (found == factories_.end()) return false;
    if (!found->second(MakeRequest(command, options, startupDocument, owner))) return false;
    // The counter goes up only after a successful factory, so a window that could not be made uses
    // no title number.
    if (const auto counter = CounterFor(command)) ++(this->*counter);
    return true;
}

}  // namespace zv
