/*
 * Owns the analysis dialogs of one graph window and routes menu commands to them. Each dialog is
 * made lazily on its first command and then kept; later commands call ItemsChanged and show it
 * again, and only the zero, extreme and intersection dialogs also run a search at once. Enabling
 * counts visible items with a negative source whose kind suits the tool. DrawOverlays paints the
 * marks, traces and Riemann covers of shown dialogs, and Close, also run by the destructor,
 * destroys every created dialog.
 */
#include "analysis/windows/AnalysisTools.h"

#include <algorithm>
#include <span>

#include "analysis/windows/SearchDialogs.h"
#include "analysis/windows/TConstructionDlg.h"
#include "analysis/windows/TMeasureDlg.h"
#include "analysis/windows/TCentroidDlg.h"
#include "analysis/windows/TManyPtDlg.h"
#include "analysis/windows/TSurfDlg.h"
#include "analysis/windows/TTraceDlg.h"
#include "analysis/windows/TTraceTrajDlg.h"
#include "analysis/windows/TwoItemDialogs.h"
#include "platform/DC.h"
#include "plot/windows/TPlot11Win.h"

namespace zv {
namespace {

// Makes the dialog on first use; afterwards shows it again and runs its search.
template <class Dlg, class Make>
void Open(std::unique_ptr<Dlg>& dlg, Make make, bool search) {
    // A new dialog is only created and shown; ItemsChanged and the search run only when an
    // existing one is brought back.
    if (!dlg) {
        dlg = make();
        dlg->Create();
        dlg->Show();
        return;
    }
    dlg->ItemsChanged();
    dlg->ShowDialog();
    if (search) dlg->Next();
}

// Ties each measure command to the kind of its TMeasureDlg; its index is the slot in measures_.
struct MeasureCommand {
    int id;
    MeasureKind kind;
};
constexpr MeasureCommand kMeasureCommands[] = {
    {AnalysisTools::kCmdSectorArea, MeasureKind::Sector},
    {AnalysisTools::kCmdArcLength, MeasureKind::ArcLength},
    {AnalysisTools::kCmdVolume, MeasureKind::Volume},
    {AnalysisTools::kCmdSurface, MeasureKind::Surface},
};

// Searches the four commands in order; -1 for any other id, which callers treat as not a measure.
int MeasureSlot(int id) {
    for (int k = 0; k < 4; ++k)
        if (kMeasureCommands[k].id == id) return k;
    return -1;
}

// The other tools: the kinds their lists need (one list when `second` is
// empty), and how the dialog is made.
struct MoreTool {
    int id;
    // The kinds a tool needs; `first` equal to `second` means two items of those kinds, differing
    // lists one of each.
    std::vector<int16_t> first, second;
    // Builds the tool's dialog; only some dialogs take the integration memory or the stop poll.
    std::unique_ptr<TComboDlg> (*make)(TPlot11Win&, IntegrationMemory&, const StopPoll&);
};

const std::vector<MoreTool>& MoreTools() {
    // Built once on first call; FindMoreTool returns pointers into it, which stay valid since the
    // vector is never changed.
    static const std::vector<MoreTool> tools{
        {AnalysisTools::kCmdCombine, {201, 202, 203, 204, 210, 211, 212}, {201, 202, 203, 204, 210, 211, 212},
         [](TPlot11Win& w, IntegrationMemory&, const StopPoll&) -> std::unique_ptr<TComboDlg> {
             return std::make_unique<TCombineDlg>(w);
         }},
        {AnalysisTools::kCmdDistance, {209}, {209},
         [](TPlot11Win& w, IntegrationMemory&, const StopPoll&) -> std::unique_ptr<TComboDlg> {
             return std::make_unique<TDistDlg>(w);
         }},
        {AnalysisTools::kCmdVolumeBetween, {201}, {201},
         [](TPlot11Win& w, IntegrationMemory& m, const StopPoll& p) -> std::unique_ptr<TComboDlg> {
             return std::make_unique<T2VolDlg>(w, m, p);
         }},
        {AnalysisTools::kCmdSection, {201}, {201},
         [](TPlot11Win& w, IntegrationMemory& m, const StopPoll& p) -> std::unique_ptr<TComboDlg> {
             return std::make_unique<TSectionDlg>(w, m, p);
         }},
        {AnalysisTools::kCmdLineIntegral, {210}, {203},
         [](TPlot11Win& w, IntegrationMemory&, const StopPoll& p) -> std::unique_ptr<TComboDlg> {
             return std::make_unique<TLineDlg>(w, p);
         }},
        {AnalysisTools::kCmdTrace, {201, 202, 203}, {},
         [](TPlot11Win& w, IntegrationMemory&, const StopPoll&) -> std::unique_ptr<TComboDlg> {
             return std::make_unique<TTraceDlg>(w);
         }},
        {AnalysisTools::kCmdCentroid, {204}, {},
         [](TPlot11Win& w, IntegrationMemory&, const StopPoll& p) -> std::unique_ptr<TComboDlg> {
             return std::make_unique<TCentroidDlg>(w, p);
         }},
        {AnalysisTools::kCmdNumberList, {201, 202, 203}, {},
         [](TPlot11Win& w, IntegrationMemory&, const StopPoll&) -> std::unique_ptr<TComboDlg> {
             return std::make_unique<TPtListDlg>(w);
         }},
        {AnalysisTools::kCmdTraceTrajectory, {210}, {},
         [](TPlot11Win& w, IntegrationMemory&, const StopPoll& p) -> std::unique_ptr<TComboDlg> {
             return std::make_unique<TTraceTrajDlg>(w, p);
         }},
        {AnalysisTools::kCmdSurfaceOfRevolution, {201, 202, 203, 205}, {},
         [](TPlot11Win& w, IntegrationMemory&, const StopPoll&) -> std::unique_ptr<TComboDlg> {
             return std::make_unique<TSurfDlg>(w);
         }},
    };
    return tools;
}

// Linear search by command id; nullptr when the id is not one of these tools.
const MoreTool* FindMoreTool(int id) {
    for (const MoreTool& t : MoreTools())
        if (t.id == id) return &t;
    return nullptr;
}

// Counts visible items with a negative source whose kind is listed; e.g. kinds {201} with atLeast
// 2 needs two such items.
bool AnyOf(const ItemArray& items, std::span<const int16_t> kinds, int atLeast = 1) {
    int n = 0;
    for (int i = 0; i < items.Count(); ++i) {
        const PlotItem& p = items.Item(i);
        if (p.visible && p.source < 0 && std::find(kinds.begin(), kinds.end(), p.kind) != kinds.end()) ++n;
    }
    return n >= atLeast;
}

// Lets callers pass a brace list of kinds.
bool AnyOf(const ItemArray& items, std::initializer_list<int16_t> kinds, int atLeast = 1) {
    return AnyOf(items, std::span<const int16_t>(kinds.begin(), kinds.size()), atLeast);
}

// Draws nothing without a mark or when the mark lies outside the map.
void DrawMark(platform::DC& dc, const WorldMap& map, const std::optional<WorldPoint>& mark) {
    if (!mark || !map.Contains(*mark)) return;
    const PixelPoint p = map.ToPixel(*mark);
    constexpr int r = 5;
    dc.SetPen(platform::PenStyle::Solid, 1, 0);
    dc.SetBrush(platform::BrushStyle::Hollow);
    // The box runs from p − 5 to p + 6, so the circle is 11 pixels across around p.
    dc.Ellipse(p.x - r, p.y - r, p.x + r + 1, p.y + r + 1);
}

}  // namespace

// Stores a reference to the window, which must outlive this object.
AnalysisTools::AnalysisTools(TPlot11Win& window, StopPoll poll) : window_(window), poll_(std::move(poll)) {}

// Destroys any dialog still created.
AnalysisTools::~AnalysisTools() { Close(); }

// Includes empty slots as nullptr, so each caller checks before use; the many-points dialog is not
// listed and is handled apart.
std::vector<TComboDlg*> AnalysisTools::All() const {
    std::vector<TComboDlg*> all{zeros_.get(), extremes_.get(), intersections_.get(), riem_.get(), riemDifference_.get()};
    for (const auto& m : measures_) all.push_back(m.get());
    for (const auto& [id, c] : constructions_) all.push_back(c.get());
    for (const auto& [id, c] : moreTools_) all.push_back(c.get());
    return all;
}

TComboDlg* AnalysisTools::MoreTool(int id) const {
    const auto it = moreTools_.find(id);
    return it == moreTools_.end() ? nullptr : it->second.get();
}

TConstructionDlg* AnalysisTools::Construction(int id) const {
    const auto it = constructions_.find(id);
    return it == constructions_.end() ? nullptr : it->second.get();
}

TMeasureDlg* AnalysisTools::Measure(int id) const {
    const int k = MeasureSlot(id);
    // nullptr for an id that is not a measure or whose dialog is not made yet.
    return k < 0 ? nullptr : measures_[k].get();
}

void AnalysisTools::Close() {
    // Only created dialogs are destroyed; the objects themselves stay owned here.
    for (TComboDlg* d : All())
        if (d && d->IsCreated()) d->Destroy();
    if (manyPoints_ && manyPoints_->IsCreated()) manyPoints_->Destroy();
}

void AnalysisTools::Command(int id) {
    TPlot11Win& w = window_;
    switch (id) {
        // The three search dialogs go through Open with search on, so a repeated command finds the
        // next result.
        case kCmdZeros: Open(zeros_, [&] { return std::make_unique<TZeroDlg>(w); }, true); break;
        case kCmdExtremes: Open(extremes_, [&] { return std::make_unique<TExtrDlg>(w); }, true); break;
        case kCmdIntersections: Open(intersections_, [&] { return std::make_unique<TInterCCDlg>(w); }, true); break;
        case kCmdManyPoints:
            // This dialog is not told of item changes; it is only shown again.
            if (!manyPoints_) {
                manyPoints_ = std::make_unique<TManyPtDlg>(w, pointSize_);
                manyPoints_->Create();
                manyPoints_->Show();
            } else {
                manyPoints_->ShowDialog();
            }
            break;
        case kCmdIntegrate:
        case kCmdIntegrateDifference: {
            // Two separate dialogs, plain integration and the difference of two items, chosen by
            // the flag passed at creation.
            auto& dlg = id == kCmdIntegrate ? riem_ : riemDifference_;
            const bool difference = id == kCmdIntegrateDifference;
            if (!dlg) {
                dlg = std::make_unique<TRiemDlg>(w, difference, memory_, poll_);
                dlg->Create();
                dlg->Show();
            } else {
                dlg->ItemsChanged();
                dlg->ShowDialog();
            }
            break;
        }
        default:
            // Tried in order: other tools, then construction tools, then measures; an id matching
            // none is ignored.
            if (const auto* more = FindMoreTool(id)) {
                // operator[] adds an empty slot that is filled just below.
                auto& dlg = moreTools_[id];
                if (!dlg) {
                    dlg = more->make(w, memory_, poll_);
                    dlg->Create();
                    dlg->Show();
                } else {
                    dlg->ItemsChanged();
                    dlg->ShowDialog();
                }
            } else if (const ConstructionTool* tool = FindConstructionTool(id)) {
                auto& dlg = constructions_[id];
                if (!dlg) {
                    dlg = std::make_unique<TConstructionDlg>(w, *tool);
                    dlg->Create();
                    dlg->Show();
                } else {
                    dlg->ItemsChanged();
                    dlg->ShowDialog();
                }
            } else if (const int k = MeasureSlot(id); k >= 0) {
                auto& dlg = measures_[k];
                if (!dlg) {
                    dlg = std::make_unique<TMeasureDlg>(w, kMeasureCommands[k].kind, memory_, poll_);
                    dlg->Create();
                    dlg->Show();
                } else {
                    dlg->ItemsChanged();
                    dlg->ShowDialog();
                }
            }
            break;
    }
}

// Static: depends only on the items, so it works before any dialog is made.
bool AnalysisTools::Enabled(const ItemArray& items, int id) {
    switch (id) {
        case kCmdZeros: return AnyOf(items, {201, 205, 208});
        case kCmdExtremes: return AnyOf(items, {201, 202, 203});
        case kCmdIntersections: return AnyOf(items, {201, 202, 203, 204, 205, 208}, 2);
        case kCmdIntegrate: return AnyOf(items, {201});
        case kCmdIntegrateDifference: return AnyOf(items, {201}, 2);
        // Always on, whatever the items.
        case kCmdManyPoints: return true;
        default:
            if (const auto* more = FindMoreTool(id)) {
                if (more->second.empty()) return AnyOf(items, more->first);
                // Same lists need two matching items (e.g. combine); different lists, as for the
                // line integral's {210} and {203}, need one of each.
                return more->first == more->second ? AnyOf(items, more->first, 2)
                                                   : AnyOf(items, more->first) && AnyOf(items, more->second);
            }
            if (const ConstructionTool* tool = FindConstructionTool(id)) return AnyOf(items, tool->kinds);
            // Measures need one item of kind 201, 202 or 203; any other id is disabled.
            return MeasureSlot(id) >= 0 && AnyOf(items, {201, 202, 203});
    }
}

void AnalysisTools::ItemsChanged() {
    // Hidden but created dialogs are told too, so their lists stay current.
    for (TComboDlg* d : All())
        if (d && d->IsCreated()) d->ItemsChanged();
}

void AnalysisTools::DrawOverlays(platform::DC& dc, const WorldMap& map) {
    // Only created, visible search dialogs draw their current mark.
    for (TComboDlg* d : std::initializer_list<TComboDlg*>{zeros_.get(), extremes_.get(), intersections_.get()})
        if (d && d->IsCreated() && !d->IsHidden()) DrawMark(dc, map, d->Mark());
    // dynamic_cast yields nullptr when the slot is empty, so unmade tools are skipped.
    if (auto* trace = dynamic_cast<TTraceDlg*>(MoreTool(kCmdTrace)); trace && trace->IsCreated() && !trace->IsHidden())
        trace->DrawOverlay(dc, map);
    // The trajectory tool draws its overlay and also its own mark.
    if (auto* t = dynamic_cast<TTraceTrajDlg*>(MoreTool(kCmdTraceTrajectory)); t && t->IsCreated() && !t->IsHidden()) {
        t->DrawOverlay(dc, map);
        DrawMark(dc, map, t->Mark());
    }
    if (auto* c = dynamic_cast<TCentroidDlg*>(MoreTool(kCmdCentroid)); c && c->IsCreated() && !c->IsHidden())
        c->DrawOverlay(dc, map);
    // Each cover shape of a shown integration dialog is mapped to pixels and drawn as one polyline
    // with a solid one-pixel pen.
    for (TRiemDlg* d : {riem_.get(), riemDifference_.get()}) {
        if (!d || !d->IsCreated() || d->IsHidden()) continue;
        dc.SetPen(platform::PenStyle::Solid, 1, 0);
        for (const TRiemDlg::CoverShape& s : d->Cover()) {
            std::vector<platform::Point> pts;
            pts.reserve(s.points.size());
            for (const WorldPoint& p : s.points) {
                const PixelPoint px = map.ToPixel(p);
                pts.push_back({px.x, px.y});
            }
            dc.Polyline(pts);
        }
    }
}

}  // namespace zv
