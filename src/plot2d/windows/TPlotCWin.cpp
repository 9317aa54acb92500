/*
 * Adds the equation layer of the 2D window. Menu commands create items of each kind through the
 * equation dialog, edit existing ones, start polynomial editing, and forward analysis and
 * initial-value commands to helper objects made on first use. Creation keeps one order: a default
 * item is appended, filled, and compiled, and only then confirmed and drawn. A failure before that
 * discards the last item. Editing() is true while an equation dialog is open or a polynomial is
 * edited, and the dialog commands refuse to start then.
 */
#include "plot2d/windows/TPlotCWin.h"

#include "analysis/windows/AnalysisTools.h"
#include "ode/windows/IvpDialogs.h"
#include "ode/windows/IvpTools.h"

#include <algorithm>

#include "base/BinaryIO.h"
#include "layers/FontRoles.h"
#include "plot/CompileItem.h"
#include "plot2d/ItemBox.h"
#include "plot/ItemKind.h"
#include "plot2d/Polynomial.h"
#include "plot2d/SegmentEndMarkers.h"
#include "plot2d/windows/TEditExmpDlg.h"
#include "platform/CommandTable.h"

namespace zv {
namespace {

constexpr int kPointSizeSlot = 2;  // B[2]
constexpr int32_t kMaxRememberedPointSize = 64;
constexpr int16_t kBuiltInPointSize = 3;
constexpr int kPolarPointForm = 1;
constexpr const char* kPolarPointAngle = "pi/4";

// Ties a menu command to the kind of item it creates and to whether that item starts in (r,t)
// form.
struct EquationCommand {
    int id;
    ItemKind kind;
    bool polarForm;
};

constexpr EquationCommand kEquationCommands[] = {
    {TPlotCWin::kCmdExplicit, ItemKind::Explicit, false},     {TPlotCWin::kCmdPolar, ItemKind::Polar, false},
    {TPlotCWin::kCmdParametric, ItemKind::Parametric, false}, {TPlotCWin::kCmdSegment, ItemKind::Segment, false},
    {TPlotCWin::kCmdLine, ItemKind::Line, false},             {TPlotCWin::kCmdPoint, ItemKind::Point, false},
    {TPlotCWin::kCmdPolarPoint, ItemKind::Point, true},       {TPlotCWin::kCmdPolarSegment, ItemKind::Segment, true},
    {TPlotCWin::kCmdImplicit, ItemKind::Implicit, false},     {TPlotCWin::kCmdVectorField, ItemKind::VectorField, false},
    {TPlotCWin::kCmdSlopeField, ItemKind::SlopeField, false}, {TPlotCWin::kCmdRecursion, ItemKind::Recursion, false},
};

// Linear search of the table; an id not listed gives null, and NewItemCommand then does nothing.
const EquationCommand* FindEquationCommand(int id) {
    for (const EquationCommand& c : kEquationCommands)
        if (c.id == id) return &c;
    return nullptr;
}

// A new item in (r,t) form: segments and points keep the form in PolarForm,
// points also say it in their coordinate form, and a polar point starts at
// an angle of its own.
void UsePolarForm(PlotItem& item) {
    item.PolarForm() = 1;
    if (item.kind == zv::KindCode(ItemKind::Point)) {
        item.PointForm() = kPolarPointForm;
        item.texts[1] = kPolarPointAngle;
    }
}

}  // namespace

TPlotCWin::TPlotCWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent)
    : TPlotBWin(launch, kind, parent) {}

TPlotCWin::~TPlotCWin() = default;

AnalysisTools& TPlotCWin::Tools() {
    if (!tools_) {
        // The analysis tools get a stop poll that answers 0 when the window has no key poll. They
        // read the default point size through a lambda, so later changes of it are seen.
        tools_ = std::make_unique<AnalysisTools>(*this, [this] {
            const StopPoll poll = KeyPoll();
            return poll ? poll() : int16_t{0};
        });
        tools_->SetPointSize([this] { return defaultPointSize_; });
    }
    return *tools_;
}

IvpTools& TPlotCWin::InitialValueTools() {
    if (!ivp_) ivp_ = std::make_unique<IvpTools>(*this);
    return *ivp_;
}

// False until the initial-value tools exist; asking does not create them.
bool TPlotCWin::TrajectoryClicksPossible() const { return ivp_ && ivp_->ClickTarget(); }

void TPlotCWin::ItemListChanged() {
    TPlotBWin::ItemListChanged();
    // The data item never names an item that is gone.
    if (dataItem_ >= Items().Count()) dataItem_ = -1;
    if (tools_) tools_->ItemsChanged();
    if (ivp_) ivp_->ItemsChanged();
}

void TPlotCWin::OnDestroy() {
    if (tools_) tools_->Close();
    if (ivp_) ivp_->Close();
    TPlotBWin::OnDestroy();
}

// Creates an item from given texts without a dialog. A failed add returns its error before
// anything is appended.
ErrorCode TPlotCWin::AddFormulaItem(int16_t kind, std::span<const std::string_view> texts, int& index) {
    const ViewRect& view = Map().View();
    ErrorCode e = Items().AddDefaultItem(kind, view.xMin, view.xMax, index);
    if (e != err::kOk) return e;
    PlotItem& item = Items().Item(index);
    // At most five texts are used; an empty one keeps the default text, and a long one is cut to
    // kItemTextCapacity - 1 characters, so with a capacity of 64 a 100-character text keeps 63.
    for (std::size_t s = 0; s < texts.size() && s < 5; ++s)
        if (!texts[s].empty()) item.texts[s] = std::string(texts[s].substr(0, kItemTextCapacity - 1));
    e = CompileItem(item, Translator());
    // A text that does not compile discards the appended item and returns the compile error;
    // `index` then names a slot that is gone.
    if (e != err::kOk) {
        Items().DiscardLast();
        return e;
    }
    // A new implicit curve is searched for when it is first drawn.
    if (kind == zv::KindCode(ItemKind::Implicit)) item.NeedsTracing() = 1;
    Items().ConfirmCreated();
    DrawNewItem(index);
    return err::kOk;
}

void TPlotCWin::NewItemCommand(int id) {
    if (const EquationCommand* c = FindEquationCommand(id)) NewItemDialog(zv::KindCode(c->kind), c->polarForm);
}

void TPlotCWin::PolynomialCommand() {
    // The same two refusals as NewItemDialog, in the same order: an edit in progress, then an item
    // list with no room.
    if (Editing()) {
        ReportError(err::kSeEstaEditando);
        return;
    }
    if (!Items().EquationCommandsEnabled()) {
        ReportError(err::kNoHayEspacio);
        return;
    }
    int index = -1;
    if (AddPolynomialItem(Items(), Map().View(), index) != err::kOk) return;
    CompileItem(Items().Item(index), Translator());
    ItemCreated(index);
    // The item is confirmed, marked and drawn before polynomial editing starts on it.
    StartPolynomialEditing(index);
}

void TPlotCWin::PolynomialAttributesCommand() {
    // The command does nothing when PolynomialStillThere() answers false.
    if (!PolynomialStillThere()) return;
    EquationOutcome outcome;
    if (RunEquationDialog(polynomial_, outcome)) {
        // An accepted dialog applies its changes as EditItem does, and then PolynomialChanged
        // follows.
        ApplyItemChanges(polynomial_, outcome.changes, outcome.parsed.get());
        PolynomialChanged();
    }
}

const platform::CommandTable& TPlotCWin::ClassCommands() {
    using W = TPlotCWin;
    using platform::Call;
    auto newItem = [](W& w, int id) { w.NewItemCommand(id); };
    // The creating commands are greyed out while the list has no room or an edit is going on;
    // NewItemDialog and PolynomialCommand repeat these tests and report them.
    auto equationsOpen = [](const W& w, int) { return w.Items().EquationCommandsEnabled() && !w.Editing(); };
    auto editingPolynomial = [](const W& w, int) { return w.polynomial_ >= 0; };
    auto tool = [](W& w, int id) { w.Tools().Command(id); };
    auto ivp = [](W& w, int id) { w.InitialValueTools().Command(id); };
    auto ivpEnabled = [](const W& w, int id) { return IvpTools::Enabled(w.Items(), id, w.ShowsSpace()); };
    auto toolEnabled = [](const W& w, int id) { return AnalysisTools::Enabled(w.Items(), id); };
    // The table is a function-local static, so it is built on the first call; it is chained to the
    // TPlotBWin table given as its parent.
    static const platform::LayerCommands<W> table("TPlotCWin", &TPlotBWin::ClassCommands(), {
        {kCmdExplicit, newItem, equationsOpen},
        {kCmdPolar, newItem, equationsOpen},
        {kCmdParametric, newItem, equationsOpen},
        {kCmdSegment, newItem, equationsOpen},
        {kCmdPolarSegment, newItem, equationsOpen},
        {kCmdLine, newItem, equationsOpen},
        {kCmdPoint, newItem, equationsOpen},
        {kCmdPolarPoint, newItem, equationsOpen},
        {kCmdImplicit, newItem, equationsOpen},
        {kCmdVectorField, newItem, equationsOpen},
        {kCmdSlopeField, newItem, equationsOpen},
        {kCmdRecursion, newItem, equationsOpen},
        {kCmdPolynomial, Call<&W::PolynomialCommand>, equationsOpen},
        // The menu of polynomial editing.
        {kCmdFinishPolynomial, Call<&W::FinishPolynomialEditing>, editingPolynomial},
        {kCmdPolynomialAttributes, Call<&W::PolynomialAttributesCommand>, editingPolynomial},
        {kCmdAskCoordinates, [](W& w, int) { w.askCoordinates_ = !w.askCoordinates_; }, editingPolynomial,
         [](const W& w, int) { return w.askCoordinates_; }},
        {kCmdShowCoefficients, Call<&W::ShowCoefficients>, editingPolynomial},
        {kCmdMouseData, Call<&W::MouseDataCommand>, nullptr, [](const W& w, int) { return w.dataItem_ >= 0; }},
        // The analysis tools of the "Una" and "Dos" menus, enabled while there
        // are items they work on.
        {AnalysisTools::kCmdZeros, tool, toolEnabled},
        {AnalysisTools::kCmdExtremes, tool, toolEnabled},
        {AnalysisTools::kCmdIntersections, tool, toolEnabled},
        {AnalysisTools::kCmdIntegrate, tool, toolEnabled},
        {AnalysisTools::kCmdIntegrateDifference, tool, toolEnabled},
        {AnalysisTools::kCmdSectorArea, tool, toolEnabled},
        {AnalysisTools::kCmdArcLength, tool, toolEnabled},
        {AnalysisTools::kCmdVolume, tool, toolEnabled},
        {AnalysisTools::kCmdSurface, tool, toolEnabled},
        {AnalysisTools::kCmdReflect, tool, toolEnabled},
        {AnalysisTools::kCmdRotate, tool, toolEnabled},
        {AnalysisTools::kCmdTranslate, tool, toolEnabled},
        {AnalysisTools::kCmdRoulettes, tool, toolEnabled},
        {AnalysisTools::kCmdEvolute, tool, toolEnabled},
        {AnalysisTools::kCmdCombine, tool, toolEnabled},
        {AnalysisTools::kCmdDistance, tool, toolEnabled},
        {AnalysisTools::kCmdVolumeBetween, tool, toolEnabled},
        {AnalysisTools::kCmdSection, tool, toolEnabled},
        {AnalysisTools::kCmdLineIntegral, tool, toolEnabled},
        {AnalysisTools::kCmdTrace, tool, toolEnabled},
        {AnalysisTools::kCmdNumberList, tool, toolEnabled},
        {AnalysisTools::kCmdCentroid, tool, toolEnabled},
        {AnalysisTools::kCmdTraceTrajectory, tool, toolEnabled},
        {AnalysisTools::kCmdManyPoints, tool, toolEnabled},
        {AnalysisTools::kCmdSurfaceOfRevolution, tool, toolEnabled},
        // The initial-value dialogs, enabled while there are items they solve.
        {IvpTools::kCmdFieldTrajectory, ivp, ivpEnabled},
        {IvpTools::kCmdSlopeSolution, ivp, ivpEnabled},
        {IvpTools::kCmdSequence, ivp, ivpEnabled},
    });
    return table;
}

EquationContext TPlotCWin::MakeEquationContext() const {
    EquationContext context;
    context.format = Format();
    context.viewXMin = Map().View().xMin;
    context.viewXMax = Map().View().xMax;
    // The form is told whether two more items still fit.
    context.roomForTwoItems = Items().HasRoom(2);
    return context;
}

bool TPlotCWin::RunEquationDialog(int index, EquationOutcome& outcome) {
    PlotItem& item = Items().Item(index);
    // An item without a layout is reported here, so callers only see false.
    const EquationLayout* layout = FindEquationLayout(item);
    if (!layout) {
        ReportError(err::kNoPuedoEditar);
        return false;
    }
    // `dialogOpen_` makes Editing() true while the modal dialog runs, so editing commands reached
    // meanwhile are refused.
    dialogOpen_ = true;
    TEditExmpDlg dlg(*this, item, *layout, MakeEquationContext());
    const bool ok = dlg.Execute() == TEditExmpDlg::kOk;
    dialogOpen_ = false;
    if (ok) {
        // The outcome is copied out while the dialog object still exists; its destructor runs when
        // this function returns and gives back the borrowed colour roles.
        outcome = dlg.Outcome();
        TakeWindowDefaults(outcome);
    }
    return ok;
}

void TPlotCWin::TakeWindowDefaults(const EquationOutcome& outcome) {
    // A zero or negative default in the outcome leaves the window's default as it was.
    if (outcome.defaultPenWidth > 0) Items().defaultPenWidth = static_cast<int16_t>(outcome.defaultPenWidth);
    if (outcome.defaultPointSize > 0) defaultPointSize_ = static_cast<int16_t>(outcome.defaultPointSize);
}

void TPlotCWin::NewItemDialog(int16_t kind, bool polarForm) {
    if (Editing()) {
        ReportError(err::kSeEstaEditando);
        return;
    }
    ItemArray& items = Items();
    if (!items.EquationCommandsEnabled()) {
        ReportError(err::kNoHayEspacio);
        return;
    }
    const ViewRect& view = Map().View();
    int index = -1;
    if (items.AddDefaultItem(kind, view.xMin, view.xMax, index) != err::kOk) return;
    PlotItem& item = items.Item(index);
    // The polar form and the default point size are set before the dialog opens, so that the
    // dialog shows them.
    if (polarForm) UsePolarForm(item);
    if (kind == zv::KindCode(ItemKind::Point)) item.penWidth = defaultPointSize_;
    EquationOutcome outcome;
    // Checking the layout first means a kind without a layout is discarded without the error
    // RunEquationDialog would report. Cancel, a refused form or a compile failure also discard the
    // appended item.
    if (!FindEquationLayout(item) || !RunEquationDialog(index, outcome) ||
        CompileItem(items.Item(index), Translator(), nullptr, outcome.parsed.get()) != err::kOk) {
        items.DiscardLast();
        return;
    }
    ItemCreated(index);
    // Segment end markers are made or moved only when the segment's end points changed.
    if (outcome.changes & kSegmentEndPoints) UpdateSegmentEndMarkers(index);
}

void TPlotCWin::UpdateSegmentEndMarkers(int segment) {
    std::vector<int> added;
    if (const ErrorCode e = MakeSegmentEndMarkers(Items(), segment, defaultPointSize_, Translator(), added)) {
        // On an error no labels are added and the picture is not invalidated.
        ReportError(e);
        return;
    }
    // Only markers made now get a label appended.
    for (const int marker : added) AppendItemLabel(marker);
    // The markers already there took the segment's new ends.
    InvalidateBase();
}

void TPlotCWin::ItemCreated(int index) {
    Items().ConfirmCreated();
    MarkChanged();
    DrawNewItem(index);
}

bool TPlotCWin::EditItem(int index) {
    if (index < 0 || index >= Items().Count()) return false;
    if (Editing()) {
        ReportError(err::kSeEstaEditando);
        return false;
    }
    // A polynomial goes to polynomial editing instead of the dialog, and the result of starting it
    // is returned.
    if (Items().Item(index).IsPolynomial()) return StartPolynomialEditing(index);
    EquationOutcome outcome;
    if (!RunEquationDialog(index, outcome)) return false;
    ApplyItemChanges(index, outcome.changes, outcome.parsed.get());
    // End markers follow the segment only after its changes were applied and it was compiled
    // again.
    if (outcome.changes & kSegmentEndPoints) UpdateSegmentEndMarkers(index);
    return true;
}

void TPlotCWin::ApplyItemChanges(int index, int changes, ParsedTexts* parsed) {
    // An outcome with no changes leaves the document unmarked and the picture as it is.
    if (changes == 0) return;
    MarkChanged();
    PlotItem& item = Items().Item(index);
    if (changes & kChangedFormulas) {
        // The dialog parsed every text already and hands the trees over;
        // this cannot fail but for items whose trees came from elsewhere,
        // which keep them.
        CompileItem(item, Translator(), nullptr, parsed);
    } else {
        // Without new formulas only the description in text slot 4 is rebuilt from the item's
        // current state.
        item.texts[4] = DescribeItem(item);
    }
    RefreshItemLabel(index);
    // Any change leaves the old curve behind, a thinner pen or another style
    // as much as new formulas: everything is drawn again.
    InvalidateBase();
}

bool TPlotCWin::Editing() const { return dialogOpen_ || polynomial_ >= 0; }

void TPlotCWin::CollectItemBox(WorldBox& box) const {
    // The samples write the translator's variables and put them back; the
    // window's state is the same afterwards.
    auto& self = const_cast<TPlotCWin&>(*this);
    // The items are measured at the client width in pixels. An empty result leaves `box`
    // untouched; otherwise its two corners widen `box`.
    const WorldBox items = ItemsBox(self.Items(), self.Translator(), ClientSize().width);
    if (items.Empty()) return;
    box.Add({items.XLo(), items.YLo()});
    box.Add({items.XHi(), items.YHi()});
}

// The 2D window remembers the size of new points with its defaults.
void TPlotCWin::PackSlots(SlotArrays& slots) const {
    TPlotBWin::PackSlots(slots);
    slots.B[kPointSizeSlot] = defaultPointSize_;
}

void TPlotCWin::UnpackSlots(const SlotArrays& slots) {
    TPlotBWin::UnpackSlots(slots);
    const int32_t size = slots.B[kPointSizeSlot];
    // A remembered size outside 1..64 falls back to 3; for example, 0 or 200 both give 3, while 10
    // is kept.
    defaultPointSize_ = static_cast<int16_t>(size >= 1 && size <= kMaxRememberedPointSize ? size : kBuiltInPointSize);
}

}  // namespace zv
