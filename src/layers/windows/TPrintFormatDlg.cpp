/*
 * Edits a PrintFormat through a dialog whose resource depends on the variant. SetupWindow fills
 * whichever fields and boxes that resource has, and OnButton reads them back on OK. Each length
 * goes through the caller's number reader via Read, which skips fields the variant lacks. The
 * collected values then pass to ApplyPrintFields, the only place the caller's format is written. A
 * read or apply error keeps the dialog open.
 */
#include "layers/windows/TPrintFormatDlg.h"

#include "dialogs/MessageDialogs.h"
#include "layers/PrintPage.h"

namespace zv {

namespace {
constexpr int kWidthField = 211;
constexpr int kScaleField = 212;
constexpr int kLeftField = 213;
constexpr int kTopField = 214;
constexpr int kWidthRadio = 251;
constexpr int kScaleRadio = 252;
constexpr int kFrameBox = 271;
constexpr int kColourBox = 272;
}  // namespace

// A variant outside 0..2 is stored as 1; for example, variant 5 gives variant_ 1, while the
// resource name is built from the value as passed.
TPrintFormatDlg::TPrintFormatDlg(platform::TopLevel* owner, PrintFormat& format, int variant, NumberReader reader)
    : TDlg(owner, PrintFormatDialogName(variant)), format_(format), variant_(variant >= 0 && variant <= 2 ? variant : 1),
      reader_(std::move(reader)) {}

void TPrintFormatDlg::SetupWindow() {
    TDlg::SetupWindow();
    if (HasControl(kWidthField)) SetText(kWidthField, PrintFieldText(format_.width));
    if (HasControl(kScaleField)) SetText(kScaleField, PrintFieldText(format_.scale));
    // Left and top are set without a HasControl check, unlike the other controls.
    SetText(kLeftField, PrintFieldText(format_.left));
    SetText(kTopField, PrintFieldText(format_.top));
    if (HasControl(kFrameBox)) Check(kFrameBox, format_.frame);
    if (HasControl(kColourBox)) Check(kColourBox, format_.colourPrinter);
    // A scale of zero or less selects width mode: scale 0 checks the width radio, while scale 2.5
    // checks the scale radio.
    if (HasControl(kWidthRadio)) {
        Check(kWidthRadio, format_.scale <= 0);
        Check(kScaleRadio, format_.scale > 0);
    }
}

bool TPrintFormatDlg::Read(int field, Real& value) {
    // A field the variant lacks counts as read, so value keeps what PrintFieldsOf gave it.
    if (!HasControl(field)) return true;
    if (const ErrorCode code = reader_(Text(field), value); code != err::kOk) {
        ShowError(this, code);
        SetFocus(field);
        return false;
    }
    return true;
}

bool TPrintFormatDlg::OnButton(int id) {
    // Buttons other than OK let the dialog close without touching the format.
    if (id != kIdOk) return true;
    PrintFormatFields fields = PrintFieldsOf(format_);
    // Short-circuit order stops at the first bad field, so only one error shows and focus lands on
    // that field.
    if (!Read(kWidthField, fields.widthCm) || !Read(kScaleField, fields.scaleCm) || !Read(kLeftField, fields.leftCm) ||
        !Read(kTopField, fields.topCm))
        return false;
    if (HasControl(kFrameBox)) fields.frame = Checked(kFrameBox);
    if (HasControl(kColourBox)) fields.colour = Checked(kColourBox);
    // The radio is read only where the variant has it; otherwise scaleMode keeps what
    // PrintFieldsOf derived.
    if (HasControl(kScaleRadio)) fields.scaleMode = Checked(kScaleRadio);
    if (const ErrorCode code = ApplyPrintFields(fields, variant_, format_); code != err::kOk) {
        ShowError(this, code);
        return false;
    }
    return true;
}

}  // namespace zv
