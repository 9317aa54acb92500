#pragma once
// The picture dialog ("METADLG"): the size of a pasted picture in
// centimetres, its anchor item and its transparent background; "cortar",
// "copiar" and "borrar" end it with their own numbers for the caller.
#include "dialogs/TDlg.h"
#include "layers/PastedPicture.h"

namespace zv {

class TVekWinm;

class TMetaDlg final : public TDlg {
public:
    static constexpr int kWidth = 211;
    static constexpr int kHeight = 212;
    static constexpr int kResize = 271;
    static constexpr int kAnchored = 272;
    static constexpr int kTransparent = 273;
    static constexpr int kAnchorList = 299;
    static constexpr int kCut = 96;
    static constexpr int kCopy = 95;
    static constexpr int kDelete = 52;

    // The picture is absolute while the dialog runs; OK changes it in place.
    TMetaDlg(TVekWinm& window, PastedPicture& picture, int32_t widthPx, int32_t heightPx);

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    bool Apply();

    TVekWinm& window_;
    PastedPicture& picture_;
    int32_t widthPx_;
    int32_t heightPx_;
};

}  // namespace zv
