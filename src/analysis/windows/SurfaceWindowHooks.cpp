/*
 * Gives the 2D tools a way to reach a 3D window through one process-wide hooks record set at
 * start-up. SurfaceWindowLink finds its window among the owner's owned windows by a serial stored
 * as a window property. FindOrOpen opens a window through the open hook only when none carries
 * that serial, then stamps a new serial on it. AddSurface hands the work to the addSurface hook
 * and brings the window to the front.
 */
#include "analysis/windows/SurfaceWindowHooks.h"

#include "plot/windows/TPlot11Win.h"

namespace zv {
namespace {

SurfaceWindowHooks& Hooks() {
    static SurfaceWindowHooks hooks;
    return hooks;
}

// The property that tells a tool's 3D window among the owned windows.
constexpr const char* kWindowMark = "zvToolSurfaceWindow";

// Counting starts at 1, so a link whose serial is still 0 has never opened a window and Find gives
// nullptr at once.
int NextSerial() {
    static int serial = 0;
    return ++serial;
}

}  // namespace

void SetSurfaceWindowHooks(SurfaceWindowHooks hooks) { Hooks() = std::move(hooks); }
const SurfaceWindowHooks& GetSurfaceWindowHooks() { return Hooks(); }

TPlot11Win* SurfaceWindowLink::Find(const TPlot11Win& owner) const {
    if (serial_ == 0) return nullptr;
    for (platform::Window* w : owner.OwnedWindows())
        if (w->Property(kWindowMark) == serial_) return dynamic_cast<TPlot11Win*>(w);
    return nullptr;
}

TPlot11Win* SurfaceWindowLink::FindOrOpen(TPlot11Win& owner, const std::string& title) {
    if (TPlot11Win* w = Find(owner)) return w;
    if (!Hooks().open) return nullptr;
    TPlot11Win* w = Hooks().open(owner, title);
    if (!w) return nullptr;
    // The counter is shared by every link, so each opened window gets its own serial and a link
    // never matches another link's window under the same owner.
    serial_ = NextSerial();
    w->SetProperty(kWindowMark, serial_);
    return w;
}

ErrorCode SurfaceWindowLink::AddSurface(TPlot11Win& window, int16_t kind,
                                        const std::function<void(PlotItem&)>& fill) {
    // With no addSurface hook installed, the call reports "seleccione algo" and the window is not
    // touched.
    if (!Hooks().addSurface) return err::kSeleccioneAlgo;
    int index = -1;
    const ErrorCode e = Hooks().addSurface(window, kind, fill, index);
    // The window comes to the front whatever the hook returned, failures included.
    window.BringToFront();
    return e;
}

}  // namespace zv
