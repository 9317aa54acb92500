#pragma once
// A small modeless window that sets one parameter by hand: its value field,
// its scroll bar, the limits taken from the typed value, and the buttons
// that start an animation. The A-W window chooses its letter in a combo box.
#include "dialogs/TDlg.h"
#include "plot/ParameterStore.h"

namespace zv {

class TPlot1Win;

class TParamWin final : public TDlg {
public:
    // `slot` is @ (0), a letter A..W (1..23) or the A-W window (24).
    TParamWin(TPlot1Win& window, int slot, DialogPosition* memory);

    int Slot() const { return slot_; }
    // The parameter the window shows now.
    int Letter() const { return letter_; }
    // Shows the letter in the A-W window (ignored by the others).
    void ChooseLetter(int index);
    // The value field and the bar show the parameter's value and range again.
    void ShowValue();
    // The bars' units changed.
    void UpdateBar();

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;
    void OnControl(int id, platform::ControlEvent event) override;

private:
    void EnterValue();
    void SetLimit(bool lower);
    void Animate(int button);

    TPlot1Win& window_;
    int slot_;
    int letter_;
};

}  // namespace zv
