#pragma once
// The base of every dialog of the program: it places itself beside its owner
// (or where the user last left it), remembers where it was when it goes, and
// can hide instead of closing so that a modeless dialog comes back later.
#include <string_view>

#include "dialogs/DialogPlacement.h"
#include "platform/Dialog.h"

namespace zv {

class TDlg : public platform::Dialog {
public:
    // `memory` (owned by the caller, may be null) keeps the place across openings.
    TDlg(platform::TopLevel* owner, std::string_view resource, DialogPosition* memory = nullptr);
    // The same over a template given directly rather than by name.
    TDlg(platform::TopLevel* owner, const res::DialogTemplate& dialogTemplate, DialogPosition* memory = nullptr);

    // Modeless dialogs are hidden by their close command, not destroyed.
    void HideDialog();
    // Brings a hidden modeless dialog back (its owner refreshes the fields).
    void ShowDialog();
    bool IsHidden() const { return hidden_; }

protected:
    // Derived dialogs call this first from their own set-up.
    void SetupWindow() override;
    void OnDestroy() override;

private:
    DialogPosition* memory_;
    bool hidden_ = false;
};

}  // namespace zv
