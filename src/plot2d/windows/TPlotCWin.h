#pragma once
// The 2D equation layer: the "Ecua" commands that create items through
// their equation dialogs (and the One/Two tool menus, later).
#include <span>
#include <string_view>

#include "plot2d/windows/TPlotBWin.h"

namespace zv {

class TPlotCWin : public TPlotBWin {
public:
    static constexpr int kCmdExplicit = 901;
    static constexpr int kCmdPolar = 902;
    static constexpr int kCmdParametric = 903;
    static constexpr int kCmdSegment = 905;
    static constexpr int kCmdLine = 908;
    static constexpr int kCmdPolarSegment = 916;

    TPlotCWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr)
        : TPlotBWin(launch, kind, parent) {}

    // Appends an item of the kind with the defaults a new item gets and the
    // given texts where they are not empty (explicit: slot 1; polar: slot 2;
    // parametric: slots 0 and 1), compiles it and redraws. On a parse error
    // the item is not kept and the error is returned.
    ErrorCode AddFormulaItem(int16_t kind, std::span<const std::string_view> texts, int& index);

    // A new item of the kind through its equation dialog: kept and drawn on
    // OK, gone on cancel. A segment in polar form takes (r,t) pairs.
    void NewItemDialog(int16_t kind, bool polarForm = false);

protected:
    bool HandlesCommand(int id) const override;
    void OnCommand(int id) override;
};

}  // namespace zv
