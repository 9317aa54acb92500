#pragma once
// Second layer of the 2D branch: the shaded regions above, below or between
// explicit curves (the window's explicit inequalities), drawn under the axes
// and items, made in the modeless dialog "SHADE", with the fill settings of
// the "Colores" menu. The regions and settings ride in the document.
#include <memory>
#include <vector>

#include "plot/DocumentRecords.h"
#include "plot2d/windows/TPlotAWin.h"

namespace zv {

class TShadeDlg;

class TPlotBWin : public TPlotAWin {
public:
    static constexpr int kCmdShade = 713;         // "Sombre&ado ..."
    static constexpr int kCmdFillRegions = 811;   // "Llena las desigualdades e&xplícitas"
    static constexpr int kCmdFillOpaque = 891;    // 891..893: the fill modes
    static constexpr int kCmdFillXor = 893;
    static constexpr int kShadeColourRole = 6;    // "sombra 1"

    TPlotBWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr);
    ~TPlotBWin() override;

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    // The regions, newest first.
    const std::vector<ShadedRegion>& Regions() const { return KeptDocument().regions; }
    // A new region goes first; the picture and the document follow.
    void AddRegion(const ShadedRegion& region);
    void DeleteRegion(int index);
    void DeleteAllRegions();
    bool FillsRegions() const;
    int16_t FillMode() const;
    bool ShadesIntersection() const;
    void SetShadeIntersection(bool on);
    // Linked bounds redraw the window when their parameters change.
    DependencyExtras ExtraDependencies() const override {
        DependencyExtras extras;
        extras.regions = Regions();
        return extras;
    }
    // The dialog of command 713 while it exists.
    TShadeDlg* ShadeDialog() const { return shadeDialog_.get(); }

protected:
    void DrawUnderAxes(platform::DC& dc) override;
    void AfterDocumentLoaded() override;
    void ItemListChanged() override;
    void OnDestroy() override;
    void PackSlots(SlotArrays& slots) const override;
    void UnpackSlots(const SlotArrays& slots) override;

private:
    void ShowShadeDialog();
    void ToggleFill();
    void SetFillMode(int16_t mode);
    void RegionsChanged();

    std::unique_ptr<TShadeDlg> shadeDialog_;
};

}  // namespace zv
