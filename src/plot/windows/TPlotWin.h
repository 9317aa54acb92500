#pragma once
// The item layer: the window's array of plot items, drawn into the base
// picture after the axes, with the stop key read while they are drawn.
#include "layers/windows/TFuncWin.h"
#include "platform/Picture.h"
#include "plot/ItemArray.h"
#include "plot/DrawerRegistry.h"
#include "plot/windows/ItemPainter.h"

namespace zv {

class TPlotWin : public TFuncWin {
public:
    static constexpr int kCmdConnectPoints = 702;  // "Conectar puntos"
    static constexpr int kCmdBlackGraphics = 796;  // "Gráfico negro"

    TPlotWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr);

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    // "Conectar puntos": the samples of a curve are joined; off, each is a dot.
    bool ConnectsPoints() const { return connectPoints_; }

    ItemArray& Items() { return items_; }
    const ItemArray& Items() const { return items_; }

    // The item's texts changed: its trees are rebuilt and everything redrawn.
    ErrorCode ItemChanged(int index);

    // The colours and pen context items are drawn with now.
    ItemPaintColours PaintColours() const;

    // What the client area shows (base and overlays), recorded for vector copies.
    platform::Picture RecordPicture();
    // The same picture drawn at `scale` x the client area's pixels, every
    // size scaled with it, smooth as the window draws.
    platform::Image DrawPicture(int scale);

    // Off while a drawing must run whole and leave the keys to its caller (parameter changes, animations).
    void SetKeyPolling(bool on) { keyPolling_ = on; }
    // 0 when the last drawing of the items ran to the end, else the key that stopped it.
    int16_t LastStopKey() const { return lastStop_; }

    // ---- equation labels ----
    static constexpr int kEquationFontRole = 2;
    // The height of a line of the equation font on the screen, in pixels.
    int32_t EquationLineHeight() const;
    // The item's label, appended after the others in its colour and the
    // equation font; an item that has one keeps it, its text refreshed.
    void AppendItemLabel(int index);
    // The item's description or colour changed: its label shows them again.
    void RefreshItemLabel(int index);
    // The labels were placed for the view as it is now (a document brought
    // both): later view changes move the frame-anchored ones from here.
    void LabelsBelongToCurrentView();

    // Every item is compiled again with the new user functions and redrawn.
    void UserFunctionsChanged() override;

    // Items were added, removed or changed: what lists them shows them again.
    virtual void ItemListChanged() {}
    // A result was added to an item: the data window, when open, shows it.
    virtual void RefreshDataWindow() {}

protected:
    void DrawBase(platform::DC& dc) override;
    void DrawOverlays(platform::DC& dc) override;
    void LayoutBase() override;
    void LayoutOverlays(platform::DC& dc) override;
    void ViewChanged() override;
    void PackSlots(SlotArrays& slots) const override;
    void UnpackSlots(const SlotArrays& slots) override;

    // A new or restyled item goes over the base picture without redrawing the
    // others, unless it would cover points: then everything is drawn again.
    void DrawNewItem(int index);
    bool WouldCoverPoints(int index) const;

    // The drawers of the item kinds this window shows; a window kind hands
    // its own. The base shows no items.
    virtual const DrawerRegistry& Drawers() const;
    // Takes the window's points to the plane its map shows; the plane itself needs none.
    virtual const ItemProjection* Projection() const { return nullptr; }
    // The trajectory tolerances the drawers use; nullptr: the built-in ones.
    virtual const TrajectorySettings* Trajectories() const { return nullptr; }
    // Draws one item as this window shows it now.
    CurveDrawing DrawItem(int index);

    // What the drawers need of this window now.
    CurveOptions DrawOptions() const;
    StopPoll KeyPoll();

private:
    void ToggleConnectPoints();
    void ToggleBlackGraphics();

    ItemArray items_;
    bool connectPoints_ = true;
    // The stop key is read while the items are drawn on the screen, not
    // while a copy is recorded: a copy is always whole.
    bool keyPolling_ = true;
    int16_t lastStop_ = 0;
    // The half sizes the frame-anchored labels were last placed for.
    Real labelHalfWidth_ = 0;
    Real labelHalfHeight_ = 0;
};

}  // namespace zv
