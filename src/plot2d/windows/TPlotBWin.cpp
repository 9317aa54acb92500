/*
 * Keeps the shaded regions and fill settings in the window's kept document and draws them under
 * the axes. Every change to the regions goes through RegionsChanged, which marks the document and
 * invalidates both the base picture and the window. The fill settings also refresh the menu. The
 * modeless shade dialog is made on first use, refilled when the items change, and destroyed with
 * the window.
 */
#include "plot2d/windows/TPlotBWin.h"

#include "layers/SlotArrays.h"
#include "platform/CommandTable.h"
#include "plot/ItemKind.h"
#include "plot2d/Shading.h"
#include "plot2d/windows/TShadeDlg.h"

namespace zv {
namespace {

constexpr int kFillSlot = 20;  // C[20]

// Any mode other than the two xor modes draws by copying, an unknown value included.
platform::RasterOp FillRop(int16_t mode) {
    if (mode == kFillXor) return platform::RasterOp::Xor;
    if (mode == kFillNotXor) return platform::RasterOp::NotXor;
    return platform::RasterOp::Copy;
}

}  // namespace

TPlotBWin::TPlotBWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent)
    : TPlotAWin(launch, kind, parent) {}

TPlotBWin::~TPlotBWin() = default;

const platform::CommandTable& TPlotBWin::ClassCommands() {
    using W = TPlotBWin;
    static const platform::LayerCommands<W> table("TPlotBWin", &TPlotAWin::ClassCommands(), {
        {kCmdShade, platform::Call<&W::ShowShadeDialog>},
        {kCmdFillRegions, platform::Call<&W::ToggleFill>, nullptr, [](const W& w, int) { return w.FillsRegions(); }},
        {{kCmdFillOpaque, kCmdFillXor}, [](W& w, int id) { w.SetFillMode(static_cast<int16_t>(id)); }, nullptr,
         [](const W& w, int id) { return w.FillMode() == id; }},
    });
    return table;
}

bool TPlotBWin::FillsRegions() const { return KeptDocument().a[AWord::FillInequalities] != 0; }
int16_t TPlotBWin::FillMode() const { return KeptDocument().a[AWord::FillMode]; }
bool TPlotBWin::ShadesIntersection() const { return KeptDocument().b[BFlag::ShadingIntersection] != 0; }

void TPlotBWin::ShowShadeDialog() {
    if (!shadeDialog_) {
        shadeDialog_ = std::make_unique<TShadeDlg>(*this);
        // A failed Create drops the dialog, so the next command tries to make it again.
        if (!shadeDialog_->Create()) {
            shadeDialog_.reset();
            return;
        }
    }
    shadeDialog_->Present();
}

void TPlotBWin::RegionsChanged() {
    MarkChanged();
    InvalidateBase();
    Invalidate();
}

void TPlotBWin::AddRegion(const ShadedRegion& region) {
    std::vector<ShadedRegion>& regions = KeptDocumentRef().regions;
    // Inserting at the front keeps the newest region first, and every older region's index moves
    // up by one.
    regions.insert(regions.begin(), region);
    RegionsChanged();
}

void TPlotBWin::DeleteRegion(int index) {
    std::vector<ShadedRegion>& regions = KeptDocumentRef().regions;
    // An out-of-range index changes nothing and leaves the document unmarked.
    if (index < 0 || index >= static_cast<int>(regions.size())) return;
    regions.erase(regions.begin() + index);
    RegionsChanged();
}

void TPlotBWin::DeleteAllRegions() {
    if (Regions().empty()) return;
    KeptDocumentRef().regions.clear();
    RegionsChanged();
}

void TPlotBWin::SetShadeIntersection(bool on) {
    KeptDocumentRef().b[BFlag::ShadingIntersection] = on ? 1 : 0;
    RegionsChanged();
}

void TPlotBWin::ToggleFill() {
    KeptDocumentRef().a[AWord::FillInequalities] = FillsRegions() ? 0 : 1;
    MarkChanged();
    RefreshMenu();
    // Without regions the fill flag has nothing to redraw, so only the document and the menu
    // change.
    if (!Regions().empty()) RegionsChanged();
}

void TPlotBWin::SetFillMode(int16_t mode) {
    if (mode == FillMode()) return;
    KeptDocumentRef().a[AWord::FillMode] = mode;
    MarkChanged();
    RefreshMenu();
    // The mode shows only on filled regions, so the picture is redrawn only when there are regions
    // and filling is on.
    if (!Regions().empty() && FillsRegions()) RegionsChanged();
}

void TPlotBWin::DrawUnderAxes(platform::DC& dc) {
    TPlotAWin::DrawUnderAxes(dc);
    if (Regions().empty()) return;
    // Linked bounds follow their parameters before every drawing.
    UpdateLinkedBounds(KeptDocumentRef().regions, Translator());
    ShadeOptions options;
    options.fill = FillsRegions();
    options.intersection = ShadesIntersection();
    options.stopKey = KeyPoll();
    // PlanShading turns regions, items and the current view into pixel dots and polygons, polling
    // the stop key while it works.
    const std::vector<ShadeShape> shapes = PlanShading(Regions(), Items(), Translator(), Map(), options);
    // Antialiasing is switched off for the shading; the earlier setting and the copy raster
    // operation are restored at the end.
    const bool antialias = dc.Antialias();
    dc.SetAntialias(false);
    if (options.fill) dc.SetRop(FillRop(FillMode()));
    for (const ShadeShape& shape : shapes) {
        const platform::ColorRef colour = static_cast<platform::ColorRef>(LineColourOf(shape.colour));
        // Every shape draws its dots; only shapes with polygons also get a solid pen and brush in
        // the shape's colour.
        for (const ShadePoint& p : shape.dots) dc.SetPixel(p.x, p.y, colour);
        if (shape.polygons.empty()) continue;
        dc.SetPen(platform::PenStyle::Solid, 1, colour);
        dc.SetBrush(platform::BrushStyle::Solid, colour);
        for (const std::vector<ShadePoint>& poly : shape.polygons) {
            std::vector<platform::Point> points;
            points.reserve(poly.size());
            for (const ShadePoint& p : poly) points.push_back({p.x, p.y});
            dc.Polygon(points);
        }
    }
    dc.SetRop(platform::RasterOp::Copy);
    dc.SetAntialias(antialias);
}

void TPlotBWin::AfterDocumentLoaded() {
    TPlotAWin::AfterDocumentLoaded();
    // A region on something that is not an explicit curve has nothing to shade.
    const ItemArray& items = Items();
    auto explicitItem = [&](int16_t i) {
        return i >= 0 && i < items.Count() && items.Item(i).kind == zv::KindCode(ItemKind::Explicit);
    };
    std::erase_if(KeptDocumentRef().regions, [&](const ShadedRegion& r) {
        // A region survives only when its first item is explicit and its relation is -1, -2 or
        // another explicit item; for example, a region whose first item is now a polar curve is
        // dropped.
        return !explicitItem(r.first) || !(r.relation == -1 || r.relation == -2 || explicitItem(r.relation));
    });
    if (shadeDialog_) shadeDialog_->Refill();
}

void TPlotBWin::ItemListChanged() {
    TPlotAWin::ItemListChanged();
    if (shadeDialog_) shadeDialog_->Refill();
}

void TPlotBWin::OnDestroy() {
    if (shadeDialog_) shadeDialog_->Destroy();
    TPlotAWin::OnDestroy();
}

void TPlotBWin::PackSlots(SlotArrays& slots) const {
    TPlotAWin::PackSlots(slots);
    // The fill flag also travels in slot C[20] of the defaults as 0 or 1; unpacking turns any
    // nonzero value into 1.
    slots.C[kFillSlot] = FillsRegions() ? 1 : 0;
}

void TPlotBWin::UnpackSlots(const SlotArrays& slots) {
    TPlotAWin::UnpackSlots(slots);
    KeptDocumentRef().a[AWord::FillInequalities] = slots.C[kFillSlot] != 0 ? 1 : 0;
}

}  // namespace zv
