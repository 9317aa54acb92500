#pragma once
// The integration tool ("RIEM") on one item or on the difference of two:
// the six sums of the checked methods ("definida"), the antiderivative item
// ("indefinida"), n stepped by "+" and "--", and with "cubierta" the
// rectangles, chords or parabola arcs of the first checked method drawn on
// the graph while the dialog is open.
#include <string>
#include <vector>

#include "analysis/IntegrateSums.h"
#include "analysis/windows/TComboDlg.h"

namespace zv {

// What the window keeps of the last integration between uses.
struct IntegrationMemory {
    std::string lower = "0", upper = "1", n = "10";
    int methodMask = 63;
    IntegralSums sums;
};

class TRiemDlg final : public T2ComboDlg {
public:
    static constexpr int kLower = 211, kUpper = 212, kCount = 213;
    static constexpr int kFirstMethod = 271;  // 271..276, the sums' check boxes; 277 "cubierta"
    static constexpr int kCover = 277;
    static constexpr int kFirstSum = 231;     // 231..236
    static constexpr int kDefinite = 761, kIndefinite = 760, kMore = 751, kLess = 752;

    // `poll` reads the window's stop key while the sums run.
    TRiemDlg(TPlot11Win& window, bool difference, IntegrationMemory& memory, StopPoll poll);

    void Definite();
    void Indefinite();
    // The cover's shapes with the colour index of the item each belongs to.
    struct CoverShape {
        int16_t colour = 0;
        std::vector<WorldPoint> points;
    };
    const std::vector<CoverShape>& Cover() const { return cover_; }
    void ItemsChanged() override;

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    int ReadMask() const;
    void StepCount(int delta);

    bool difference_;
    IntegrationMemory& memory_;
    StopPoll poll_;
    std::vector<CoverShape> cover_;
};

}  // namespace zv
