/*
 * Runs the equation dialog of one item. SetupWindow fills the controls from the form the item
 * makes and lends four of the window's colour roles to the item's colours. OK reads the controls
 * and roles back into a copy of that form and hands it to AcceptEquationForm. The destructor
 * returns the roles. The outcome stays in the dialog so the caller can read it after Execute.
 */
#include "plot2d/windows/TEditExmpDlg.h"

#include <algorithm>
#include <cctype>

#include "plot/ItemKind.h"
#include "plot/windows/TPlotWin.h"

namespace zv {
namespace {

constexpr int kColourChooserButton = 208;

}  // namespace

TEditExmpDlg::TEditExmpDlg(TPlotWin& owner, PlotItem& item, const EquationLayout& layout,
                           const EquationContext& context)
    : TDlg(&owner, layout.templateName), window_(owner), item_(item), layout_(layout), context_(context) {}

TEditExmpDlg::~TEditExmpDlg() {
    // A dialog destroyed before SetupWindow never saved the roles, and writing the zero-filled
    // arrays back would overwrite the window's colours.
    if (!rolesLent_) return;
    ColourRoles& roles = window_.RolesRef();
    for (int k = 0; k < kColourButtons; ++k) {
        const auto r = static_cast<std::size_t>(kColourRoleBase + k);
        roles.index[r] = savedRoleIndex_[static_cast<std::size_t>(k)];
        roles.titleString[r] = savedRoleTitle_[static_cast<std::size_t>(k)];
    }
}

void TEditExmpDlg::SetupWindow() {
    TDlg::SetupWindow();
    shown_ = MakeEquationForm(item_, context_);
    if (!shown_.caption.empty()) SetCaption(shown_.caption);
    for (const auto& [id, text] : shown_.fields) SetText(id, text);
    for (const auto& [id, on] : shown_.checks) Check(id, on);
    for (const auto& [id, text] : shown_.labels) SetText(id, text);
    for (const int id : shown_.hidden) ShowControl(id, false);
    for (const int id : shown_.disabled) EnableControl(id, false);
    if (!layout_.help) ShowControl(kHelpButton, false);

    ColourRoles& roles = window_.RolesRef();
    for (int k = 0; k < kColourButtons; ++k) {
        const auto r = static_cast<std::size_t>(kColourRoleBase + k);
        savedRoleIndex_[static_cast<std::size_t>(k)] = roles.index[r];
        savedRoleTitle_[static_cast<std::size_t>(k)] = roles.titleString[r];
        // Role 6+k now holds the item's k-th colour; the window's chooser edits the role, and
        // ReadForm reads the choice back from there.
        roles.index[r] = shown_.colours[static_cast<std::size_t>(k)];
    }
    rolesLent_ = true;
}

EquationForm TEditExmpDlg::ReadForm() const {
    // What the dialog does not show (read-only fields) comes back as it was
    // shown; the rest is what the user left in the controls and the roles.
    EquationForm form = shown_;
    for (const int id : layout_.edits) form.fields[id] = Text(id);
    for (const int id : layout_.checks) form.checks[id] = Checked(id);
    for (const int id : layout_.radios) form.checks[id] = Checked(id);
    for (int k = 0; k < kColourButtons; ++k)
        form.colours[static_cast<std::size_t>(k)] = static_cast<int16_t>(window_.RoleIndex(kColourRoleBase + k));
    return form;
}

void TEditExmpDlg::OpenColourChooser(int button) {
    // Buttons 206..209 map onto roles 6..9; for example, button 208 gives role 6 + (208 - 206) =
    // 8.
    const int role = kColourRoleBase + (button - kFirstColourButton);
    if (button == kColourChooserButton) {
        // The item's own colour: the chooser names what is being coloured.
        window_.RolesRef().titleString[static_cast<std::size_t>(role)] = -1;
        window_.OpenColourWindow(role, std::string(CurveColourTitle(item_.kind)));
        return;
    }
    window_.OpenColourWindow(role);
}

void TEditExmpDlg::ShowHelp() { window_.ShowHelpTopicAt(kEquationHelpTopic, EquationHelpTopic(item_)); }

bool TEditExmpDlg::OnButton(int id) {
    if (id == kCancel) return true;
    if (id >= kFirstColourButton && id < kFirstColourButton + kColourButtons) {
        OpenColourChooser(id);
        // Returning false keeps the dialog open, so the colour and help buttons never end it.
        return false;
    }
    if (id == kHelpButton) {
        ShowHelp();
        return false;
    }
    if (id != kOk) return false;
    // `outcome_` is written even when the form is refused, so after a refusal it holds the error;
    // RunEquationDialog reads it only when Execute returned OK.
    outcome_ = AcceptEquationForm(item_, ReadForm(), window_.Translator(), context_);
    if (outcome_.error != err::kOk) {
        window_.ReportError(outcome_.error);
        if (outcome_.focus != 0) SetFocus(outcome_.focus);
        return false;
    }
    return true;
}

void TEditExmpDlg::OnControl(int id, platform::ControlEvent event) {
    // The parametric caption follows its "polar" box as the user clicks it.
    constexpr int kPolarBox = 276;
    if (id == kPolarBox && event == platform::ControlEvent::Clicked && item_.kind == KindCode(ItemKind::Parametric))
        SetCaption(EquationCaption(item_, Checked(kPolarBox)));
}

}  // namespace zv
