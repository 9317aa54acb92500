/*
 * Runs the picture dialog for a pasted picture. Setup shows the pixel size as centimetres at the
 * screen DPI, the transparent flag and, when the window has an anchor list, the anchor choices
 * with the current one selected. OK re-reads the controls and acts only if something changed. A
 * new size is checked against the view, and then transparency, the right and bottom edges and the
 * anchor are written into the picture in place.
 */
#include "layers/windows/TMetaDlg.h"

#include <cmath>
#include <vector>

#include "dialogs/MessageDialogs.h"
#include "layers/NumberFormat.h"
#include "layers/windows/TVekWinm.h"
#include "platform/FontDialog.h"

namespace zv {

namespace {

// Smallest width or height, in centimetres, that a resize accepts.
constexpr Real kSmallestCentimetres = 0.1L;
// Typed sizes are cut to this many characters before they are read.
constexpr std::size_t kFieldChars = 20;

}  // namespace

TMetaDlg::TMetaDlg(TVekWinm& window, PastedPicture& picture, int32_t widthPx, int32_t heightPx)
    : TDlg(&window, "METADLG"), window_(window), picture_(picture), widthPx_(widthPx), heightPx_(heightPx) {}

void TMetaDlg::SetupWindow() {
    TDlg::SetupWindow();
    const int dpi = platform::ScreenDpi();
    SetText(kWidth, FormatFixed(PixelsToCentimetres(widthPx_, dpi), 5, 2));
    SetText(kHeight, FormatFixed(PixelsToCentimetres(heightPx_, dpi), 5, 2));
    Check(kResize, false);
    Check(kTransparent, picture_.transparent != 0);
    if (window_.HasAnchorList()) {
        // An anchor of -1 means unanchored; a row is selected only when its item equals the
        // anchor, so a missing anchor selects none.
        Check(kAnchored, picture_.anchor >= 0);
        const std::vector<AnchorChoice> choices = window_.AnchorChoices();
        ClearList(kAnchorList);
        for (std::size_t row = 0; row < choices.size(); ++row) {
            AddString(kAnchorList, choices[row].name);
            if (choices[row].item == picture_.anchor) SetSelectedIndex(kAnchorList, static_cast<int>(row));
        }
    } else {
        // Without an anchor list both anchor controls are greyed, and an applied change sets the
        // anchor to -1.
        EnableControl(kAnchored, false);
        EnableControl(kAnchorList, false);
    }
}

bool TMetaDlg::OnButton(int id) {
    // OK ends the dialog only when Apply succeeds, so a rejected size keeps it open.
    if (id == 1) return Apply();
    return true;  // cut, copy, delete and cancel end the dialog as they are
}

bool TMetaDlg::Apply() {
    const bool anchorList = window_.HasAnchorList();
    const bool transparent = Checked(kTransparent);
    const bool resize = Checked(kResize);
    const bool anchored = anchorList && Checked(kAnchored);
    // Unchecking the anchor box of an anchored picture is a change too.
    const bool changed = transparent != (picture_.transparent != 0) || resize || anchored ||
                         (anchorList && anchored != (picture_.anchor >= 0));
    // With nothing changed the picture is left as it is and the dialog ends.
    if (!changed) return true;

    bool valid = true;
    Real right = picture_.rect[kPicRight];
    Real bottom = picture_.rect[kPicBottom];
    if (resize) {
        Real w = 0, h = 0;
        // Both fields must read without error and be at least 0.1 cm; for example, "0.05" is
        // refused.
        valid = window_.ReadNumber(Text(kWidth).substr(0, kFieldChars), w) == err::kOk &&
                window_.ReadNumber(Text(kHeight).substr(0, kFieldChars), h) == err::kOk && w >= kSmallestCentimetres &&
                h >= kSmallestCentimetres;
        if (valid) {
            const int dpi = platform::ScreenDpi();
            const WorldMap& map = window_.Map();
            // The left and top edges stay fixed: the width moves the right edge rightward and the
            // height moves the bottom edge down.
            right = picture_.rect[kPicLeft] + CentimetresToWorld(w, map.PixelSizeX(), dpi);
            bottom = picture_.rect[kPicTop] - CentimetresToWorld(h, map.PixelSizeY(), dpi);
            // The resized picture must be finite and may not pass the view's right or bottom edge.
            valid = std::isfinite(right) && std::isfinite(bottom) && right <= map.View().xMax &&
                    bottom >= map.View().yMin;
        }
    }
    if (!valid) {
        ShowError(this, err::kDatosInconsistentes);
        return false;
    }

    int32_t anchor = -1;
    if (anchored) {
        const std::vector<AnchorChoice> choices = window_.AnchorChoices();
        const int rows = static_cast<int>(choices.size());
        // A single choice is taken even when nothing is selected in the list; otherwise an
        // unselected or out-of-range row leaves the anchor at -1.
        const int row = rows == 1 ? 0 : SelectedIndex(kAnchorList);
        if (row >= 0 && row < rows) anchor = choices[static_cast<std::size_t>(row)].item;
    }
    // Fields are written only after every check has passed, so a rejected apply leaves the picture
    // as it was.
    picture_.transparent = transparent ? 1 : 0;
    picture_.rect[kPicRight] = right;
    picture_.rect[kPicBottom] = bottom;
    picture_.anchor = anchor;
    return true;
}

}  // namespace zv
