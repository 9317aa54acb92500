#pragma once
// The analysis tools of a 2D graph window: each dialog is made on its first
// command and kept, brought back on later ones (a search then runs at once),
// told when the items change, and its live marks drawn over the graph.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "analysis/windows/TRiemDlg.h"
#include "layers/WorldMap.h"
#include "plot/ItemArray.h"


namespace zv {

namespace platform {
class DC;
}
class TPlot11Win;
class TZeroDlg;
class TExtrDlg;
class TInterCCDlg;
class TMeasureDlg;
class TComboDlg;
class TConstructionDlg;
class TManyPtDlg;

class AnalysisTools {
public:
    static constexpr int kCmdZeros = 707;
    static constexpr int kCmdExtremes = 709;
    static constexpr int kCmdIntersections = 710;
    static constexpr int kCmdIntegrate = 721;
    static constexpr int kCmdIntegrateDifference = 722;
    static constexpr int kCmdSectorArea = 716;
    static constexpr int kCmdArcLength = 723;
    static constexpr int kCmdVolume = 746;
    static constexpr int kCmdSurface = 784;
    static constexpr int kCmdReflect = 704;
    static constexpr int kCmdRotate = 705;
    static constexpr int kCmdTranslate = 706;
    static constexpr int kCmdRoulettes = 789;
    static constexpr int kCmdEvolute = 792;
    static constexpr int kCmdCombine = 750;
    static constexpr int kCmdDistance = 875;
    static constexpr int kCmdVolumeBetween = 812;
    static constexpr int kCmdSection = 786;
    static constexpr int kCmdLineIntegral = 832;
    static constexpr int kCmdTrace = 708;
    static constexpr int kCmdNumberList = 507;
    static constexpr int kCmdCentroid = 769;
    static constexpr int kCmdTraceTrajectory = 882;
    static constexpr int kCmdManyPoints = 508;
    static constexpr int kCmdSurfaceOfRevolution = 747;

    // `poll` reads the window's stop key during long work.
    AnalysisTools(TPlot11Win& window, StopPoll poll);
    ~AnalysisTools();
    AnalysisTools(const AnalysisTools&) = delete;
    AnalysisTools& operator=(const AnalysisTools&) = delete;

    // Runs one of the commands above.
    void Command(int id);
    // Where the many-points tool takes the window's point size from.
    void SetPointSize(std::function<int16_t()> pointSize) { pointSize_ = std::move(pointSize); }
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
    // The measure dialog of one of the measure commands, once made.
    TMeasureDlg* Measure(int id) const;
    // The construction dialog of a construction command (704 …), once made.
    TConstructionDlg* Construction(int id) const;
    // The dialog of another tool command (750, 875, 812, 786, 832, 708, 507, 882, 747), once made.
    TComboDlg* MoreTool(int id) const;
    TManyPtDlg* ManyPoints() const { return manyPoints_.get(); }

private:
    // Every dialog slot, made or not.
    std::vector<TComboDlg*> All() const;

    TPlot11Win& window_;
    StopPoll poll_;
    IntegrationMemory memory_;
    std::unique_ptr<TZeroDlg> zeros_;
    std::unique_ptr<TExtrDlg> extremes_;
    std::unique_ptr<TInterCCDlg> intersections_;
    std::unique_ptr<TRiemDlg> riem_;
    std::unique_ptr<TRiemDlg> riemDifference_;
    std::unique_ptr<TMeasureDlg> measures_[4];  // sector, arc length, volume, surface
    std::map<int, std::unique_ptr<TConstructionDlg>> constructions_;
    std::map<int, std::unique_ptr<TComboDlg>> moreTools_;
    std::unique_ptr<TManyPtDlg> manyPoints_;
    std::function<int16_t()> pointSize_;
};

}  // namespace zv
