#pragma once
// The pasted-picture layer: enhanced metafiles pasted from the clipboard
// onto the plot, drawn over the texts, sized and anchored through the
// picture dialog, dragged with an outline, copied back or cut. The metafile
// export of the window arrives here as well.
#include <memory>
#include <vector>

#include "layers/PastedPicture.h"
#include "layers/windows/TVekWint.h"
#include "platform/Picture.h"

namespace zv {

class PictureOutput;

class TVekWinm : public TVekWint {
public:
    TVekWinm(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr);
    ~TVekWinm() override;

    // Right button in the paste mode: paste the clipboard picture at the
    // pixel point, or edit the picture under it.
    virtual void EditPictureAt(platform::Point pixel);
    // Texts first, then pictures.
    bool DragObjectAt(platform::Point pixel) override;
    bool DragPicture(platform::Point pixel);

    // The pictures as documents store them, and a document's taking their place.
    std::vector<PastedPicture> PastedPictures() const;
    void TakePictures(std::vector<PastedPicture> pictures);
    int PictureCount() const { return static_cast<int>(pictures_.size()); }

    // Anchored pictures made absolute before their items are renumbered,
    // relative again after; `repoint` gives each anchor its new value.
    void PictureAnchorsAbsolute();
    template <class F>
    void RepointPictureAnchors(F repoint) {
        for (Entry& e : pictures_) e.record.anchor = repoint(e.record.anchor);
    }
    void PictureAnchorsRelative();

    // The picture under the pixel point (-1 none), with the point's offset
    // from its corner and its size in pixels.
    int FindPicture(platform::Point pixel, platform::Point& offset, platform::Size& size) const;
    // A picture's rectangle on the picture, in pixels.
    platform::Rect PictureRect(int index) const;

    // ---- output paths: printing, copies, picture files, TeX pictures ----
    // The commands and their state live in PictureOutput, which this layer owns.
    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands() { return OutputCommands(); }
    static const platform::CommandTable& OutputCommands();
    // What the client area shows (base and overlays), recorded for vector copies.
    virtual platform::Picture RecordPicture();
    PictureOutput& Output() const;

protected:
    void DrawOverlays(platform::DC& dc) override;
    void PaintBackground(platform::DC& dc) override;
    void AfterSave() override;

private:
    friend class PictureOutput;
    mutable std::shared_ptr<PictureOutput> output_;
    struct Entry {
        PastedPicture record;
        std::shared_ptr<const platform::Picture> player;  // the metafile read once for drawing
    };
    static Entry MakeEntry(PastedPicture record);
    void Shift(PastedPicture& p, int sign) const;
    void PastePicture(platform::Point pixel);
    void EditPicture(int index);
    void DrawPictures(platform::DC& dc);

    std::vector<Entry> pictures_;
};

}  // namespace zv
