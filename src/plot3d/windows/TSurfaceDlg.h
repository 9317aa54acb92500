#pragma once
// The equation dialog of a surface: the fields of SurfaceForm in the
// kind's template; OK keeps the dialog open on the first bad field.
#include "dialogs/TDlg.h"
#include "formula/FormulaTranslator.h"
#include "layers/NumberFormat.h"
#include "plot/PlotItem.h"

namespace zv {

class TSurfaceDlg : public TDlg {
public:
    // Edits `item` in place when OK succeeds.
    TSurfaceDlg(platform::TopLevel* owner, PlotItem& item, FormulaTranslator& ft, const NumberFormat& format);
    bool Changed() const { return changed_; }

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    PlotItem& item_;
    FormulaTranslator& ft_;
    NumberFormat format_;
    bool changed_ = false;
};

}  // namespace zv
