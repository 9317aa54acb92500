#pragma once
// The equation dialog of a differential equation or a recursion in space:
// the binding rows of its kind in the kind's template; OK keeps the dialog
// open on the first bad field, "ayuda" shows the 3D equation help at the
// kind's word.
#include "dialogs/TDlg.h"
#include "formula/FormulaTranslator.h"
#include "layers/NumberFormat.h"
#include "plot/PlotItem.h"

namespace zv {
class TFileMsgWin;
}

namespace zv {

class TSpaceOdeDlg : public TDlg {
public:
    // Edits `item` in place when OK succeeds.
    TSpaceOdeDlg(TFileMsgWin& owner, PlotItem& item, FormulaTranslator& ft, const NumberFormat& format);

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    TFileMsgWin& window_;
    PlotItem& item_;
    FormulaTranslator& ft_;
    NumberFormat format_;
};

}  // namespace zv
