#include "plot/windows/TPlotWin.h"

#include <algorithm>
#include <array>

#include "base/BinaryIO.h"
#include "layers/FontRoles.h"
#include "layers/SlotArrays.h"
#include "layers/windows/LaunchValues.h"
#include "platform/CommandTable.h"
#include "ode/ItemFields.h"
#include "platform/TopLevel.h"
#include "plot/CompileItem.h"
#include "plot/DerivedItems.h"
#include "plot/ItemKind.h"
#include "plot/Inventory.h"
#include "plot/windows/LabelPainter.h"
#include "plot/windows/TextCompanions.h"
#include "text/windows/TDataWin.h"
#include "text/windows/TNoteWin.h"
#include "text/windows/TTableWin.h"

namespace zv {

namespace {

constexpr int kBlackGraphicsSlot = 15;  // B[15]

}  // namespace

TPlotWin::TPlotWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent)
    : TFuncWin(launch, kind, parent),
      hasNotebook_(launch.hasNotebook),
      companions_(std::make_unique<TextCompanions>(*this)) {}

TPlotWin::~TPlotWin() = default;

const platform::CommandTable& TPlotWin::ClassCommands() {
    using W = TPlotWin;
    static const platform::LayerCommands<W> table("TPlotWin", &TFuncWin::ClassCommands(), {
        {kCmdConnectPoints, platform::Call<&W::ToggleConnectPoints>, nullptr,
         [](const W& w, int) { return w.connectPoints_; }},
        {kCmdBlackGraphics, platform::Call<&W::ToggleBlackGraphics>, nullptr,
         [](const W& w, int) { return w.items_.blackGraphics; }},
        {kCmdNotebook, platform::Call<&W::NotebookCommand>, [](const W& w, int) { return w.hasNotebook_; }},
        {kCmdTables, platform::Call<&W::TablesCommand>, [](const W& w, int) { return w.items_.Count() > 0; }},
        {kCmdExamineData, [](W& w, int) { w.OpenDataWindow(); }},
    });
    return table;
}

// ---------------------------------------------------------------- text windows

void TPlotWin::SetupWindow() {
    TFuncWin::SetupWindow();
    if (hasNotebook_) companions_->Notebook();
}

void TPlotWin::ItemListChanged() { companions_->ItemsChanged(); }
void TPlotWin::ItemsRemoved(const IndexMap& map) { companions_->ItemsRemoved(map); }
void TPlotWin::ItemsSwapped(int a, int b) { companions_->ItemsSwapped(a, b); }

TrajectoryRoom TPlotWin::TrajectoryRoomOf(const PlotItem& item) const { return PlaneRoom(item, Map()); }

TrajectoryTolerances TPlotWin::TrajectoryValues() const {
    const TrajectorySettings* s = Trajectories();
    return TolerancesFor(s ? *s : TrajectorySettings{}, Map().PixelSizeX());
}

TTableWin& TPlotWin::OpenTableWindow(int index, int trajectory) { return companions_->OpenTable(index, trajectory); }
TDataWin& TPlotWin::OpenDataWindow() { return companions_->OpenData(); }

void TPlotWin::RefreshDataWindow() {
    if (TDataWin* data = companions_->Data()) data->Refresh();
}

TDataWin* TPlotWin::DataWindow() const { return companions_->Data(); }
const std::vector<TTableWin*>& TPlotWin::TableWindows() const { return companions_->Tables(); }
TNoteWin* TPlotWin::Notebook() const { return companions_->NotebookIfMade(); }
std::string TPlotWin::NotebookText() const { return companions_->NotebookText(); }

// The notebook is shown where the document allows it; showing it counts as
// a change of the document, which remembers it.
void TPlotWin::NotebookCommand() {
    if (!Permitted(perm::kNotebook)) return;
    companions_->Notebook().ShowWindow();
    companions_->Notebook().BringToFront();
    MarkChanged();
}

// The first item with a table, or the first item, whose window then says
// that it has none; "Siguiente ejemplo" goes on from there.
void TPlotWin::TablesCommand() {
    int index = 0;
    for (int i = 0; i < items_.Count(); ++i)
        if (ItemHasTable(items_.Item(i), ShowsSpace())) {
            index = i;
            break;
        }
    OpenTableWindow(index);
}

// How the samples are shown changes every curve: all is drawn again.
void TPlotWin::ToggleConnectPoints() {
    connectPoints_ = !connectPoints_;
    InvalidateBase();
}

// New items take black instead of the next colour of the cycle; the items
// there are keep theirs. The document stores the option.
void TPlotWin::ToggleBlackGraphics() {
    items_.blackGraphics = !items_.blackGraphics;
    MarkChanged();
}

void TPlotWin::PackSlots(SlotArrays& slots) const {
    TFuncWin::PackSlots(slots);
    slots.B[kBlackGraphicsSlot] = items_.blackGraphics ? 1 : 0;
}

void TPlotWin::UnpackSlots(const SlotArrays& slots) {
    TFuncWin::UnpackSlots(slots);
    items_.blackGraphics = slots.B[kBlackGraphicsSlot] != 0;
}

CurveOptions TPlotWin::DrawOptions() const {
    CurveOptions options;
    // Marker sizes scale with the horizontal resolution of the device, which
    // for a window is the screen's, whatever the window's own size.
    options.deviceWidthPx = platform::ScreenSize().width;
    options.pollKeys = keyPolling_;
    options.connectPoints = connectPoints_;
    return options;
}

const DrawerRegistry& TPlotWin::Drawers() const {
    static const DrawerRegistry none{};
    return none;
}

void TPlotWin::DrawBase(platform::DC& dc) {
    TFuncWin::DrawBase(dc);
    const CurveOptions options = DrawOptions();
    const StopPoll poll = KeyPoll();
    const ItemDrawEnv env{Translator(), Map(), options, poll, Projection(), Trajectories()};
    lastStop_ = PaintItems(dc, Drawers(), items_, env, PaintColours());
}

CurveDrawing TPlotWin::DrawItem(int index) {
    const CurveOptions options = DrawOptions();
    const StopPoll poll = KeyPoll();
    const ItemDrawEnv env{Translator(), Map(), options, poll, Projection(), Trajectories()};
    Drawers().Layout(items_.Item(index), env);
    return Drawers().Draw(items_.Item(index), env);
}

void TPlotWin::LayoutBase() {
    TFuncWin::LayoutBase();
    const CurveOptions options = DrawOptions();
    // A search for implicit curves before a full redraw stops on the stop
    // key like the drawing after it (unless keys are not read now).
    const StopPoll poll = KeyPoll();
    const ItemDrawEnv env{Translator(), Map(), options, poll, Projection(), Trajectories()};
    for (int i = 0; i < items_.Count(); ++i) Drawers().Layout(items_.Item(i), env);
}

void TPlotWin::LayoutOverlays(platform::DC& dc) {
    TFuncWin::LayoutOverlays(dc);
    MeasureEquationLabels(dc, Map(), items_.Labels());
}

StopPoll TPlotWin::KeyPoll() {
    // Looking at the window's pending messages costs far more than a sample
    // (it was three quarters of a redraw), so a drawing looks at the first
    // sample and then every 64th. Any other pending key is taken and ignored,
    // so that it cannot stop a later drawing either.
    return [this, calls = 0u]() mutable -> int16_t {
        if ((calls++ & 63u) != 0) return 0;
        return PollKey() == kStopKey ? kStopKey : 0;
    };
}

bool TPlotWin::WouldCoverPoints(int index) const {
    auto onTop = [](const PlotItem& p) { return p.visible && DrawsOnTop(p); };
    if (onTop(items_.Item(index))) return false;
    for (int i = 0; i < items_.Count(); ++i)
        if (i != index && onTop(items_.Item(i))) return true;
    return false;
}

void TPlotWin::DrawNewItem(int index) {
    // Every item has its label, whoever made the item.
    AppendItemLabel(index);
    // Points stay on top: an item drawn over them means drawing everything again.
    if (WouldCoverPoints(index)) {
        InvalidateBase();
        Invalidate();
        ItemListChanged();
        return;
    }
    const bool drawn = DrawIntoBase([this, index](platform::DC& dc) {
        const CurveDrawing drawing = DrawItem(index);
        lastStop_ = drawing.stoppedBy;
        PaintCurveDrawing(dc, drawing, PaintColours(), Projection() ? nullptr : &Map());
    });
    if (!drawn) InvalidateBase();
    Invalidate();
    ItemListChanged();
}

void TPlotWin::DrawOverItems(const CurveDrawing& drawing) {
    const bool drawn = DrawIntoBase([this, &drawing](platform::DC& dc) {
        PaintCurveDrawing(dc, drawing, PaintColours(), Projection() ? nullptr : &Map());
    });
    if (!drawn) InvalidateBase();
    Invalidate();
}

platform::Picture TPlotWin::RecordPicture() {
    const platform::Size s = ClientSize();
    platform::Picture picture(s.width, s.height);
    const bool polling = keyPolling_;
    keyPolling_ = false;
    {
        platform::DC dc(picture);
        DrawScreenPicture(dc);
    }
    keyPolling_ = polling;
    return picture;
}

platform::Image TPlotWin::DrawPicture(int scale) {
    const platform::Size s = ClientSize();
    platform::Image image(std::max(1, s.width) * scale, std::max(1, s.height) * scale);
    const bool polling = keyPolling_;
    keyPolling_ = false;
    {
        platform::DC dc(image);
        dc.SetScale(scale);
        DrawScreenPicture(dc);
    }
    keyPolling_ = polling;
    return image;
}

ItemPaintColours TPlotWin::PaintColours() const {
    ItemPaintColours c;
    c.table = &Colours();
    c.roles = &Roles();
    c.context = DrawContext();
    return c;
}

ErrorCode TPlotWin::ItemChanged(int index) {
    const ErrorCode e = CompileItem(items_.Item(index), Translator());
    RefreshItemLabel(index);
    InvalidateBase();
    ItemListChanged();
    return e;
}

void TPlotWin::ViewChanged() {
    TFuncWin::ViewChanged();
    const ViewRect& view = Map().View();
    RescaleFrameLabels(items_.Labels(), view.halfWidth, view.halfHeight, labelHalfWidth_, labelHalfHeight_);
    LabelsBelongToCurrentView();
}

void TPlotWin::DrawOverlays(platform::DC& dc) {
    TFuncWin::DrawOverlays(dc);
    DrawEquationLabels(dc, Map(), items_.Labels());
}

int32_t TPlotWin::EquationLineHeight() const {
    platform::Image probe(1, 1);
    platform::DC dc(probe);
    dc.SetFont(PlatformFont(kEquationFontRole));
    const int32_t h = dc.GetTextMetrics().height;
    return h > 0 ? h : 1;
}

void TPlotWin::AppendItemLabel(int index) {
    for (const EquationLabel& l : items_.Labels())
        if (l.item == index) {
            RefreshItemLabel(index);
            return;
        }
    BinaryWriter font;
    WriteLogFont(font, Font(kEquationFontRole).record);
    std::array<uint8_t, 60> record{};
    std::copy_n(font.bytes().begin(), std::min(record.size(), font.bytes().size()), record.begin());
    items_.AppendLabel(index, Colours().Entry(items_.Item(index).colour), record, Map(), EquationLineHeight());
    LabelsBelongToCurrentView();
}

void TPlotWin::LabelsBelongToCurrentView() {
    labelHalfWidth_ = Map().View().halfWidth;
    labelHalfHeight_ = Map().View().halfHeight;
}

void TPlotWin::RefreshItemLabel(int index) {
    for (EquationLabel& l : items_.Labels()) {
        if (l.item != index) continue;
        l.text = items_.Item(index).texts[4].substr(0, kLabelTextChars);
        l.rgb = Colours().Entry(items_.Item(index).colour);
    }
    InvalidateOverlays();
}

void TPlotWin::UserFunctionsChanged() {
    TFuncWin::UserFunctionsChanged();
    // An item that no longer compiles keeps no trees and is simply not drawn.
    for (int i = 0; i < items_.Count(); ++i) {
        CompileItem(items_.Item(i), Translator());
        RefreshItemLabel(i);
    }
    RebuildDerivedTrees(items_, Translator());
    InvalidateBase();
    ItemListChanged();
}

}  // namespace zv
