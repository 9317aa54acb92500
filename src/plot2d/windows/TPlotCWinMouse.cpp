// The mouse table of the 2D window family: the reduced table's actions plus
// the collection of clicked points, the polynomial editor, the trajectory
// mode, and dragging the equation labels along with texts and pictures.
#include <string>
#include <vector>

#include "ode/windows/IvpTools.h"
#include "plot/windows/MouseTable.h"
#include "plot2d/windows/TLBDatDlg.h"
#include "plot2d/windows/TPlotCWin.h"
#include "resources/Resources.h"

namespace zv {
namespace {

// Each point CollectAt stores carries this key and the string resource kCursorLabel as its label.
constexpr int16_t kCursorResultKey = 40;
constexpr int kCursorLabel = 192;  // "cursor"

}  // namespace

// Each row gives a mouse mode its two actions: the first column takes the left button (drag,
// press) and the second the right, as the polynomial pair shows. RunMouseRow picks the row for the
// current MouseMode() and the action for the button.
bool TPlotCWin::DispatchMouse(platform::MouseButton button, platform::Point at) {
    using W = TPlotCWin;
    static constexpr MouseRow<W> kRows[] = {
        {mouse::kBox, &W::BoxZoomAt, &W::RecentreByFactorAt},
        {mouse::kTrajectory, &W::WatchTrajectoryAt, &W::DrawTrajectoryAt},
        {mouse::kText, &W::DragAt, &W::TextAt},
        {mouse::kPaste, &W::DragAt, &W::PictureAt},
        {mouse::kCoordinates, &W::CollectAt, &W::RecentreAt},
        {mouse::kPolynomial, &W::PolynomialPressAt, &W::PolynomialRightAt},
        {mouse::kEvaluatedText, &W::DragAt, &W::EvaluatedTextAt},
    };
    return RunMouseRow<W>(kRows, *this, MouseMode(), button, at);
}

// The base class handles the switch first. FinishPolynomialEditing then sees the new mode, not
// kPolynomial, so it does not force the read-out, and the mode just chosen stays.
void TPlotCWin::MouseModeChanged(int16_t old) {
    TPlotBWin::MouseModeChanged(old);
    // Another mode chosen while a polynomial is edited ends the editing.
    if (old == mouse::kPolynomial && polynomial_ >= 0) FinishPolynomialEditing();
}

// ivp_ stays null until InitialValueTools() first builds it.
void TPlotCWin::TrajectoryClickAt(platform::Point at, bool watch) {
    // Without a shown initial-value dialog the click does nothing.
    if (!ivp_ || !ivp_->ClickTarget()) return;
    const WorldPoint w = PixelToWorld(at.x, at.y);
    ivp_->Click({w.x, w.y, 0}, watch);
}

// Adds the clicked point as an (x, y) result, count 2, to the chosen data item.
void TPlotCWin::CollectAt(platform::Point at) {
    WorldPoint p;
    if (!ShowReadout(at, p)) return;
    // Items may have been deleted since SetDataItem checked the index, so it is checked again.
    if (dataItem_ < 0 || dataItem_ >= Items().Count()) return;
    ItemResult r;
    r.key = kCursorResultKey;
    r.values = {p.x, p.y, 0, 0};
    r.count = 2;
    r.label = res::String(kCursorLabel);
    // If the item refuses the result, the document is not marked changed.
    if (!AddItemResult(Items().Item(dataItem_), r)) return;
    MarkChanged();
    RefreshDataWindow();
}

// An out-of-range index becomes -1, and -1 leaves the current mouse mode alone. A valid item also
// switches to the read-out mode.
void TPlotCWin::SetDataItem(int index) {
    dataItem_ = index >= 0 && index < Items().Count() ? index : -1;
    if (dataItem_ >= 0) SetMouseMode(mouse::kCoordinates);
    RefreshMenu();
}

void TPlotCWin::MouseDataCommand() {
    // Descriptions are listed in item order, so the row the dialog returns is the item index.
    std::vector<std::string> descriptions;
    for (int i = 0; i < Items().Count(); ++i) descriptions.push_back(Items().Item(i).texts[4]);
    int chosen = dataItem_;
    TLBDatDlg dialog(this, std::move(descriptions), chosen);
    // Only a result of 1 applies the choice; any other result keeps the current data item.
    if (dialog.Execute() != 1) return;
    SetDataItem(chosen);
}

// Texts and pictures handled by the base class get the first chance. Only then is an equation
// label under the pixel dragged.
bool TPlotCWin::DragObjectAt(platform::Point pixel) {
    if (TPlotBWin::DragObjectAt(pixel)) return true;
    std::vector<EquationLabel>& labels = Items().Labels();
    const int index = LabelAt(labels, Map(), pixel.x, pixel.y);
    if (index < 0) return false;
    const LabelPixelBox box = *LabelBoxOnPicture(labels[static_cast<std::size_t>(index)], Map());
    platform::Point corner{box.left, box.top};
    // Keeps the grab point at the same place inside the outline. For a click at (130, 75) on a box
    // whose top-left is (100, 60), the offset is (30, 15).
    const platform::Point offset{pixel.x - box.left, pixel.y - box.top};
    const platform::Size size{box.right - box.left, box.bottom - box.top};
    // When OutlineDrag returns false, the label is left where it was.
    if (!OutlineDrag(pixel, offset, size, 0, corner)) return false;
    MoveLabelCorner(labels[static_cast<std::size_t>(index)], Map(), corner.x, corner.y);
    MarkChanged();
    InvalidateOverlays();
    UpdateWindow();
    return true;
}

}  // namespace zv
