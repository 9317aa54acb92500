#pragma once
// The protection dialog of a document ("SETPW"): password twice, what it
// guards, the author lines. "agregar" checks and stores; "eliminar" removes
// the protection; Escape changes nothing.
#include "dialogs/TDlg.h"
#include "layers/windows/TFileMsgWin.h"

namespace zv {

// What "agregar" makes of the dialog's fields: 9 when a password field is
// empty or nothing is guarded, 30 when the two differ; else 0 and the
// protection set.
ErrorCode BuildProtection(const std::string& password, const std::string& confirmation, bool save,
                          bool inventory, bool notebook, bool showAuthor,
                          const std::array<std::string, 4>& authorLines, WindowProtection& out);

class TSetPwDlg final : public TDlg {
public:
    static constexpr int kRemove = 52;  // "eliminar"

    TSetPwDlg(platform::TopLevel* owner, WindowProtection& protection);

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    WindowProtection& protection_;
};

}  // namespace zv
