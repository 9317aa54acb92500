/*
 * Builds and edits a document's protection. BuildProtection checks the two password entries and
 * the guard choices and fills a WindowProtection. The dialog feeds it its fields and writes the
 * result into the protection it holds by reference only on success, so the caller's object changes
 * only on a valid OK or on remove.
 */
#include "layers/windows/ProtectionDialogs.h"

#include "dialogs/MessageDialogs.h"

namespace zv {

namespace {
constexpr int kPassword = 211;
constexpr int kConfirmation = 212;
constexpr int kFirstAuthorLine = 213;
constexpr int kGuardSave = 271;
constexpr int kGuardInventory = 272;
constexpr int kGuardNotebook = 273;
constexpr int kShowAuthor = 274;
// Every field is limited to this length, and the texts are cut to it again when read.
constexpr int kTextLimit = static_cast<int>(kProtectionTextLength);
}  // namespace

ErrorCode BuildProtection(const std::string& password, const std::string& confirmation, bool save,
                          bool inventory, bool notebook, bool showAuthor,
                          const std::array<std::string, 4>& authorLines, WindowProtection& out) {
    // Empty fields are checked before a mismatch, so an empty field reports kNadaQueHacer even
    // when the two differ.
    if (password.empty() || confirmation.empty()) return err::kNadaQueHacer;
    if (password != confirmation) return err::kNoConcuerda;
    // Showing the author alone does not count as guarding anything.
    if (!save && !inventory && !notebook) return err::kNadaQueHacer;
    // For example, save plus showAuthor gives perm::kSave | perm::kShowAuthor.
    out.mask = static_cast<uint16_t>((save ? perm::kSave : 0) | (inventory ? perm::kInventory : 0) |
                                     (notebook ? perm::kNotebook : 0) | (showAuthor ? perm::kShowAuthor : 0));
    out.password = password;
    out.authorLines = authorLines;
    return err::kOk;
}

TSetPwDlg::TSetPwDlg(platform::TopLevel* owner, WindowProtection& protection)
    : TDlg(owner, "SETPW"), protection_(protection) {}

void TSetPwDlg::SetupWindow() {
    TDlg::SetupWindow();
    SetTextLimit(kPassword, kTextLimit);
    SetTextLimit(kConfirmation, kTextLimit);
    // Whatever is stored, the password fields start empty and only save is guarded at first; only
    // the author lines are prefilled.
    SetText(kPassword, "");
    SetText(kConfirmation, "");
    for (int k = 0; k < 4; ++k) {
        SetTextLimit(kFirstAuthorLine + k, kTextLimit);
        SetText(kFirstAuthorLine + k, protection_.authorLines[static_cast<std::size_t>(k)]);
    }
    Check(kGuardSave, true);
    Check(kGuardInventory, false);
    Check(kGuardNotebook, false);
    Check(kShowAuthor, false);
}

bool TSetPwDlg::OnButton(int id) {
    // Remove clears the mask, password and author lines, and lets the dialog close.
    if (id == kRemove) {
        protection_.mask = 0;
        protection_.password.clear();
        protection_.authorLines = {};
        return true;
    }
    if (id != kIdOk) return true;
    std::array<std::string, 4> lines;
    for (int k = 0; k < 4; ++k)
        lines[static_cast<std::size_t>(k)] = Text(kFirstAuthorLine + k).substr(0, kProtectionTextLength);
    // Built on a copy, so a failure leaves protection_ untouched. A mismatch also empties both
    // password fields, and returning false keeps the dialog open.
    WindowProtection built = protection_;
    const ErrorCode code =
        BuildProtection(Text(kPassword).substr(0, kProtectionTextLength),
                        Text(kConfirmation).substr(0, kProtectionTextLength), Checked(kGuardSave),
                        Checked(kGuardInventory), Checked(kGuardNotebook), Checked(kShowAuthor), lines, built);
    if (code == err::kNoConcuerda) {
        SetText(kPassword, "");
        SetText(kConfirmation, "");
    }
    if (code != err::kOk) {
        ShowError(this, code);
        SetFocus(kPassword);
        return false;
    }
    protection_ = built;
    return true;
}

}  // namespace zv
