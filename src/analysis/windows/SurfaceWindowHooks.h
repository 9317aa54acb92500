#pragma once
// How the 2D tools reach a 3D window: the 2D window knows nothing of the 3D
// one, so the program tells it at start-up how one is opened and how a
// surface item is added to it.
#include <functional>
#include <string>

#include "base/ErrorCodes.h"
#include "plot/PlotItem.h"

namespace zv {

class TPlot11Win;

struct SurfaceWindowHooks {
    // A new 3D window owned by `owner` with the document name `title`,
    // created and shown; nullptr when it cannot be made.
    std::function<TPlot11Win*(TPlot11Win& owner, const std::string& title)> open;
    // Adds a surface of `kind` to such a window: `fill` writes the new
    // record before it is compiled, meshed and drawn. 4 when it is full.
    std::function<ErrorCode(TPlot11Win& window, int16_t kind, const std::function<void(PlotItem&)>& fill,
                            int& index)>
        addSurface;
};

void SetSurfaceWindowHooks(SurfaceWindowHooks hooks);
const SurfaceWindowHooks& GetSurfaceWindowHooks();

// The 3D window a tool shows its surfaces in: opened on first use, owned by
// the 2D window, used while it exists and opened anew once it has been
// closed. The window is told apart by a mark it carries, never by a pointer
// that may have gone.
class SurfaceWindowLink {
public:
    // The window while it exists, else nullptr.
    TPlot11Win* Find(const TPlot11Win& owner) const;
    // The window, opened with the document name `title` when there is none;
    // nullptr when the program cannot open one.
    TPlot11Win* FindOrOpen(TPlot11Win& owner, const std::string& title);
    // Adds a surface there (4 when full); the window comes to the front.
    ErrorCode AddSurface(TPlot11Win& window, int16_t kind, const std::function<void(PlotItem&)>& fill);

private:
    int serial_ = 0;
};

}  // namespace zv
