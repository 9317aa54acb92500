#pragma once
// What windows and dialogs share as owners of other windows and dialogs:
// a place on the screen.
#include "platform/Geometry.h"

namespace zv::platform {

class TopLevel {
public:
    virtual ~TopLevel() = default;
    // The outer rectangle on the screen, frame included, in screen pixels.
    virtual Rect WindowRect() const = 0;

    struct Native;                       // the platform's own widget, for the layer's use
    virtual Native* NativeHandle() const = 0;
};

// Screen and system metrics, in pixels.
Size ScreenSize();
int CaptionHeight();
int MenuHeight();

}  // namespace zv::platform
