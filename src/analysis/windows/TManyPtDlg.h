#pragma once
// "puntos" ("MANYPTS"): point items made many at a time in the style the
// dialog shows — from the numbers of the clipboard's text ("pegar") or from
// coordinate formulas in a letter run over whole numbers ("lista").
#include <functional>

#include "analysis/ManyPoints.h"
#include "dialogs/TDlg.h"

namespace zv {

class TPlot11Win;

class TManyPtDlg final : public TDlg {
public:
    static constexpr int kSize = 211, kSolid = 251, kCircle = 252, kCartesian = 253, kPolar = 254;
    static constexpr int kList = 256, kPaste = 257, kLetters = 295, kFrom = 215, kTo = 216;
    static constexpr int kFirstCoordinate = 212;
    static constexpr int kColourButton = 208, kDraw = 91;

    // `pointSize` gives the window's point size when the dialog opens.
    TManyPtDlg(TPlot11Win& window, std::function<int16_t()> pointSize);
    void Draw();

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;
    void OnControl(int id, platform::ControlEvent event) override;

private:
    void ShowLabels();
    // The style of the controls; false (error shown) for a size below 1.
    bool ReadStyle(PointStyle& style);

    TPlot11Win& window_;
    std::function<int16_t()> pointSize_;
};

}  // namespace zv
