#pragma once
// The equation dialog of a surface: the fields of SurfaceForm in the
// kind's template; OK keeps the dialog open on the first bad field. Its
// colour buttons lend the window's colour roles 6, 7 and 8 ("col 1",
// "col 2" and the pen) to the colour chooser while it is open.
#include <array>

#include "dialogs/TDlg.h"
#include "formula/FormulaTranslator.h"
#include "layers/NumberFormat.h"
#include "plot/PlotItem.h"

namespace zv {

class TPreWin;

class TSurfaceDlg : public TDlg {
public:
    static constexpr int kFirstColourButton = 206;  // 206..208
    static constexpr int kColourRoleBase = 6;

    // Edits `item` in place when OK succeeds.
    TSurfaceDlg(TPreWin* owner, PlotItem& item, FormulaTranslator& ft, const NumberFormat& format);
    ~TSurfaceDlg() override;
    bool Changed() const { return changed_; }

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    static constexpr int kColourButtons = 3;
    // The item's colours in button order: "col 1", "col 2", the pen.
    std::array<int16_t*, kColourButtons> ItemColours();

    TPreWin& window_;
    PlotItem& item_;
    FormulaTranslator& ft_;
    NumberFormat format_;
    bool changed_ = false;
    bool rolesLent_ = false;
    std::array<int16_t, kColourButtons> savedIndex_{};
    std::array<int, kColourButtons> savedTitle_{};
};

}  // namespace zv
