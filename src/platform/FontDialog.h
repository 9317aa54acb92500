#pragma once
// The font choice dialog: starts from a logical font, a size in tenths of a
// point and a colour; on OK gives back the chosen ones.
#include <string>

#include "platform/Geometry.h"
#include "platform/LogFont.h"
#include "platform/TopLevel.h"

namespace zv::platform {

struct FontChoice {
    LogFont font;
    int pointSizeTenths = 100;
    ColorRef color = 0;
    bool showEffects = false;   // offer underline, strike-out and colour
    std::string caption;
};

// True on OK, with choice updated; false on cancel, choice unchanged.
bool ChooseFontDialog(TopLevel* owner, FontChoice& choice);

// Screen pixels per inch, for point sizes.
int ScreenDpi();

}  // namespace zv::platform
