#pragma once
// What every graph window receives from whoever launches it, before it is
// created on screen.
#include <string>

namespace zv {

namespace platform {
class Window;
}

struct LaunchValues {
    platform::Window* owner = nullptr;  // the main frame for launched windows
    std::string title;
    bool hasNotebook = false;
    bool openLast = false;
    bool useDefaultsFile = false;     // read the kind's defaults file at set-up
    bool childDefaults = false;       // handed on to windows it opens itself
    std::string startupDocument;
    int plane = 0;                    // mapping pairs: 0 xy-plane, 1 z-plane
};

}  // namespace zv
