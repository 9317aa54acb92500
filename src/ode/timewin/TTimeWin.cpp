/*
 * Draws an owner window's vector-field trajectories against time, without holding any items of its
 * own. Each repaint draws the background through the base class, then asks DrawTimeCurves to draw
 * every qualifying owner item, using the room, tolerances and settings read from the owner at that
 * moment. The owner drives live drawing through ShowTrajectory and DrawSteps. Closing only hides
 * the window and sets closed_, so Reopen can show it again, and destroying it runs the gone
 * callback. RegisterTimeWindows installs the factory that creates these windows.
 */
#include "ode/timewin/TTimeWin.h"

#include "layers/windows/LaunchValues.h"
#include "ode/TimeCurves.h"
#include "platform/CommandTable.h"
#include "plot/windows/ItemPainter.h"
#include "resources/Resources.h"

namespace zv {
namespace {

constexpr int kForString = 94;            // "para"
constexpr int kAllComponentsString = 162; // "ventana tiempo"
constexpr int kWindowSuffixString = 163;  // "-ventana"
// The half width of the t range, passed to SetCornerView.
constexpr Real kHalfTime = 11.5L;         // t runs from -11.5 to 11.5
constexpr const char* kHelpText = "TIMEHELP";

// Colour-table indices of the colour roles: white background, black axes,
// the grid in a light colour of its own.
constexpr std::array<int16_t, kColourRoleCount> kRoleColours = {1, 4, 6, 0, 4, 6, 4, 4, 0, 0, 21, 4, 0, 0, 0};

LaunchValues TimeLaunch(const TPlot111Win& owner) {
    LaunchValues v;
    // The defaults file is used only when the owner supplies no defaults for its child windows.
    v.useDefaultsFile = !owner.DefaultsForChildren();
    v.childDefaults = owner.DefaultsForChildren();
    return v;
}

// Types 0 to 3 map onto consecutive window kinds, starting at Time0.
WindowKind TimeKind(int type) { return static_cast<WindowKind>(static_cast<int>(WindowKind::Time0) + type); }

// The vertical axis name: the one coordinate plotted, none for all of them.
std::string VerticalName(const std::array<bool, 3>& shown) {
    // The three flags are summed. Exactly one shown coordinate gives its name; for example, type 3
    // in space shows x, y and z, so the name is empty.
    const int count = shown[0] + shown[1] + shown[2];
    if (count != 1) return {};
    return shown[0] ? "x" : shown[1] ? "y" : "z";
}

}  // namespace

TTimeWin::TTimeWin(TPlot111Win& owner, int type, std::function<void()> gone)
    : TPlot1Win(TimeLaunch(owner), TimeKind(type), &owner),
      owner_(owner),
      type_(type),
      components_(TimeComponents(type, owner.Dimension())),
      gone_(std::move(gone)) {
    AxesSettings& axes = AxesRef();
    axes.axesShown = true;
    axes.axisNamesShown = true;
    axes.axisNames = {"t", VerticalName(components_), ""};
    ColourRoles& roles = RolesRef();
    for (std::size_t r = 0; r < kRoleColours.size(); ++r) roles.index[r] = kRoleColours[r];
    // "Ayuda ..." of the file and view menus.
    SetHelpTopic(0, kHelpText);
    SetHelpTopic(2, kHelpText);
}

int16_t TTimeWin::DisplayMode() const { return TimeDisplayMode(type_); }

void TTimeWin::SetTitle(bool) {
    const std::string name = VerticalName(components_);
    // For example, type 0 gives "x", then the suffix string, then " ", the "para" string, " " and
    // the owner's file name. A window showing every component uses string 162 instead.
    const std::string head = name.empty() ? res::String(kAllComponentsString) : name + res::String(kWindowSuffixString);
    SetCaption(head + " " + res::String(kForString) + " " + owner_.FileName());
}

void TTimeWin::SetupWindow() {
    // The built-in placement the defaults file may replace.
    TPlot1Win::SetupWindow();
    SetMenu("TXMENU");
    // This placement is used only when no defaults were read. The offset grows with the type (20,
    // 40, 60, 80 pixels), so windows of different types do not cover each other exactly.
    if (!DefaultsRead()) {
        const WindowPlacement& p = StoredPlacement();
        const int step = 20 * (type_ + 1);
        MoveWindow(step + p.width / 7, step + 2 * p.height / 7, 4 * p.width / 7, 2 * p.height / 7);
    }
    // t over the middle, the vertical range the owner shows of the coordinates.
    Vec3 lo{}, hi{};
    owner_.TimeRangeExtent(lo, hi);
    Real low = -1, high = 1;
    // low and high start at -1 and 1 before TimeWindowRange sets them. For example, low -2 and
    // high 6 give a centre of 2 and a half height of 4.
    TimeWindowRange(type_, owner_.Dimension(), lo, hi, low, high);
    SetCornerView(0, (low + high) / 2, kHalfTime, (high - low) / 2, true);
    MarkChanged(false);
    SetTitle();
}

void TTimeWin::OnDestroy() {
    // The callback is checked before it is called, because it may be empty.
    if (gone_) gone_();
    TPlot1Win::OnDestroy();
}

void TTimeWin::Reopen() {
    closed_ = false;
    SetTitle();
    // Invalidating the base makes the next paint redraw everything, including trajectories added
    // while the window was hidden.
    InvalidateBase();
    ShowWindow();
    BringToFront();
}

void TTimeWin::RedrawFull() { InvalidateBase(); }

void TTimeWin::CloseCommand() {
    // The window object survives a close: it is only hidden and marked closed, which is what lets
    // Reopen work.
    WriteDefaultsFile();
    HideWindow();
    closed_ = true;
}

// The owner's room, tolerances and trajectory settings are read on every call, so changes made in
// the owner show up at the next draw. A record of -1 draws all of the item's records.
CurveDrawing TTimeWin::DrawOwnerItem(int index, int record) {
    const PlotItem& item = owner_.Items().Item(index);
    TimeIntegration how;
    how.room = owner_.TrajectoryRoomOf(item);
    how.tolerances = owner_.TrajectoryValues();
    how.settings = *owner_.Trajectories();
    return DrawTimeCurves(item, owner_.Translator(), how, components_, Map(), DrawOptions(), KeyPoll(), record);
}

void TTimeWin::DrawBase(platform::DC& dc) {
    // Background, axes and grid; the window has no items of its own.
    TPlot1Win::DrawBase(dc);
    const ItemPaintColours colours = PaintColours();
    for (int i = 0; i < owner_.Items().Count(); ++i) {
        if (!ShowsInTimeWindow(owner_.Items().Item(i))) continue;
        const CurveDrawing drawing = DrawOwnerItem(i, -1);
        PaintCurveDrawing(dc, drawing, colours, &Map());
        // A stop key ends the whole repaint, not just the current item.
        if (drawing.stoppedBy) break;
    }
}

void TTimeWin::ShowTrajectory(int item, int record) {
    // An index out of range, or an item the time window does not show, leaves the window
    // untouched.
    if (item < 0 || item >= owner_.Items().Count() || !ShowsInTimeWindow(owner_.Items().Item(item))) return;
    const bool drawn = DrawIntoBase([&](platform::DC& dc) {
        PaintCurveDrawing(dc, DrawOwnerItem(item, record), PaintColours(), &Map());
    });
    // If drawing into the base fails, the base is invalidated instead, so the next full repaint
    // through DrawBase includes the record.
    if (!drawn) InvalidateBase();
    Invalidate();
    UpdateWindow();
}

// Each pair of consecutive path points becomes one segment per shown coordinate, with t on the
// horizontal axis, and each segment becomes a run with its own pen. A path of fewer than 2 points
// draws nothing. For example, 5 points with two components give at most 8 runs.
void TTimeWin::DrawSteps(std::span<const TimedPoint> path, const CurvePen& pen) {
    CurveDrawing step;
    Real Vec3::*const axes[3] = {&Vec3::x, &Vec3::y, &Vec3::z};
    for (std::size_t a = 0; a < 3; ++a) {
        if (!components_[a]) continue;
        for (std::size_t k = 1; k < path.size(); ++k) {
            WorldPoint from{path[k - 1].t, path[k - 1].p.*axes[a]}, to{path[k].t, path[k].p.*axes[a]};
            // Segments that lie wholly outside the view are dropped.
            if (!Map().ClipForDrawing(from, to)) continue;
            CurveRun run;
            run.ownPen = true;
            run.pen = pen;
            run.world = {from, to};
            run.pixels = {Map().ToPixel(from), Map().ToPixel(to)};
            step.runs.push_back(std::move(run));
        }
    }
    if (step.runs.empty()) return;
    // The window is repainted only when the drawing into the base succeeded.
    if (DrawIntoBase([&](platform::DC& dc) { PaintCurveDrawing(dc, step, PaintColours(), &Map()); })) {
        Invalidate();
        UpdateWindow();
    }
}

const platform::CommandTable& TTimeWin::ClassCommands() {
    using W = TTimeWin;
    // Only the close command is added here; every other command falls back to TPlot1Win's table.
    static const platform::LayerCommands<W> table("TTimeWin", &TPlot1Win::ClassCommands(), {
        {kCmdClose, platform::Call<&W::CloseCommand>},
    });
    return table;
}

void RegisterTimeWindows() {
    SetTimeWindowFactory([](TPlot111Win& owner, int type, std::function<void()> gone) -> TimeWindowLink* {
        auto* window = new TTimeWin(owner, type, std::move(gone));
        // A window whose Create fails is deleted and the factory returns nullptr; otherwise the
        // caller receives it as a TimeWindowLink.
        if (!window->Create()) {
            delete window;
            return nullptr;
        }
        return window;
    });
}

}  // namespace zv
