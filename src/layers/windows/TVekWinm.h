#pragma once
// The pasted-picture layer. It holds nothing yet: pictures pasted onto the
// plot and the metafile export arrive here, over the text annotations.
#include "layers/windows/TVekWint.h"

namespace zv {

class TVekWinm : public TVekWint {
public:
    TVekWinm(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr)
        : TVekWint(launch, kind, parent) {}
};

}  // namespace zv
