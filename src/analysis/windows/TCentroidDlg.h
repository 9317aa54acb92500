#pragma once
// The centroid demonstration ("CENTROID"): implicit curves F = 0 made active
// as F < 0 or F > 0, darts thrown over the view, the kept ones drawn and
// their mean shown.
#include <vector>

#include "analysis/Centroid.h"
#include "analysis/windows/TComboDlg.h"

namespace zv {

namespace platform {
class DC;
}

class TCentroidDlg final : public TComboDlg {
public:
    static constexpr int kActiveList = 296, kLess = 764, kGreater = 765, kRemove = 98, kRemoveAll = 99;
    static constexpr int kDarts = 211, kThrow = 91, kShowDarts = 251, kShowRegion = 252;

    TCentroidDlg(TPlot11Win& window, StopPoll poll);
    void Activate(bool less);
    void Throw();
    void DrawOverlay(platform::DC& dc, const WorldMap& map) const;
    void ItemsChanged() override;
    std::size_t ActiveCount() const { return active_.size(); }
    const std::vector<WorldPoint>& Kept() const { return kept_; }

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    struct Active {
        int item;
        bool less;
    };
    void ShowActive();

    StopPoll poll_;
    std::vector<Active> active_;
    std::vector<WorldPoint> kept_;
};

}  // namespace zv
