// The export layer's share of the output paths: it owns the window's
// PictureOutput, routes the commands to it and lets it paint the background.
#include "layers/ColourTable.h"
#include "layers/windows/PictureOutput.h"
#include "layers/windows/TVekWinm.h"
#include "platform/CommandTable.h"

namespace zv {

// Made on first use: the layer's constructor is inline and knows the
// output paths only by name.
PictureOutput& TVekWinm::Output() const {
    if (!output_) output_ = std::make_shared<PictureOutput>(const_cast<TVekWinm&>(*this));
    return *output_;
}

platform::Picture TVekWinm::RecordPicture() {
    const platform::Size s = ClientSize();
    platform::Picture picture(s.width, s.height);
    platform::DC dc(picture);
    DrawScreenPicture(dc);
    return picture;
}

void TVekWinm::PaintBackground(platform::DC& dc) {
    Output().PaintBackground(dc, RoleColour(kBackgroundRole, false));
}

void TVekWinm::AfterSave() {
    TVekWint::AfterSave();
    Output().OfferBackgroundSave();
}

const platform::CommandTable& TVekWinm::OutputCommands() {
    using W = TVekWinm;
    using O = PictureOutput;
    auto run = [](W& w, int id) { w.Output().Run(id); };
    auto enabled = [](const W& w, int id) { return w.Output().Enabled(id); };
    auto checked = [](const W& w, int id) { return w.Output().Checked(id); };
    static const platform::LayerCommands<W> table("TVekWinm", &TVekWint::ClassCommands(), {
        {O::kCmdPrint, run},
        {O::kCmdPrintFormat, run},
        {O::kCmdSelectPrinter, run},
        {O::kCmdSimultaneousPrint, run},
        {O::kCmdCopy, run},
        {O::kCmdWithBackground, run, nullptr, checked},
        {O::kCmdMaxResolution, run, nullptr, checked},
        {O::kCmdSaveGraphic, run},
        {O::kCmdPictureSize, run},
        {O::kCmdCopyBitmap, run},
        {O::kCmdOpenBitmap, run},
        {O::kCmdPasteBitmap, run, enabled},
        {O::kCmdCutBitmap, run, enabled},
        {O::kCmdPrintThickening, run},
        {O::kCmdTeX, run},
    });
    return table;
}

}  // namespace zv
