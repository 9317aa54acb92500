#pragma once
// The analysis tools of a 2D graph window: each dialog is made on its first
// command and kept, brought back on later ones (a search then runs at once),
// told when the items change, and its live marks drawn over the graph.
#include <memory>

#include "analysis/windows/TRiemDlg.h"
#include "layers/WorldMap.h"
#include "plot/ItemArray.h"


namespace zv {

namespace platform {
class DC;
}
class TPlot1Win;
class TZeroDlg;
class TExtrDlg;
class TInterCCDlg;

class AnalysisTools {
public:
    static constexpr int kCmdZeros = 707;
    static constexpr int kCmdExtremes = 709;
    static constexpr int kCmdIntersections = 710;
    static constexpr int kCmdIntegrate = 721;
    static constexpr int kCmdIntegrateDifference = 722;

    // `poll` reads the window's stop key during long work.
    AnalysisTools(TPlot1Win& window, StopPoll poll);
    ~AnalysisTools();
    AnalysisTools(const AnalysisTools&) = delete;
    AnalysisTools& operator=(const AnalysisTools&) = delete;

    // Runs one of the commands above.
    void Command(int id);
    // Whether the items hold what the command's tool works on.
    static bool Enabled(const ItemArray& items, int id);
    void ItemsChanged();
    void DrawOverlays(platform::DC& dc, const WorldMap& map);
    // Ends every dialog while the window still exists.
    void Close();

    TZeroDlg* Zeros() const { return zeros_.get(); }
    TExtrDlg* Extremes() const { return extremes_.get(); }
    TInterCCDlg* Intersections() const { return intersections_.get(); }
    TRiemDlg* Integration(bool difference) const { return (difference ? riemDifference_ : riem_).get(); }

private:
    TPlot1Win& window_;
    StopPoll poll_;
    IntegrationMemory memory_;
    std::unique_ptr<TZeroDlg> zeros_;
    std::unique_ptr<TExtrDlg> extremes_;
    std::unique_ptr<TInterCCDlg> intersections_;
    std::unique_ptr<TRiemDlg> riem_;
    std::unique_ptr<TRiemDlg> riemDifference_;
};

}  // namespace zv
