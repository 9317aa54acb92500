/*
 * Keeps the parameter values in two places, the window's store and the translator's store, and
 * redraws after a change only when the items depend on that parameter. SetParameter writes both
 * stores and updates the windows showing that letter. ParameterChanged then passes the index to
 * the dependent layer, rebuilds the dependency set and redraws the whole window with key polling
 * off. Parameter windows are made the first time a slot is opened, and their open flags live in
 * the store so ReopenParameterWindows can restore them after a document is read. The command table
 * adds parameter-window, linked-letter, evaluate and bar-unit commands on top of those of
 * TPlot0Win.
 */
#include "plot/windows/TPlot1Win.h"

#include <string>

#include "dialogs/InputDialogs.h"
#include "dialogs/MessageDialogs.h"
#include "formula/FormulaTranslator.h"
#include "platform/CommandTable.h"
#include "plot/windows/TParamWin.h"
#include "plot/windows/TPlot1Running.h"
#include "resources/Resources.h"

namespace zv {
namespace {

constexpr int kLinkedAnswerLength = 30;
constexpr int kCalibFieldLength = 20;

// Callers check the range first; this only converts a known-good int index for std::array access.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// "Unidades barra": stays open until both numbers are within their limits.
class TCalibDlg final : public TGenDlg {
public:
    TCalibDlg(TPlot1Win& window, std::string* units, std::string* clicks)
        : TGenDlg(&window, "CALIB", kCalibFieldLength, {units, clicks}), window_(window), units_(units),
          clicks_(clicks) {}

protected:
    // Only button 1 validates the fields; returning false keeps the dialog open so the user can
    // correct a bad value.
    bool OnButton(int id) override {
        if (id != 1) return TGenDlg::OnButton(id);
        // Copies the typed text into *units_ and *clicks_ first, since ReadBarUnits reads those
        // strings.
        TransferFields();
        const ErrorCode e = ReadBarUnits(window_.Translator(), *units_, *clicks_, window_.Parameters());
        if (e == err::kOk) return true;
        ShowError(this, e);
        // Error codes of 2000 and above put the focus on the clicks field, lower codes on the
        // units field.
        SetFocus(e >= 2000 ? paramctl::kCalibClicks : paramctl::kCalibUnits);
        return false;
    }

private:
    TPlot1Win& window_;
    std::string* units_;
    std::string* clicks_;
};

}  // namespace

TPlot1Win::TPlot1Win(const LaunchValues& launch, WindowKind kind, platform::Window* parent)
    : TPlot0Win(launch, kind, parent) {
    // Gives the formulas the default parameter values from construction onward.
    PushValues(parameters_, Translator().Store());
}

TPlot1Win::~TPlot1Win() = default;

// ---------------------------------------------------------------- values

void TPlot1Win::SetParameter(int index, Complex value) {
    // An out-of-range index changes nothing and triggers no redraw.
    if (index < 0 || index >= kParameterSlots) return;
    parameters_.tables.value[At(index)] = value;
    Translator().Store().slots[At(index)] = value;
    ShowParameterValue(index);
    ParameterChanged(index);
}

const DependencySet& TPlot1Win::Dependencies() {
    // Rebuilt from the items on each use: walking the trees costs little
    // next to a redraw, and no compile, deletion or load can leave it stale.
    const std::vector<EvaluatedText> texts = EvaluatedTexts();
    DependencyExtras extras = ExtraDependencies();
    extras.evaluatedTexts = texts;
    dependencies_ = BuildDependencySet(Items(), Translator(), extras);
    return dependencies_;
}

void TPlot1Win::ParameterChanged(int index) {
    MarkChanged();
    // The dependent window keeps its own items, so it decides for itself
    // whether the letter matters to it.
    PassToDependent(index);
    const ParameterChange change = zv::ParameterChanged(Dependencies(), Items(), Translator(), index);
    // When no item uses the parameter, nothing is redrawn. Otherwise, each index in retrace
    // forgets its tracing before the redraw, so implicit items are traced again with the new
    // value.
    if (!change.redraw) return;
    for (int i : change.retrace) ForgetTracing(i);
    RedrawWhole();
}

void TPlot1Win::ParametersReplaced() {
    PushValues(parameters_, Translator().Store());
    // Called only to rebuild dependencies_ against the new values; the returned reference is not
    // needed here.
    Dependencies();
    for (const auto& w : windows_)
        if (w) w->UpdateBar();
    InvalidateBase();
    Invalidate();
}

void TPlot1Win::RedrawWhole() {
    // The change is drawn whole: a stop key would leave a half-drawn window,
    // and during an animation the keys belong to the animation.
    SetKeyPolling(false);
    InvalidateBase();
    Invalidate();
    UpdateWindow();
    // Polling is restored only when no animation runs. During an animation, the keys belong to the
    // animation.
    SetKeyPolling(!running_);
    ++parameterRedraws_;
}

void TPlot1Win::ShowParameterValue(int index) {
    for (const auto& w : windows_)
        if (w && w->Letter() == index) w->ShowValue();
}

// ---------------------------------------------------------------- windows

TParamWin* TPlot1Win::OpenParameterWindow(int slot) {
    if (slot < 0 || slot >= kParameterWindows) return nullptr;
    auto& w = windows_[At(slot)];
    // Each slot's window is made and created once; later calls reuse it and only refresh its value
    // and show it.
    if (!w) {
        w = std::make_unique<TParamWin>(*this, slot, &positions_[At(slot)]);
        w->Create();
    }
    w->ShowValue();
    w->ShowDialog();
    // The open flag is what ReopenParameterWindows reads to show this window again.
    parameters_.windowOpen[At(slot)] = true;
    return w.get();
}

TParamWin* TPlot1Win::ParameterWindow(int slot) const {
    return slot >= 0 && slot < kParameterWindows ? windows_[At(slot)].get() : nullptr;
}

void TPlot1Win::ParameterWindowHidden(int slot) {
    if (slot >= 0 && slot < kParameterWindows) parameters_.windowOpen[At(slot)] = false;
}

void TPlot1Win::ReopenParameterWindows() {
    // The values are pushed first, so the windows reopened below show the new values.
    ParametersReplaced();
    for (int slot = 0; slot < kParameterWindows; ++slot) {
        if (parameters_.windowOpen[At(slot)]) {
            OpenParameterWindow(slot);
        } else if (TParamWin* w = ParameterWindow(slot)) {
            w->HideDialog();
        }
    }
}

int TPlot1Win::EvaluationParameter() const {
    if (!parameters_.evaluateParameters) return -1;
    const TParamWin* all = ParameterWindow(kParamWindowAll);
    // Returns -1 if evaluation is off, or if the A–W window was never made, is hidden, or is not
    // recorded as open.
    if (!all || all->IsHidden() || !parameters_.windowOpen[At(kParamWindowAll)]) return -1;
    return all->Letter();
}

// ---------------------------------------------------------------- commands

const platform::CommandTable& TPlot1Win::ClassCommands() {
    using W = TPlot1Win;
    // The first entry covers kParameterWindows consecutive ids starting at kAtWindow, mapped to
    // slots by ParameterWindowOfCommand. The evaluate entry also reports its checked state.
    static const platform::LayerCommands<W> table("TPlot1Win", &TPlot0Win::ClassCommands(), {
        {{paramcmd::kAtWindow, paramcmd::kAtWindow + kParameterWindows - 1},
         [](W& w, int id) { w.OpenParameterWindow(ParameterWindowOfCommand(id)); }},
        {paramcmd::kLinked, platform::Call<&W::LinkedCommand>},
        {paramcmd::kEvaluate,
         [](W& w, int) {
             w.parameters_.evaluateParameters = !w.parameters_.evaluateParameters;
             w.MarkChanged();
         },
         nullptr, [](const W& w, int) { return w.parameters_.evaluateParameters; }},
        {paramcmd::kBarUnits, platform::Call<&W::BarUnitsCommand>},
    });
    return table;
}

void TPlot1Win::LinkedCommand() {
    std::string answer = LinkedLettersText(parameters_);
    TInpDlg dlg(this, res::String(kLinkedCaptionString), res::String(kLinkedPromptString), &answer,
                kLinkedAnswerLength);
    // Any result other than 1 leaves the linked letters and the changed flag untouched.
    if (dlg.Execute() != 1) return;
    SetLinkedLetters(parameters_, answer);
    MarkChanged();
}

void TPlot1Win::BarUnitsCommand() {
    std::string units = std::to_string(parameters_.barUnits);
    std::string clicks = std::to_string(ClicksPerBar(parameters_));
    TCalibDlg dlg(*this, &units, &clicks);
    // On OK, the dialog has already stored the values through ReadBarUnits, so what remains is to
    // mark the change and refresh the bars.
    if (dlg.Execute() != 1) return;
    MarkChanged();
    for (const auto& w : windows_)
        if (w) w->UpdateBar();
}

void TPlot1Win::OnDestroy() {
    // The running animation holds a pointer to one of the parameter windows, so it is released
    // before those windows are destroyed.
    running_.reset();
    for (auto& w : windows_)
        if (w && w->IsCreated()) w->Destroy();
    TPlot0Win::OnDestroy();
}

}  // namespace zv
