#pragma once
// The pasted-picture layer. It holds nothing yet: pictures pasted onto the
// plot and the metafile export arrive here, over the text annotations.
#include "layers/windows/TVekWint.h"

namespace zv {

class TVekWinm : public TVekWint {
public:
    TVekWinm(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr)
        : TVekWint(launch, kind, parent) {}

    // Right button in the paste mode: paste the clipboard picture at the
    // pixel point, or edit the picture under it.
    virtual void EditPictureAt(platform::Point /*pixel*/) {}
};

}  // namespace zv
