#pragma once
// The text-annotation layer. It holds nothing yet: the texts a user places
// on the picture arrive here, between the view and the pasted pictures.
#include "layers/windows/TGridWin.h"

namespace zv {

class TVekWint : public TGridWin {
public:
    TVekWint(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr)
        : TGridWin(launch, kind, parent) {}
};

}  // namespace zv
