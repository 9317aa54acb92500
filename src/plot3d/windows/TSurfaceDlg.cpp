/*
 * Runs the surface equation dialog and lends three of the owner window's colour roles to the
 * colour chooser while the dialog is open. SetupWindow saves each role's index and title, then
 * puts the item's colours into the roles. The colour buttons open the chooser on those roles. OK
 * reads the form and copies the roles' chosen colours back into the item. The destructor restores
 * the saved roles after OK and after cancel.
 */
#include "plot3d/windows/TSurfaceDlg.h"

#include "dialogs/MessageDialogs.h"
#include "layers/windows/TPreWin.h"
#include "plot3d/SpaceHelpWords.h"
#include "plot3d/SurfaceForm.h"
#include "resources/Resources.h"

namespace zv {
namespace {

constexpr int kPenButton = 208;
constexpr int kSurfaceTitle = 1866;  // "superficie"

}  // namespace

TSurfaceDlg::TSurfaceDlg(TPreWin* owner, PlotItem& item, FormulaTranslator& ft, const NumberFormat& format)
    : TDlg(owner, SurfaceTemplate(item.kind)), window_(*owner), item_(item), ft_(ft), format_(format) {}

// Nothing was lent unless SetupWindow ran, so the roles are then left as they are.
TSurfaceDlg::~TSurfaceDlg() {
    if (!rolesLent_) return;
    ColourRoles& roles = window_.RolesRef();
    for (std::size_t k = 0; k < kColourButtons; ++k) {
        roles.index[kColourRoleBase + k] = savedIndex_[k];
        roles.titleString[kColourRoleBase + k] = savedTitle_[k];
    }
}

// The order matches buttons 206, 207 and 208: colour2, colour3, then the pen's colour.
std::array<int16_t*, TSurfaceDlg::kColourButtons> TSurfaceDlg::ItemColours() {
    return {&item_.colour2, &item_.colour3, &item_.colour};
}

void TSurfaceDlg::SetupWindow() {
    TDlg::SetupWindow();
    const SurfaceForm form = MakeSurfaceForm(item_, format_);
    for (const auto& [id, text] : form.fields) SetText(id, text);
    for (const auto& [id, on] : form.checks) Check(id, on);
    ColourRoles& roles = window_.RolesRef();
    const auto colours = ItemColours();
    for (std::size_t k = 0; k < kColourButtons; ++k) {
        savedIndex_[k] = roles.index[kColourRoleBase + k];
        savedTitle_[k] = roles.titleString[kColourRoleBase + k];
        // Titles are only saved here; an index now holds the item's colour, so the chooser starts
        // from it.
        roles.index[kColourRoleBase + k] = *colours[k];
    }
    rolesLent_ = true;
}

bool TSurfaceDlg::OnButton(int id) {
    // The role follows the button: for example, 207 gives 6 + (207 - 206) = 7.
    if (id >= kFirstColourButton && id < kFirstColourButton + kColourButtons) {
        const int role = kColourRoleBase + (id - kFirstColourButton);
        if (id != kPenButton) {
            window_.OpenColourWindow(role);
            return false;
        }
        // The pen's chooser names what is being coloured.
        window_.RolesRef().titleString[static_cast<std::size_t>(role)] = -1;
        window_.OpenColourWindow(role, res::String(kSurfaceTitle));
        return false;
    }
    if (id == kSpaceHelpButton) {
        window_.ShowHelpTopicAt(kSpaceEquationHelpTopic, SpaceHelpWord(item_.kind));
        return false;
    }
    if (id != 1) return TDlg::OnButton(id);
    // The form is rebuilt from the item only to get its control ids, and then each value is
    // replaced with what the control holds.
    SurfaceForm form = MakeSurfaceForm(item_, format_);
    for (auto& [control, text] : form.fields) text = Text(control);
    for (auto& [control, on] : form.checks) on = Checked(control);
    const SurfaceOutcome outcome = AcceptSurfaceForm(item_, form, ft_);
    if (outcome.error != err::kOk) {
        ShowError(this, outcome.error);
        if (outcome.focus) SetFocus(outcome.focus);
        return false;  // stays open on the bad field
    }
    // changed_ starts from the form's outcome and also turns true when any colour differs from the
    // item's.
    changed_ = outcome.changed;
    const auto colours = ItemColours();
    for (std::size_t k = 0; k < kColourButtons; ++k) {
        const auto chosen = static_cast<int16_t>(window_.RoleIndex(kColourRoleBase + static_cast<int>(k)));
        if (*colours[k] != chosen) changed_ = true;
        *colours[k] = chosen;
    }
    return true;
}

}  // namespace zv
