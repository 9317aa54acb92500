/*
 * Three initial-value dialogs built on TIvpDlg: IVP10 for dx/dt trajectories, IVP11 for dy/dx
 * solutions and IVP12 for sequences. SetupWindow fills in each dialog's default texts. Compute
 * reads the controls into a start structure, refuses the input when reading fails, and otherwise
 * hands Tools().Run a function that applies the matching TrajectoryActions call to the work item,
 * using the poll and watcher that Run supplies. The field dialog also fills its start from a
 * chosen record's end point, the slope dialog copies a chosen record's settings, and the sequence
 * dialog reports the sequence's period or the term where it stopped.
 */
#include "ode/windows/IvpDialogs.h"

#include "ode/IvpForms.h"
#include "ode/ItemFields.h"
#include "ode/windows/IvpTools.h"
#include "plot/windows/TPlot11Win.h"
#include "resources/Resources.h"

namespace zv {
namespace {

using namespace ivp;

constexpr int kPeriodString = 138;   // "periodo de la sucesión es "
constexpr int kStoppedString = 139;  // "sucesión detenida en el término "

// The space dialogs accept kinds 310 and 312, the plane dialogs 210 and 212. The slope dialog is
// fixed to kind 211 in the plane.
std::vector<int16_t> FieldKinds(bool space) { return {space ? int16_t{310} : int16_t{210}}; }
std::vector<int16_t> SequenceKinds(bool space) { return {space ? int16_t{312} : int16_t{212}}; }

}  // namespace

// ---- IVP10 ----

TIvpFieldDlg::TIvpFieldDlg(TPlot11Win& window, IvpTools& tools, bool space)
    : TIvpDlg(window, tools, "IVP10", FieldKinds(space), space) {}

void TIvpFieldDlg::SetupWindow() {
    TIvpDlg::SetupWindow();
    SetText(kX, "1");
    SetText(kY, "0");
    SetText(kZ, "0");
    SetText(kT, "0");
    SetText(kDuration, "10");
    SetText(kWidth, "1");
    Check(kFirstRadio, true);
}

// The "keep texts" box is cleared each time the dialog opens.
void TIvpFieldDlg::Opened() { Check(kKeepTexts, false); }

bool TIvpFieldDlg::Compute(int item, const ControlValues& fields, bool watch) {
    TPlot11Win& w = Window();
    FieldStart start;
    if (const BindingOutcome r = ReadFieldStart(fields, w.Translator(), Space(), start); r.error != err::kOk) {
        Refused(r);
        return false;
    }
    if (watch) TypedDelay();
    // The tolerances are read once, before the run. The room is taken from the work item inside
    // the run.
    const TrajectoryTolerances tol = w.TrajectoryValues();
    return Tools().Run(item, watch, [&](PlotItem& work, const StopPoll& poll, RecordWatcher& watcher) {
        // The stop key returned by AddFieldTrajectory is discarded; Compute returns only Run's
        // result.
        AddFieldTrajectory(work, start, w.Translator(), w.TrajectoryRoomOf(work), tol, poll, &watcher);
    });
}

bool TIvpFieldDlg::OwnButton(int id) {
    if (id != kEndPoint) return false;
    EndPoint();
    return true;
}

void TIvpFieldDlg::EndPoint() {
    int item = -1, record = -1;
    // The dialog does nothing unless an item and one of its records are chosen.
    if (!ChosenItemRecord(item, record)) return;
    TPlot11Win& w = Window();
    const PlotItem& p = w.Items().Item(item);
    Vec3 end;
    Real t = 0;
    if (!TrajectoryEndPoint(p, p.attachments[static_cast<std::size_t>(record)], w.Translator(), w.Map(),
                            w.TrajectoryRoomOf(p), w.TrajectoryValues(), end, t))
        return;
    SetText(kX, ExactText(end.x));
    SetText(kY, ExactText(end.y));
    SetText(kZ, ExactText(end.z));
    SetText(kT, ExactText(t));
}

// ---- IVP11 ----

TIvpSlopeDlg::TIvpSlopeDlg(TPlot11Win& window, IvpTools& tools) : TIvpDlg(window, tools, "IVP11", {211}, false) {}

void TIvpSlopeDlg::SetupWindow() {
    TIvpDlg::SetupWindow();
    const SlopeStart defaults;
    SetText(kX, "0");
    SetText(kY, "1");
    SetText(kStep, FormatValue(defaults.step));
    SetText(kSteps, std::to_string(defaults.steps));
    SetText(kWidth, "1");
    // The radio checked is the one whose offset from kFirstRadio equals the default method's
    // value.
    Check(kFirstRadio + static_cast<int>(defaults.method), true);
}

bool TIvpSlopeDlg::Compute(int item, const ControlValues& fields, bool watch) {
    TPlot11Win& w = Window();
    SlopeStart s;
    if (const BindingOutcome r = ReadSlopeStart(fields, w.Translator(), s); r.error != err::kOk) {
        Refused(r);
        return false;
    }
    if (watch) TypedDelay();
    const TrajectoryTolerances tol = w.TrajectoryValues();
    return Tools().Run(item, watch, [&](PlotItem& work, const StopPoll& poll, RecordWatcher& watcher) {
        AddSlopeSolution(work, s.x, s.y, s.step, s.steps, s.method, s.colour, s.width, w.Translator(), w.Map(), tol,
                         poll, &watcher);
    });
}

void TIvpSlopeDlg::RecordChosen(const ItemAttachment& record) {
    SetText(kStep, FormatValue(record.engineValue));
    SetText(kSteps, std::to_string(SequenceTerms(record)));
    // The radio whose index equals engine1 is checked. An engine1 value outside 0 to 2 leaves all
    // three unchecked.
    for (int k = 0; k < 3; ++k) Check(kFirstRadio + k, record.engine1 == k);
}

// ---- IVP12 ----

TIvpSequenceDlg::TIvpSequenceDlg(TPlot11Win& window, IvpTools& tools, bool space)
    : TIvpDlg(window, tools, "IVP12", SequenceKinds(space), space) {}

void TIvpSequenceDlg::SetupWindow() {
    TIvpDlg::SetupWindow();
    SetText(kX, "0.5");
    SetText(kY, "0");
    SetText(kZ, "0");
    SetText(kTerms, "20");
    SetText(kWidth, "3");
}

void TIvpSequenceDlg::Opened() { Check(kKeepTexts, false); }

bool TIvpSequenceDlg::Compute(int item, const ControlValues& fields, bool watch) {
    TPlot11Win& w = Window();
    SequenceStart s;
    if (const BindingOutcome r = ReadSequenceStart(fields, w.Translator(), Space(), s); r.error != err::kOk) {
        Refused(r);
        return false;
    }
    SequenceOutcome outcome;
    const bool ran = Tools().Run(item, watch, [&](PlotItem& work, const StopPoll& poll, RecordWatcher& watcher) {
        // The outcome is filled in by the function that Run calls. When Run returns false, no
        // result text is written.
        outcome = AddSequence(work, s, w.Translator(), w.TrajectoryRoomOf(work), poll, &watcher);
    });
    if (!ran) return false;
    // A period takes precedence over a stopping term. When neither is positive, the result text is
    // left unchanged.
    if (outcome.period > 0) SetText(kResult, res::String(kPeriodString) + std::to_string(outcome.period));
    else if (outcome.stoppedAt > 0) SetText(kResult, res::String(kStoppedString) + std::to_string(outcome.stoppedAt));
    return true;
}

}  // namespace zv
