// Live, clock and slide animations of the parameters.
#include "plot/Animation.h"

#include <algorithm>

#include "resources/Resources.h"

namespace zv {

namespace {

constexpr int kSlidesOfString = 1464;  // "n diapositivas de m"

// Steps below this, negative or NaN fall back to one bar unit, so equal or reversed limits or a
// zero speed still move the value.
constexpr Real kStepEps = 1e-16L;
constexpr Real kClockStartEps = 1e-13L;
constexpr Real kFaster = 1.25L;
constexpr Real kSlower = 0.8L;
constexpr int32_t kPauseChangeMs = 5;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// Only the bounce and wrap commands start anything. For @, only wrap does, as the clock, and
// box271 is not read; for other slots box271 picks slides over live.
AnimationChoice ChooseAnimation(int slot, int command, bool box271) {
    const bool bounce = command == paramctl::kAutoBounce;
    if (!bounce && command != paramctl::kAutoWrap) return {};
    if (slot == kParamAt) return bounce ? AnimationChoice{} : AnimationChoice{AnimationKind::Clock, AnimationMode::Wrap};
    const AnimationMode mode = bounce ? AnimationMode::Bounce : AnimationMode::Wrap;
    return {box271 ? AnimationKind::Slides : AnimationKind::Live, mode};
}

LiveAnimation::LiveAnimation(ParameterStore& store, int index, AnimationMode mode) : store_(store), mode_(mode) {
    animated_.push_back(index);
    // When the started letter is linked, every other linked letter joins it, the started one
    // first.
    if (index >= kParamFirstLetter && index <= kParamLastLetter && store.linked[At(index)])
        for (int j = kParamFirstLetter; j <= kParamLastLetter; ++j)
            if (j != index && store.linked[At(j)]) animated_.push_back(j);
    const Real units = store.barUnits > 0 ? store.barUnits : kDefaultBarUnits;
    for (int j : animated_) {
        // Example: limits 0..10, speed 1 and 100 bar units give 0.1 per frame.
        Real step = (store.Upper(j) - store.Lower(j)) * store.speed / units;
        if (!(step >= kStepEps)) step = 1 / units;
        steps_.push_back(step);
    }
}

void LiveAnimation::Frame() {
    if (paused_ || stopped_) return;
    for (std::size_t n = 0; n < animated_.size(); ++n) {
        const int j = animated_[n];
        Real& v = store_.tables.value[At(j)].re;
        Real& step = steps_[n];
        v += step;
        const bool above = v > store_.Upper(j);
        const bool below = v < store_.Lower(j);
        if (!above && !below) continue;
        // Bounce takes back the step that crossed the limit and flips its sign, so the value rests
        // at its last in-range value for one frame; wrap jumps to the opposite limit.
        if (mode_ == AnimationMode::Bounce) {
            v -= step;
            step = -step;
        } else {
            v = above ? store_.Lower(j) : store_.Upper(j);
        }
    }
}

void LiveAnimation::Key(char key) {
    // Folding to upper case lets lower-case keys work as well.
    if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
    switch (key) {
        case kAnimationStopKey: stopped_ = true; break;
        case kReverseKey:
            for (Real& s : steps_) s = -s;
            break;
        case kFasterKey:
        case kSlowerKey: {
            const Real f = key == kFasterKey ? kFaster : kSlower;
            // Changing the store's speed makes later animations start at the new speed too. 1.25
            // followed by 0.8 restores the speed.
            store_.speed *= f;
            for (Real& s : steps_) s *= f;
            break;
        }
        case kPauseKey: paused_ = !paused_; break;
        default: break;
    }
}

Real LiveAnimation::Step(int index) const {
    for (std::size_t n = 0; n < animated_.size(); ++n)
        if (animated_[n] == index) return steps_[n];
    // A parameter that is not animated has step 0.
    return 0;
}

bool ClockAnimation::CanStart(const ParameterStore& store, bool useStop, Real stopAt) {
    return !useStop || stopAt > store.Value(kParamAt) + kClockStartEps;
}

ClockAnimation::ClockAnimation(ParameterStore& store, int64_t clockMs, bool useStop, Real stopAt)
    : store_(store), start_(store.Value(kParamAt)), startMs_(clockMs), useStop_(useStop), stopAt_(stopAt) {
    if (!CanStart(store, useStop, stopAt)) stopped_ = true;
    // A lost or unusable increment would freeze @ until the first tick.
    Real& inc = store_.tables.value[kParamAt].im;
    // The increment lives in the imaginary part of @'s value; non-positive, NaN or huge values are
    // reset.
    if (!(inc > 0) || !(inc < 1e6L)) inc = kDefaultClockIncrement;
}

void ClockAnimation::CheckStop() {
    Real& v = store_.tables.value[kParamAt].re;
    if (useStop_ && v >= stopAt_) {
        v = stopAt_;
        stopped_ = true;
    }
}

void ClockAnimation::Frame() {
    if (stopped_) return;
    store_.tables.value[kParamAt].re += Increment();
    ++framesSinceTick_;
    CheckStop();
}

void ClockAnimation::Tick(int64_t clockMs) {
    if (stopped_) return;
    // Negative after midnight: start 86,399,000 ms and clock 1,000 ms give −86,398,000, plus one
    // day, which is 2,000 ms.
    int64_t elapsed = (clockMs - startMs_) % kDayMs;
    if (elapsed < 0) elapsed += kDayMs;
    store_.tables.value[kParamAt].re = start_ + static_cast<Real>(elapsed) / 1000;
    const int64_t advance = elapsed - lastElapsed_;
    // The increment is the clock advance spread over the frames drawn: 50 ms over 5 frames gives
    // 0.01 per frame. A tick with no frames drawn, or no advance, keeps the old estimate.
    if (framesSinceTick_ > 0 && advance > 0)
        store_.tables.value[kParamAt].im = static_cast<Real>(advance) / 1000 / framesSinceTick_;
    lastElapsed_ = elapsed;
    framesSinceTick_ = 0;
    CheckStop();
}

void ClockAnimation::Key(char key) {
    // There is no case folding here, so lower-case 's' is checked separately.
    if (key == kAnimationStopKey || key == 's') stopped_ = true;
}

std::vector<Real> SlideValues(Real lower, Real upper, int obtained) {
    std::vector<Real> values;
    if (obtained < 2) return values;
    // m intervals give obtained values: 0..1 with obtained 5 gives a step of 0.25, so 0, 0.25,
    // 0.5, 0.75 and 1.
    const int m = obtained - 1;
    Real step = (upper - lower) / m;
    if (!(step >= kStepEps)) step = Real(1) / m;
    for (int i = 0; i <= m; ++i) values.push_back(lower + i * step);
    return values;
}

std::string SlidePreparationCaption(int i, int slides) {
    return std::to_string(i + 1) + res::String(kSlidesOfString) + std::to_string(slides);
}

SlidePlayer::SlidePlayer(ParameterStore& store, int slides, AnimationMode mode)
    : store_(store), slides_(slides), mode_(mode) {
    // With fewer than two slides the player starts stopped, and Advance keeps returning 0.
    if (slides_ < 2) stopped_ = true;
}

int SlidePlayer::Advance() {
    if (stopped_) return frame_;
    int next = frame_ + direction_;
    // Bounce turns around and steps back from the end: with 3 slides, at 2 moving +1, the next
    // slide is 1. Wrap goes from the last slide to 0 and from 0 to the last.
    if (next < 0 || next >= slides_) {
        if (mode_ == AnimationMode::Bounce) {
            direction_ = -direction_;
            next = frame_ + direction_;
        } else {
            next = next < 0 ? slides_ - 1 : 0;
        }
    }
    frame_ = next;
    return frame_;
}

void SlidePlayer::Key(char key) {
    if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
    switch (key) {
        case kAnimationStopKey: stopped_ = true; break;
        case kReverseKey: direction_ = -direction_; break;
        case kSlowerKey: store_.slidePause += kPauseChangeMs; break;
        case kFasterKey:
            // The pause is cut only from 6 upward, so it never falls below 1 ms.
            if (store_.slidePause >= 6) store_.slidePause -= kPauseChangeMs;
            break;
        default: break;
    }
}

}  // namespace zv
