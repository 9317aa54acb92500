#include "plot2d/windows/TWebDlg.h"

#include <string>

#include "plot2d/ConstructionForms.h"
#include "plot2d/FamilyWeb.h"
#include "plot/windows/TPlotWin.h"

namespace zv {
namespace {

constexpr int kConstant = 251;
constexpr int kParameter = 252;
constexpr int kLetters = 296;
constexpr int kWebLetters = 23;  // A..W

}  // namespace

TWebDlg::TWebDlg(TPlotWin& owner, PlotItem& item) : TDlg(&owner, "WEB"), window_(owner), item_(item) {}

TWebDlg::~TWebDlg() {
    if (!roleLent_) return;
    ColourRoles& roles = window_.RolesRef();
    roles.index[kColourRole] = savedRoleIndex_;
    roles.titleString[kColourRole] = savedRoleTitle_;
}

void TWebDlg::SetupWindow() {
    TDlg::SetupWindow();
    SetCaption(WebCaption(item_));
    const WebFields w = MakeWebFields(item_, window_.Format());
    Check(kConstant, w.constantSeed);
    Check(kParameter, !w.constantSeed);
    SetText(211, w.seed);
    ClearList(kLetters);
    for (int k = 0; k < kWebLetters; ++k) AddString(kLetters, std::string(1, static_cast<char>('A' + k)));
    SetSelectedIndex(kLetters, w.parameterIndex);
    SetText(212, w.steps);
    SetText(213, w.arrowSize);
    Check(271, w.arrows);
    Check(272, w.initialSegment);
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
    WebFields w;
    w.constantSeed = !Checked(kParameter);
    w.seed = Text(211);
    w.parameterIndex = SelectedIndex(kLetters);
    w.steps = Text(212);
    w.arrowSize = Text(213);
    w.arrows = Checked(271);
    w.initialSegment = Checked(272);
    int failed = 0;
    if (const ErrorCode e = DefineWeb(item_, w, window_.Translator(), &failed); e != err::kOk) {
        window_.ReportError(e);
        if (failed) SetFocus(failed);
        return false;
    }
    item_.colour2 = static_cast<int16_t>(window_.RoleIndex(kColourRole));
    return true;
}

}  // namespace zv
