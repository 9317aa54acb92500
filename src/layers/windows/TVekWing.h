#pragma once
// The axes layer: the window's view of the world plane and its one
// world/pixel map, the view commands (zoom, pan, equal scales, the way back,
// reset), the axes, ticks, labels and grid drawn under everything else, and
// the two cached pictures the window paints from.
#include <memory>
#include <string>

#include "base/ErrorCodes.h"
#include "base/Real.h"
#include "layers/AxesSettings.h"
#include "layers/ViewModel.h"
#include "layers/windows/ImagePair.h"
#include "layers/windows/TVekWin.h"

namespace zv {

class WorldBox;

class TVekWing : public TVekWin {
public:
    static constexpr int kCmdLongMinus = 92;
    static constexpr int kCmdPiSymbol = 73;
    static constexpr int kCmdAxisNames = 102;
    static constexpr int kCmdReset = 103;
    static constexpr int kCmdZoomOut = 106;
    static constexpr int kCmdZoomIn = 107;
    static constexpr int kCmdZoomFactor = 108;
    static constexpr int kCmdAxes = 109;
    static constexpr int kCmdSolidArrows = 110;
    static constexpr int kCmdPreviousView = 111;
    static constexpr int kCmdSquare = 117;
    static constexpr int kCmdOpaque = 220;
    static constexpr int kCmdPanPercent = 321;
    static constexpr int kCmdPanLeft = 322;
    static constexpr int kCmdPanRight = 323;
    static constexpr int kCmdPanDown = 324;
    static constexpr int kCmdPanUp = 325;
    static constexpr int kCmdFillWindow = 765;
    static constexpr int kCmdSmooth = 1200;

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    // Colour roles of the axes and the grid; the font role of the numbers.
    static constexpr int kAxisRole = 3;
    static constexpr int kGridRole = 10;
    static constexpr int kLabelFontRole = 1;
    static constexpr int kNameFontRole = 5;

    TVekWing(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr);
    ~TVekWing() override;

    const ViewModel& ViewState() const { return view_; }
    const WorldMap& Map() const { return view_.Map(); }
    const AxesSettings& Axes() const { return axes_; }
    // Window kinds change the built-in axes settings in their constructors.
    AxesSettings& AxesRef() { return axes_; }
    const ImagePair& Pictures() const { return pictures_; }

    // ---- view operations; window kinds override them and call these ----
    virtual void PreviousView();
    virtual void UpdateView();
    virtual void Zoom(bool out);
    virtual void SetCentreView(Real x, Real y, Real halfWidth);
    virtual void SetCornerView(Real x, Real y, Real halfWidth, Real halfHeight, bool corners);
    virtual void ResetView();
    virtual WorldPoint PixelToWorld(int px, int py) const;
    virtual void ToggleAxes();
    virtual void Pan(Real fractionOfWidth, Real fractionOfHeight);
    // "aplicar" of the view dialog with the numbers read: the corners, or
    // the centre and the full width. Errors 6 and 14 change nothing.
    virtual ViewModel::DialogResult ApplyViewDialog(bool corners, Real a, Real b, Real c, Real d);

    // The view a document stored: earlier views are forgotten, and one that
    // cannot be shown gives the view of a new window.
    void RestoreView(const ViewRect& stored, Real zoomFactor);

    // Antialiased drawing of the window's pictures; a change redraws them.
    // The window starts with the user's stored choice.
    bool Smooth() const { return pictures_.Antialias(); }
    void SetSmooth(bool on);

    // Everything is drawn again at the next paint / only the overlays are.
    void InvalidateBase();
    void InvalidateOverlays();

protected:
    // ---- drawing ----
    // The base picture: background, then axes and grid; the plot layers
    // add their items after calling this.
    virtual void DrawBase(platform::DC& dc);
    // The first step of every base picture: the background colour over the
    // whole picture (and, in the export layer, the background bitmap).
    virtual void PaintBackground(platform::DC& dc);
    // What lies on the background under the axes and grid (shaded regions).
    virtual void DrawUnderAxes(platform::DC& /*dc*/) {}
    // What lies over the base picture (labels, annotations, pictures).
    virtual void DrawOverlays(platform::DC& /*dc*/) {}
    // The screen's layout steps, run just before the screen's pictures are
    // drawn: what the window keeps of what it shows (measured boxes, clipped
    // ends). Drawing itself never writes to the model, so a copy at another
    // resolution draws the same window without changing it.
    virtual void LayoutBase();
    virtual void LayoutOverlays(platform::DC& /*dc*/) {}
    // The whole screen picture, base and overlays, with their layout steps.
    void DrawScreenPicture(platform::DC& dc);
    void DrawAxesAndGrid(platform::DC& dc);
    // The axes settings with the window's current line widths.
    AxesSettings AxesAsDrawn() const;
    void NoticeShownOnScreen();
    // Draws over the valid base picture (one new item on top of the rest);
    // false when the base is to be redrawn anyway.
    bool DrawIntoBase(const ImagePair::Drawer& draw) { return pictures_.DrawIntoBase(draw); }
    // The box around what the items show, for "Llenar ventana".
    virtual void CollectItemBox(WorldBox& /*box*/) const {}
    // The view changed: the layers above refresh what shows it.
    virtual void ViewChanged() {}
    // An axes setting changed: mark the document changed and redraw.
    void AxesChanged();

    void PackSlots(SlotArrays& slots) const override;
    void UnpackSlots(const SlotArrays& slots) override;
    void PenWidthsChanged() override;
    void FontChanged(int role) override;
    void ColourRoleChanged(int role, int notification) override;
    void ColourEntryChanged(int index) override;

    void SetupWindow() override;
    void OnPaint(platform::DC& dc) override;
    void OnMoveOrResize() override;

private:
    // Marks changed, tells the layers above and redraws, when code is 0.
    void AfterViewChange(ErrorCode code);
    void FitWindow();
    void ZoomFactorCommand();
    void PanPercentCommand();
    void AxisNamesCommand();
    void LongMinusCommand();
    void PiSymbolCommand();
    // The one-line input dialog; false when it was cancelled.
    bool AskLine(int captionString, int promptString, std::string& text);
    // Reads an integer typed into a dialog (rounded); the error otherwise.
    ErrorCode ReadInteger(const std::string& text, int32_t& value);
    void SyncClientSize();

    ViewModel view_;
    AxesSettings axes_;
    ImagePair pictures_;
};

}  // namespace zv
