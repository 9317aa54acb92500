// The animations of the parameter layer. Each runs from timer ticks rather
// than a loop inside a handler, so the window stays responsive: keys arrive
// as key presses, and closing the window ends the animation with it.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "formula/FormulaTranslator.h"
#include "plot/windows/TParamWin.h"
#include "plot/windows/TPlot1Running.h"
#include "resources/Resources.h"

namespace zv {
namespace {

// The slides are only a faster way to show the sweep, so they never take
// more memory than this; a large window gets fewer slides.
constexpr int64_t kSlideMemory = 512LL * 1024 * 1024;
// Each slide is assumed to take four bytes per client pixel.
constexpr int64_t kBytesPerPixel = 4;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

int64_t TimeOfDayMs() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Milliseconds since midnight, taken modulo kDayMs from the epoch count.
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % kDayMs;
}

// A 1000×800 client needs 3,200,000 bytes per slide, so 167 fit; the result is min(wanted, 167),
// and never less than 2 unless fewer were wanted.
int SlidesThatFit(int wanted, int width, int height) {
    // The floor of one byte avoids dividing by zero when the client has no area.
    const int64_t bytes = std::max<int64_t>(1, int64_t{width} * height * kBytesPerPixel);
    const int64_t fit = kSlideMemory / bytes;
    return static_cast<int>(std::min<int64_t>(wanted, std::max<int64_t>(fit, 2)));
}

// Lower-case letters become upper case, other ASCII codes pass unchanged, and anything else
// becomes 0.
char KeyChar(int key) {
    if (key >= 'a' && key <= 'z') return static_cast<char>(key - 'a' + 'A');
    return key > 0 && key < 128 ? static_cast<char>(key) : 0;
}

}  // namespace

bool TPlot1Win::StartAnimation(const AnimationRequest& request, TParamWin* from) {
    // Only one animation runs at a time.
    if (running_) return false;
    const int k = request.index;
    if (k < 0 || k > kParamLastLetter) return false;
    auto run = std::make_unique<Running>();
    run->request = request;
    switch (request.choice.kind) {
        case AnimationKind::None: return false;
        case AnimationKind::Live: run->live.emplace(parameters_, k, request.choice.mode); break;
        case AnimationKind::Clock:
            // A clock that cannot start leaves everything untouched, since nothing has been stored
            // yet.
            if (!ClockAnimation::CanStart(parameters_, request.useStop, request.stopAt)) return false;
            // By hand the clock starts at the value set by hand instead of the time of day.
            run->clock.emplace(parameters_, animationsByHand_ ? handClockMs_ : TimeOfDayMs(), request.useStop,
                               request.stopAt);
            break;
        case AnimationKind::Slides: {
            const platform::Size s = ClientSize();
            const int obtained = SlidesThatFit(request.slides, s.width, s.height);
            run->slideValues = SlideValues(parameters_.Lower(k), parameters_.Upper(k), obtained);
            // No slide values means no show; the window is still unchanged at this point.
            if (run->slideValues.empty()) return false;
            run->slides.reserve(run->slideValues.size());
            break;
        }
    }
    run->from = from;
    // Remembered so that FinishAnimation shows the parameter window again only if it was visible.
    run->fromWasShown = from && !from->IsHidden();
    if (from) from->Hide();
    // The keys that steer the animation go to the graph window.
    BringToFront();
    // The caption saved here is restored by FinishAnimation.
    run->caption = Caption();
    running_ = std::move(run);
    SetKeyPolling(false);
    const AnimationKind kind = request.choice.kind;
    SetCaption(res::String(kind == AnimationKind::Live ? kLiveCaptionString : kStopCaptionString));
    if (!animationsByHand_) {
        // The first frame follows at once; a slide show later resets this timer to the slide
        // pause.
        StartTimer(kFrameTimer, 1);
        if (kind == AnimationKind::Clock) StartTimer(kClockTimer, kClockTickMs);
    }
    return true;
}

void TPlot1Win::ValuesMoved(const std::vector<int>& indexes) {
    bool redraw = false;
    for (int j : indexes) {
        // The moved value is copied into the translator's store before dependents and items see
        // it.
        Translator().Store().slots[At(j)] = parameters_.tables.value[At(j)];
        PassToDependent(j);
        const ParameterChange change = zv::ParameterChanged(dependencies_, Items(), Translator(), j);
        for (int i : change.retrace) ForgetTracing(i);
        // One redraw covers every parameter moved, even when only one of them asked for it.
        redraw = redraw || change.redraw;
    }
    MarkChanged();
    // The frame goes whole into the base picture and then to the screen at once.
    if (redraw) RedrawWhole();
}

void TPlot1Win::AnimationFrame() {
    if (!running_) return;
    Dependencies();
    Running& r = *running_;
    if (r.live) {
        if (r.live->Paused()) return;
        r.live->Frame();
        ValuesMoved(r.live->Animated());
    } else if (r.clock) {
        r.clock->Frame();
        ValuesMoved({kParamAt});
        if (!r.clock->Running()) FinishAnimation();
    } else if (!r.player) {
        PrepareSlide();
    } else {
        ShowSlide(r.player->Advance());
    }
}

void TPlot1Win::AnimationClockTick(int64_t clockMs) {
    if (!running_ || !running_->clock) return;
    Dependencies();
    running_->clock->Tick(clockMs);
    ValuesMoved({kParamAt});
    if (!running_->clock->Running()) FinishAnimation();
}

void TPlot1Win::PrepareSlide() {
    Running& r = *running_;
    const int k = r.request.index;
    // The number of slides made so far is the index of the next one, so slide i shows
    // slideValues[i].
    const int i = static_cast<int>(r.slides.size());
    const int count = static_cast<int>(r.slideValues.size());
    SetCaption(SlidePreparationCaption(i, count));
    parameters_.tables.value[At(k)].re = r.slideValues[At(i)];
    Translator().Store().slots[At(k)] = parameters_.tables.value[At(k)];
    for (int item : zv::ParameterChanged(dependencies_, Items(), Translator(), k).retrace) ForgetTracing(item);
    const platform::Size s = ClientSize();
    platform::Image& slide = r.slides.emplace_back();
    // A client of zero size still gets a 1×1 image.
    slide.Create(std::max(1, s.width), std::max(1, s.height));
    {
        platform::DC dc(slide);
        DrawScreenPicture(dc);
    }
    ShowSlide(i);
    // More slides remain, so the next frame tick prepares the next one.
    if (static_cast<int>(r.slides.size()) < count) return;
    // Every slide is ready: the show begins at the first one.
    r.player.emplace(parameters_, count, r.request.choice.mode);
    SetCaption(res::String(kStopCaptionString));
    ShowSlide(r.player->Current());
    // From now on frames advance the player, at the slide pause.
    if (!animationsByHand_) StartTimer(kFrameTimer, parameters_.slidePause);
}

void TPlot1Win::ShowSlide(int slide) {
    Running& r = *running_;
    // An index outside the prepared slides draws nothing.
    if (slide < 0 || slide >= static_cast<int>(r.slides.size())) return;
    const platform::Image& picture = r.slides[At(slide)];
    if (std::unique_ptr<platform::DC> dc = ClientDC())
        dc->BitBlt(0, 0, picture.Width(), picture.Height(), picture, 0, 0);
}

int TPlot1Win::PreparedSlides() const { return running_ ? static_cast<int>(running_->slides.size()) : 0; }

void TPlot1Win::OnKeyDown(int key, unsigned modifiers) {
    if (!running_) {
        TPlot0Win::OnKeyDown(key, modifiers);
        return;
    }
    Running& r = *running_;
    const char c = KeyChar(key);
    if (r.live) {
        r.live->Key(c);
        if (!r.live->Running()) FinishAnimation();
    } else if (r.clock) {
        r.clock->Key(c);
        if (!r.clock->Running()) FinishAnimation();
    } else if (r.player) {
        // If a key changes the pause, the frame timer restarts at the new pause.
        const int32_t pause = parameters_.slidePause;
        r.player->Key(c);
        if (!r.player->Running()) FinishAnimation();
        else if (pause != parameters_.slidePause && !animationsByHand_) StartTimer(kFrameTimer, parameters_.slidePause);
    } else if (c == kAnimationStopKey) {
        FinishAnimation();
    }
}

void TPlot1Win::OnTimer(int id) {
    if (id == kFrameTimer) AnimationFrame();
    else if (id == kClockTimer) AnimationClockTick(TimeOfDayMs());
    else TPlot0Win::OnTimer(id);
}

void TPlot1Win::StopAnimation() { FinishAnimation(); }

void TPlot1Win::FinishAnimation() {
    if (!running_) return;
    StopTimer(kFrameTimer);
    StopTimer(kClockTimer);
    // Moving running_ out first makes a repeated call return at once and lets keys reach the base
    // layer again.
    const std::unique_ptr<Running> r = std::move(running_);
    SetKeyPolling(true);
    SetCaption(r->caption);
    const int k = r->request.index;
    // A slide show leaves the parameter at the slide on the screen, since
    // that is what the user stopped at.
    if (!r->slides.empty()) {
        // With no player yet, the last slide prepared is the one on the screen.
        const int shown = r->player ? r->player->Current() : static_cast<int>(r->slides.size()) - 1;
        parameters_.tables.value[At(k)].re = r->slideValues[At(shown)];
    }
    std::vector<int> moved{k};
    // A live animation may have moved several parameters; every other kind moved only its own.
    if (r->live) moved = r->live->Animated();
    for (int j : moved) {
        Translator().Store().slots[At(j)] = parameters_.tables.value[At(j)];
        PassToDependent(j);
        ShowParameterValue(j);
    }
    InvalidateBase();
    Invalidate();
    // The parameter window is shown again only if it was visible when the animation started.
    if (r->from && r->fromWasShown) {
        r->from->ShowValue();
        r->from->ShowDialog();
    }
}

}  // namespace zv
