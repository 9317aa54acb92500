#pragma once
// The text-annotation layer. It holds nothing yet: the texts a user places
// on the picture arrive here, between the view and the pasted pictures.
#include "layers/windows/TGridWin.h"
#include "platform/Geometry.h"

namespace zv {

class TVekWint : public TGridWin {
public:
    TVekWint(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr)
        : TGridWin(launch, kind, parent) {}

    // The mouse modes route here. Right button in the text modes: create a
    // text at the pixel point, or edit the one under it (plain or evaluated).
    virtual void EditTextAt(platform::Point /*pixel*/, bool /*evaluated*/) {}
    // Left button in the drag modes: finds the object under the point and
    // drags it; true when one moved. Each layer tries its own objects after
    // the ones below it (texts, evaluated texts, pictures, equation labels).
    virtual bool DragObjectAt(platform::Point /*pixel*/) { return false; }
    // The outline drag every draggable object uses: the outline follows the
    // mouse until the left button is released; the final top-left corner, or
    // nothing when it lies outside the client area.
    virtual bool OutlineDrag(platform::Point /*press*/, platform::Point /*offset*/,
                             platform::Size /*size*/, int /*angleTenths*/,
                             platform::Point& /*corner*/) { return false; }
};

}  // namespace zv
