#pragma once
// The three animations of the parameter windows as state machines that the
// window advances frame by frame and feeds with keys and clock readings; no
// timer or window is involved, so tests drive them with made-up ticks.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Real.h"
#include "plot/ParameterStore.h"

namespace zv {

enum class AnimationMode { Bounce, Wrap };  // "auto rev", "auto cicl"

inline constexpr char kAnimationStopKey = 'S';
inline constexpr char kReverseKey = ' ';
inline constexpr char kFasterKey = 'R';
inline constexpr char kSlowerKey = 'L';
inline constexpr char kPauseKey = 'P';
inline constexpr int32_t kClockTickMs = 50;
inline constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;

// String numbers of the captions while an animation runs.
inline constexpr int kLiveCaptionString = 1460;
inline constexpr int kStopCaptionString = 1461;

// Which animation a button of a parameter window starts.
enum class AnimationKind { None, Live, Slides, Clock };
struct AnimationChoice {
    AnimationKind kind = AnimationKind::None;
    AnimationMode mode = AnimationMode::Bounce;
};
// `slot` is the parameter window's slot (@, A..W or the A-W window), `command`
// the button (738 "auto rev", 740 "auto cicl"), `box271` whether 271 is checked
// ("automostrar" for a letter: slides; "parar a" for @: a stop value).
AnimationChoice ChooseAnimation(int slot, int command, bool box271);

// The live animation of parameter k and, when k is linked, of every linked
// letter. Each frame moves every animated value by its step; the window then
// pushes the values into its variables and redraws everything off screen.
class LiveAnimation {
public:
    LiveAnimation(ParameterStore& store, int index, AnimationMode mode);

    // Moves every animated value one step; nothing while paused or stopped.
    void Frame();
    // A key read after a frame; unknown keys are ignored.
    void Key(char key);

    bool Running() const { return !stopped_; }
    bool Paused() const { return paused_; }
    const std::vector<int>& Animated() const { return animated_; }
    Real Step(int index) const;

private:
    ParameterStore& store_;
    AnimationMode mode_;
    std::vector<int> animated_;
    std::vector<Real> steps_;
    bool paused_ = false;
    bool stopped_ = false;
};

// Each frame the window pushes the animated values into its variables,
// answers ParameterChanged for each animated letter (implicit items traced
// again, the dependent window given the value) and redraws off screen.

// The clock animation of @: at each timer tick @ is its starting value plus
// the seconds elapsed; between ticks each frame adds the increment, which
// every tick re-estimates from the frames drawn since the one before.
class ClockAnimation {
public:
    // `clockMs` is the time of day in milliseconds; the clock wraps at 24 hours.
    // With `stopAt`, the animation ends when @ reaches it.
    ClockAnimation(ParameterStore& store, int64_t clockMs, bool useStop = false, Real stopAt = 0);
    // False when a stop value is set that is not above @ by 1e-13: nothing runs.
    static bool CanStart(const ParameterStore& store, bool useStop, Real stopAt);

    void Frame();
    void Tick(int64_t clockMs);
    // Only the stop key is read.
    void Key(char key);
    bool Running() const { return !stopped_; }
    Real Increment() const { return store_.tables.value[kParamAt].im; }

private:
    void CheckStop();
    ParameterStore& store_;
    Real start_;
    int64_t startMs_;
    int64_t lastElapsed_ = 0;
    int framesSinceTick_ = 0;
    bool useStop_;
    Real stopAt_;
    bool stopped_ = false;
};

// The values at which slides of parameter k are drawn: `obtained` bitmaps
// give m = obtained - 1 steps from the lower limit. Empty with fewer than two.
std::vector<Real> SlideValues(Real lower, Real upper, int obtained);
// The caption while slide i of the m + 1 slides is drawn.
std::string SlidePreparationCaption(int i, int slides);

// Playing the prepared slides: which slide is shown, the direction, the pause.
class SlidePlayer {
public:
    SlidePlayer(ParameterStore& store, int slides, AnimationMode mode);
    int Current() const { return frame_; }
    int Direction() const { return direction_; }
    int32_t PauseMs() const { return store_.slidePause; }
    // The next slide to show.
    int Advance();
    void Key(char key);
    bool Running() const { return !stopped_; }

private:
    ParameterStore& store_;
    int slides_;
    AnimationMode mode_;
    int frame_ = 0;
    int direction_ = 1;
    bool stopped_ = false;
};

}  // namespace zv
