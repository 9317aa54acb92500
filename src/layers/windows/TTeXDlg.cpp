/*
 * Edits TeXPictureOptions in the PICTEX dialog. SetupWindow shows the width, box register and
 * document type, plus a disabled white-space field fixed at 0.0. OnButton reads the controls into
 * a copy and checks it with CheckTeXPictureOptions. Only then does it overwrite the caller's
 * options, with numbers parsed through the owning window's ReadNumber.
 */
#include "layers/windows/TTeXDlg.h"

#include "dialogs/MessageDialogs.h"
#include "layers/NumberFormat.h"
#include "layers/windows/TVekWin.h"

namespace zv {

namespace {
constexpr int kWidthField = 211;
constexpr int kBoxField = 212;
constexpr int kWhitespaceField = 213;
constexpr int kFirstTypeRadio = 251;
// Four radio buttons, ids 251..254, one for each TeXDocumentType value 0..3.
constexpr int kTypes = 4;
}  // namespace

TTeXDlg::TTeXDlg(TVekWin* window, TeXPictureOptions& options)
    : TDlg(window, "PICTEX"), window_(window), options_(options) {}

void TTeXDlg::SetupWindow() {
    TDlg::SetupWindow();
    SetText(kWidthField, FormatFixed(options_.widthCm, 4, 2));
    SetText(kBoxField, std::to_string(options_.boxNumber));
    SetText(kWhitespaceField, "0.0");
    EnableControl(kWhitespaceField, false);
    for (int k = 0; k < kTypes; ++k) Check(kFirstTypeRadio + k, static_cast<int>(options_.type) == k);
}

bool TTeXDlg::OnButton(int id) {
    if (id != kIdOk) return true;
    TeXPictureOptions read = options_;
    // If several radios are checked the last one wins; if none is checked, the type stays as it
    // was.
    for (int k = 0; k < kTypes; ++k)
        if (Checked(kFirstTypeRadio + k)) read.type = static_cast<TeXDocumentType>(k);
    Real width = 0, box = 0;
    for (auto [field, value] : {std::pair{kWidthField, &width}, std::pair{kBoxField, &box}}) {
        if (const ErrorCode code = window_->ReadNumber(Text(field), *value); code != err::kOk) {
            ShowError(this, code);
            SetFocus(field);
            return false;
        }
    }
    read.widthCm = width;
    // The box register is read as a real, so formulas are accepted, and then rounded to an
    // integer.
    read.boxNumber = RoundToInt(box);
    // White space is always reset to 0, matching the disabled field.
    read.whitespace = 0;
    if (const ErrorCode code = CheckTeXPictureOptions(read); code != err::kOk) {
        ShowError(this, code);
        return false;
    }
    // The caller's options change only after every read and the range check succeed.
    options_ = read;
    return true;
}

}  // namespace zv
