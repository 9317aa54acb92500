/*
 * Command table for the layer holding the trajectory tolerances and the stroboscope, built on
 * TPlotWin's table. Tolerance and strobe commands read a number through AskReal, and flag commands
 * flip their flag through Toggle. Both paths end in Changed, which marks the window changed and
 * repaints both the base picture and the window. One entry covers every mouse mode from
 * mouse::kFirst to kLast: it sets the mode, enables the trajectory mode only when a click has a
 * dialog to go to, and checks the current mode.
 */
#include "plot/windows/TPlot0Win.h"

#include "dialogs/InputDialogs.h"
#include "layers/NumberFormat.h"
#include "platform/CommandTable.h"
#include "resources/Resources.h"

namespace zv {
namespace {

constexpr int kInputCaption = 5;          // "input"
constexpr int kPixelsCaption = 1760;      // "unidades en pixeles"
constexpr int kZeroVectorPrompt = 1761;
constexpr int kClosedCurvePrompt = 1762;
constexpr int kStrobeIntervalPrompt = 1763;
constexpr int kStrobeSizePrompt = 1764;
constexpr int kAnswerLength = 64;

}  // namespace

const platform::CommandTable& TPlot0Win::ClassCommands() {
    using W = TPlot0Win;
    // The static table is built on the first call and then shared by every window of this class.
    static const platform::LayerCommands<W> table("TPlot0Win", &TPlotWin::ClassCommands(), {
        {kCmdZeroVector,
         [](W& w, int) {
             // The lower bound of 0 accepts a zero pixel tolerance and rejects negative values.
             if (w.AskReal(kPixelsCaption, kZeroVectorPrompt, 0, w.trajectories_.zeroVectorPx)) w.Changed();
         }},
        {kCmdClosedCurve,
         [](W& w, int) {
             if (w.AskReal(kPixelsCaption, kClosedCurvePrompt, 0, w.trajectories_.closedCurvePx)) w.Changed();
         }},
        {kCmdAbruptAngles, [](W& w, int) { w.Toggle(w.trajectories_.abruptAngles); }, nullptr,
         [](const W& w, int) { return w.trajectories_.abruptAngles; }},
        {kCmdInfiniteSlopes, [](W& w, int) { w.Toggle(w.trajectories_.infiniteSlopes); }, nullptr,
         [](const W& w, int) { return w.trajectories_.infiniteSlopes; }},
        {kCmdStroboscope, [](W& w, int) { w.Toggle(w.trajectories_.stroboscope); }, nullptr,
         [](const W& w, int) { return w.trajectories_.stroboscope; }},
        {kCmdStrobeInterval,
         [](W& w, int) {
             // The interval must be at least 1e-13, so zero and negative intervals are rejected.
             if (w.AskReal(kInputCaption, kStrobeIntervalPrompt, 1e-13L, w.trajectories_.strobeInterval)) w.Changed();
         }},
        {kCmdStrobeSize,
         [](W& w, int) {
             Real size = w.trajectories_.strobeSize;
             if (!w.AskReal(kInputCaption, kStrobeSizePrompt, 1, size)) return;
             // The size must lie between 1 and 1000. It is rounded on storing, so 2.6 becomes 3,
             // and the bound keeps it within int16_t.
             if (size > 1000) {
                 w.ReportError(err::kFueraDeLimites);
                 return;
             }
             w.trajectories_.strobeSize = static_cast<int16_t>(RoundToInt(size));
             w.Changed();
         }},
        {{mouse::kFirst, mouse::kLast}, [](W& w, int id) { w.SetMouseMode(static_cast<int16_t>(id)); },
         [](const W& w, int id) { return id != mouse::kTrajectory || w.TrajectoryClicksPossible(); },
         [](const W& w, int id) { return id == w.mouseMode_; }},
    });
    return table;
}

bool TPlot0Win::AskReal(int captionString, int promptString, Real low, Real& value) {
    std::string text = zv::FormatNumber(value, Format());
    // The dialog opens with the current value, formatted the window's way, as the default answer.
    TInpDlg dialog(this, res::String(captionString), res::String(promptString), &text, kAnswerLength);
    // Any result other than 1 leaves the value untouched.
    if (dialog.Execute() != 1) return false;
    Real v = 0;
    // The answer may be a constant expression; an evaluation error is reported and nothing is
    // stored.
    if (const ErrorCode e = Translator().EvaluateConstantText(text, v)) {
        ReportError(e);
        return false;
    }
    // A tolerance below its least value would stop nothing or everything.
    if (!(v >= low)) {
        // Written as !(v >= low) so that a NaN result is rejected too.
        ReportError(err::kFueraDeLimites);
        return false;
    }
    // The value is written only after every check has passed.
    value = v;
    return true;
}

void TPlot0Win::Toggle(bool& flag) {
    flag = !flag;
    Changed();
}

// Every trajectory and implicit curve is computed again with the new value.
void TPlot0Win::Changed() {
    MarkChanged();
    // The base picture is invalidated as well, so the repaint does not reuse the old base picture.
    InvalidateBase();
    Invalidate();
}

}  // namespace zv
