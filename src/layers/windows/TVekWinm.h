#pragma once
// The pasted-picture layer. It holds nothing yet: pictures pasted onto the
// plot and the metafile export arrive here, over the text annotations.
#include "layers/windows/TVekWint.h"
#include "platform/Picture.h"

#include <memory>

namespace zv {

class PictureOutput;

class TVekWinm : public TVekWint {
public:
    TVekWinm(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr)
        : TVekWint(launch, kind, parent) {}

    // Right button in the paste mode: paste the clipboard picture at the
    // pixel point, or edit the picture under it.
    virtual void EditPictureAt(platform::Point /*pixel*/) {}

    // ---- output paths: printing, copies, picture files, TeX pictures ----
    // The commands and their state live in PictureOutput, which this layer owns.
    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands() { return OutputCommands(); }
    static const platform::CommandTable& OutputCommands();
    // What the client area shows (base and overlays), recorded for vector copies.
    virtual platform::Picture RecordPicture();
    PictureOutput& Output() const;

protected:
    void PaintBackground(platform::DC& dc) override;
    void AfterSave() override;

private:
    friend class PictureOutput;
    mutable std::shared_ptr<PictureOutput> output_;
};

}  // namespace zv
