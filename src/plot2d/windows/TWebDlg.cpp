/*
 * Runs the web dialog for one item. SetupWindow fills the letter list, shows the item's current
 * web fields, and lends colour role kColourRole the item's colour2, saving the role's previous
 * index and title. The destructor puts these back only when they were lent. Define reads the
 * controls into DefineWeb; on failure it reports the error and focuses the failing control, and on
 * success it copies the role's current colour into colour2.
 */
#include "plot2d/windows/TWebDlg.h"

#include <string>

#include "dialogs/BoundControls.h"
#include "plot2d/ConstructionForms.h"
#include "plot2d/FamilyWeb.h"
#include "plot/windows/TPlotWin.h"

namespace zv {
namespace {

constexpr int kConstant = 251;
constexpr int kParameter = 252;
constexpr int kLetters = kWebLetterList;
constexpr int kWebLetters = 23;  // A..W

}  // namespace

TWebDlg::TWebDlg(TPlotWin& owner, PlotItem& item) : TDlg(&owner, "WEB"), window_(owner), item_(item) {}

TWebDlg::~TWebDlg() {
    // If SetupWindow never ran, nothing was saved, and the role is left untouched.
    if (!roleLent_) return;
    ColourRoles& roles = window_.RolesRef();
    roles.index[kColourRole] = savedRoleIndex_;
    roles.titleString[kColourRole] = savedRoleTitle_;
}

void TWebDlg::SetupWindow() {
    TDlg::SetupWindow();
    SetCaption(WebCaption(item_));
    ClearList(kLetters);
    // The list has 23 entries, "A" through "W".
    for (int k = 0; k < kWebLetters; ++k) AddString(kLetters, std::string(1, static_cast<char>('A' + k)));
    ShowControlValues(*this, WebControls(MakeWebFields(item_, window_.Format())));
    ShowSeedChoice();

    ColourRoles& roles = window_.RolesRef();
    savedRoleIndex_ = roles.index[kColourRole];
    savedRoleTitle_ = roles.titleString[kColourRole];
    roles.index[kColourRole] = item_.colour2;
    roles.titleString[kColourRole] = -1;
    roleLent_ = true;
}

// Only the field of the chosen seed can be typed into.
void TWebDlg::ShowSeedChoice() {
    const bool constant = Checked(kConstant);
    EnableControl(211, constant);
    EnableControl(kLetters, !constant);
}

void TWebDlg::OnControl(int id, platform::ControlEvent event) {
    if ((id == kConstant || id == kParameter) && event == platform::ControlEvent::Clicked) ShowSeedChoice();
}

bool TWebDlg::OnButton(int id) {
    // Cancel leaves colour2 unchanged, so a colour picked meanwhile is dropped when the destructor
    // restores the role.
    if (id == kCancel) return true;
    if (id == kUndefine) {
        UndefineWeb(item_);
        return true;
    }
    if (id == kColourButton) {
        window_.OpenColourWindow(kColourRole, "red");
        return false;
    }
    if (id != kDefine) return false;
    int failed = 0;
    const ControlValues typed = ReadControlValues(*this, WebBinding());
    if (const ErrorCode e = DefineWeb(item_, typed, window_.Translator(), &failed); e != err::kOk) {
        window_.ReportError(e);
        // failed stays 0 when DefineWeb names no control, and the focus is then left where it is.
        if (failed) SetFocus(failed);
        return false;
    }
    // The colour is stored only after a successful definition.
    item_.colour2 = static_cast<int16_t>(window_.RoleIndex(kColourRole));
    return true;
}

}  // namespace zv
