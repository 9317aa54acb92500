#pragma once
// The 2D graph window: a plane with axes and grid that the user zooms,
// pans and sets up, under the menu "PLOT2MENU", and the items drawn on it.
#include <span>
#include <string_view>

#include "layers/windows/ItemPainter.h"
#include "layers/windows/TFuncWin.h"
#include "platform/Picture.h"
#include "plot2d/ItemArray.h"

namespace zv {

class TPlot2Win final : public TFuncWin {
public:
    static constexpr int kCmdExplicit = 901;
    static constexpr int kCmdPolar = 902;
    static constexpr int kCmdParametric = 903;
    static constexpr int kCmdSegment = 905;
    static constexpr int kCmdLine = 908;
    static constexpr int kCmdPolarSegment = 916;
    static constexpr int16_t kStopKey = 83;  // 'S'

    explicit TPlot2Win(const LaunchValues& launch, platform::Window* parent = nullptr);

    ItemArray& Items() { return items_; }
    const ItemArray& Items() const { return items_; }

    // Appends an item of the kind with the defaults a new item gets and the
    // given texts where they are not empty (explicit: slot 1; polar: slot 2;
    // parametric: slots 0 and 1), compiles it and redraws. On a parse error
    // the item is not kept and the error is returned.
    ErrorCode AddFormulaItem(int16_t kind, std::span<const std::string_view> texts, int& index);
    // The item's texts changed: its trees are rebuilt and everything redrawn.
    ErrorCode ItemChanged(int index);

    // The colours and pen context items are drawn with now.
    ItemPaintColours PaintColours() const;

    // What the client area shows (base and overlays), recorded for vector copies.
    platform::Picture RecordPicture();

    // 0 when the last drawing of the items ran to the end, else the key that stopped it.
    int16_t LastStopKey() const { return lastStop_; }

    // A new item of the kind through its equation dialog: kept and drawn on
    // OK, gone on cancel. A segment in polar form takes (r,t) pairs.
    void NewItemDialog(int16_t kind, bool polarForm = false);

protected:
    void SetupWindow() override;
    void DrawBase(platform::DC& dc) override;
    void ViewChanged() override;
    bool HandlesCommand(int id) const override;
    void OnCommand(int id) override;

private:
    // A new or restyled item goes over the base picture without redrawing the others.
    void DrawNewItem(int index);

    StopPoll KeyPoll();

    ItemArray items_;
    // The stop key is read while the items are drawn on the screen, not
    // while a copy is recorded: a copy is always whole.
    bool keyPolling_ = true;
    int16_t lastStop_ = 0;
};

}  // namespace zv
