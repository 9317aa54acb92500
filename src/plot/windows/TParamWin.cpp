/*
 * A modeless window for setting one parameter, or any letter from A to W through its combo box,
 * kept in step with the plot window's ParameterStore. The value field and scroll bar are filled
 * from the store. Moving the bar or entering a value writes back through the window's
 * SetParameter. The limit buttons set the range end from the typed value, and the animation
 * buttons build an AnimationRequest for the window to start. Updates wait until the dialog is
 * created, so UpdateBar and ShowValue may be called at any time; SetupWindow runs UpdateBar once
 * the controls exist.
 */
#include "plot/windows/TParamWin.h"

#include "plot/Animation.h"
#include "plot/windows/TPlot1Win.h"

namespace zv {

TParamWin::TParamWin(TPlot1Win& window, int slot, DialogPosition* memory)
    : TDlg(&window, ParameterWindowTemplate(slot), memory),
      window_(window),
      slot_(slot),
      letter_(slot == kParamWindowAll ? kParamFirstLetter : slot) {}

void TParamWin::SetupWindow() {
    TDlg::SetupWindow();
    if (slot_ == kParamWindowAll) {
        for (const std::string& line : ParameterComboLines()) AddString(paramctl::kLetterCombo, line);
        SetSelectedIndex(paramctl::kLetterCombo, letter_ - kParamFirstLetter);
    } else {
        // A single-letter window shows its letter as the caption instead of a combo.
        SetCaption(std::string(1, static_cast<char>(ParameterLetter(slot_))));
    }
    UpdateBar();
}

void TParamWin::ChooseLetter(int index) {
    // Only the A-W window changes letter; an index outside the letter range leaves the current
    // letter unchanged.
    if (slot_ != kParamWindowAll || index < kParamFirstLetter || index > kParamLastLetter) return;
    letter_ = index;
    // Before creation only letter_ changes, and SetupWindow selects the matching combo line later.
    if (IsCreated()) SetSelectedIndex(paramctl::kLetterCombo, index - kParamFirstLetter);
    ShowValue();
}

void TParamWin::UpdateBar() {
    if (!IsCreated()) return;
    const ParameterStore& store = window_.Parameters();
    // The bar always runs from 0 to the store's barUnits, whichever letter is shown.
    SetScrollRange(paramctl::kBar, 0, store.barUnits);
    SetScrollPage(paramctl::kBar, store.pageStep);
    ShowValue();
}

void TParamWin::ShowValue() {
    if (!IsCreated()) return;
    const ParameterStore& store = window_.Parameters();
    SetText(paramctl::kValue, ParameterValueText(store, letter_, window_.Format().decimals));
    SetScrollPos(paramctl::kBar, BarPosition(store, letter_));
}

bool TParamWin::OnButton(int id) {
    switch (id) {
        case 1: EnterValue(); return false;
        case paramctl::kSetLower: SetLimit(true); return false;
        case paramctl::kSetUpper: SetLimit(false); return false;
        case paramctl::kAutoBounce:
        case paramctl::kAutoWrap: Animate(id); return false;
        case paramctl::kClose:
            // The plot window learns that the slot was hidden before the dialog hides itself.
            window_.ParameterWindowHidden(slot_);
            HideDialog();
            return false;
        default: return false;
    }
}

void TParamWin::OnControl(int id, platform::ControlEvent event) {
    if (id == paramctl::kLetterCombo && event == platform::ControlEvent::SelChange) {
        const int line = SelectedIndex(paramctl::kLetterCombo);
        // A combo line is mapped to its letter through ParameterOfComboLine; no selection (-1)
        // does nothing.
        if (line >= 0) ChooseLetter(ParameterOfComboLine(line));
        return;
    }
    if (id == paramctl::kBar && event == platform::ControlEvent::Scroll) {
        const ParameterStore& store = window_.Parameters();
        // The store turns the bar position into a value. The field is refreshed from the same
        // store after SetParameter, so it shows what was applied.
        window_.SetParameter(letter_, BarMovedValue(store, letter_, ScrollPos(paramctl::kBar)));
        SetText(paramctl::kValue, ParameterValueText(store, letter_, window_.Format().decimals));
    }
}

void TParamWin::EnterValue() {
    Complex value;
    // A text that does not evaluate is reported, and focus returns to the field; the parameter is
    // left unchanged.
    const ErrorCode e = ReadValueField(window_.Translator(), Text(paramctl::kValue), value);
    if (e != err::kOk) {
        window_.ReportError(e);
        SetFocus(paramctl::kValue);
        return;
    }
    // The range widens to take a value typed beyond it.
    SetScrollPos(paramctl::kBar, AcceptTypedValue(window_.Parameters(), letter_, value));
    // The value applied is the one the store holds after AcceptTypedValue, not the raw typed
    // value.
    window_.SetParameter(letter_, window_.Parameters().tables.value[static_cast<std::size_t>(letter_)]);
}

void TParamWin::SetLimit(bool lower) {
    Complex value;
    const ErrorCode e = ReadValueField(window_.Translator(), Text(paramctl::kValue), value);
    if (e != err::kOk) {
        window_.ReportError(e);
        SetFocus(paramctl::kValue);
        return;
    }
    ParameterStore& store = window_.Parameters();
    // A limit the store refuses ends here, with nothing marked changed and the bar left where it
    // was.
    if (!(lower ? SetLowerLimit(store, letter_, value) : SetUpperLimit(store, letter_, value))) return;
    window_.MarkChanged();
    // The new limit equals the current value, so the bar moves to that end: 0 for a lower limit,
    // barUnits for an upper one.
    SetScrollPos(paramctl::kBar, lower ? 0 : store.barUnits);
    window_.SetParameter(letter_, store.tables.value[static_cast<std::size_t>(letter_)]);
}

void TParamWin::Animate(int button) {
    AnimationRequest request;
    request.index = letter_;
    // The @ window animates by its slot and every other window by its current letter; the slides
    // box also feeds the choice.
    request.choice = ChooseAnimation(slot_ == kParamAt ? kParamAt : letter_, button, Checked(paramctl::kUseSlides));
    ErrorCode e = err::kOk;
    // The slides field serves two uses: a slide count for a slide animation, or a stop value for a
    // clock animation when the box is checked.
    if (request.choice.kind == AnimationKind::Slides) {
        e = ReadSlideCount(window_.Translator(), Text(paramctl::kSlides), request.slides);
    } else if (request.choice.kind == AnimationKind::Clock && Checked(paramctl::kUseSlides)) {
        request.useStop = true;
        e = ReadStopValue(window_.Translator(), Text(paramctl::kSlides), request.stopAt);
    }
    if (e != err::kOk) {
        window_.ReportError(e);
        SetFocus(paramctl::kSlides);
        return;
    }
    window_.StartAnimation(request, this);
}

}  // namespace zv
