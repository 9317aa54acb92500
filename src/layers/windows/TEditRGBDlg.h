#pragma once
// The RGB editor of the colour window ("RGB"): red, green and blue of one
// table entry; "aplicar" puts them in, "cerrar" hides the editor.
#include "dialogs/TDlg.h"

namespace zv {

class TColWin;

class TEditRGBDlg final : public TDlg {
public:
    static constexpr int kApply = 91;

    explicit TEditRGBDlg(TColWin* colourWindow);

    // Shows the entry's components.
    void ShowColour(int index);
    int Index() const { return index_; }

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    TColWin* colourWindow_;
    int index_ = -1;
};

}  // namespace zv
