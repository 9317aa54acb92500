#pragma once
// The parameter layer: the letters A to W and @ with their ranges, the
// parameter windows and the animations that move them.
#include <array>
#include <cstdint>
#include <memory>

#include "dialogs/DialogPlacement.h"
#include "plot/Animation.h"
#include "plot/ParameterDependency.h"
#include "plot/ParameterStore.h"
#include "plot/windows/TPlot0Win.h"

namespace zv {

class TParamWin;

// What a parameter window asks to animate.
struct AnimationRequest {
    int index = kParamFirstLetter;   // the parameter
    AnimationChoice choice;
    int32_t slides = 0;              // slides: how many (3..200)
    bool useStop = false;            // clock: "parar a"
    Real stopAt = 0;
};

class TPlot1Win : public TPlot0Win {
public:
    // Timers of the animations: one frame per tick, the 50-ms clock of @.
    static constexpr int kFrameTimer = 601;
    static constexpr int kClockTimer = 602;

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    TPlot1Win(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr);
    ~TPlot1Win() override;

    ParameterStore& Parameters() { return parameters_; }
    const ParameterStore& Parameters() const { return parameters_; }

    // Stores the value where the formulas read it and answers as ParameterChanged.
    void SetParameter(int index, Complex value);
    // Redraws the whole window at once, without reading the stop key, when
    // some item uses the parameter; the dependent window takes the value.
    void ParameterChanged(int index);
    // The store was replaced as a whole (a document, an owner's values): the
    // formulas read the new values and the items are drawn with them.
    void ParametersReplaced();
    // Which node codes the items use, rebuilt from the items as they are now.
    const DependencySet& Dependencies();
    // What besides the items uses parameters (shaded regions' linked bounds).
    virtual DependencyExtras ExtraDependencies() const { return {}; }
    // How often a parameter change or an animation frame redrew the window.
    int ParameterRedraws() const { return parameterRedraws_; }

    // ---- the parameter windows ----
    // Opens (or brings back to the front) the window of a slot: @ (0), A..W, the A-W window (24).
    TParamWin* OpenParameterWindow(int slot);
    // The window of a slot once made, else null.
    TParamWin* ParameterWindow(int slot) const;
    // "cerrar" hid the window of that slot.
    void ParameterWindowHidden(int slot);
    // After a document was read: the values reach the formulas, and the
    // parameter windows the store records as open are shown again, the others hidden.
    virtual void ReopenParameterWindows();
    // The parameter an evaluated copy replaces by its value: the letter chosen
    // in the open A–W window while "Evalúar paramétros" is on, else -1.
    int EvaluationParameter() const;

    // ---- animations ----
    // Starts the animation a parameter window asks for; that window hides
    // until the animation ends. False when it cannot start (the clock's stop
    // value is not above @).
    bool StartAnimation(const AnimationRequest& request, TParamWin* from = nullptr);
    bool AnimationRunning() const { return running_ != nullptr; }
    // What the frame timer does: one step of the running animation.
    void AnimationFrame();
    // What the clock timer does: @ follows the time of day (ms) of the tick.
    void AnimationClockTick(int64_t clockMs);
    // Ends the running animation, as the stop key does.
    void StopAnimation();
    // The tests drive frames and clock ticks themselves: no timer runs, and
    // the clock animation starts at the time of day `clockMs`.
    void DriveAnimationsByHand(bool byHand, int64_t clockMs = 0) {
        animationsByHand_ = byHand;
        handClockMs_ = clockMs;
    }
    // The slides prepared for the running slide show (0 before or without one).
    int PreparedSlides() const;

protected:
    // The dependent window layer passes the value on.
    virtual void PassToDependent(int /*index*/) {}
    // An implicit item that uses a changed parameter is traced afresh.
    virtual void ForgetTracing(int /*index*/) {}
    // A parameter change is drawn whole, now; windows that follow this one
    // (time windows) are drawn again too.
    virtual void RedrawWhole();

    void OnKeyDown(int key, unsigned modifiers) override;
    void OnTimer(int id) override;
    void OnDestroy() override;

private:
    struct Running;
    void ValuesMoved(const std::vector<int>& indexes);
    void ShowParameterValue(int index);
    void FinishAnimation();
    void PrepareSlide();
    void ShowSlide(int slide);
    void LinkedCommand();
    void BarUnitsCommand();

    ParameterStore parameters_ = MakeDefaultParameters();
    DependencySet dependencies_;
    int parameterRedraws_ = 0;
    std::array<std::unique_ptr<TParamWin>, kParameterWindows> windows_;
    std::array<DialogPosition, kParameterWindows> positions_{};
    std::unique_ptr<Running> running_;
    bool animationsByHand_ = false;
    int64_t handClockMs_ = 0;
};

}  // namespace zv
