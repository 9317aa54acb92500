// The z-axis spin: the picture rendered once for each of the slides of a
// whole turn, then played from those pictures on a timer until S.
#include <numbers>
#include <string>

#include "platform/DC.h"
#include "platform/Image.h"
#include "plot/CurveDrawing.h"
#include "plot3d/windows/SpinSlides.h"
#include "resources/Resources.h"

namespace zv {

namespace {

constexpr int kSlidesOf = 1464;   // " diapositivas de "
constexpr int kPressS = 1461;     // "presione S para salir"
// One delay unit stands for the busy-wait of 2000 cosines: about 0.1 ms.
constexpr int kUnitsPerMs = 10;

char Upper(int key) { return key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : static_cast<char>(key); }

}  // namespace



int TPlotRWin::SpinTimerMs() const { return std::max(1, scene_.spinDelay / kUnitsPerMs); }

void TPlotRWin::SpinCommand() {
    if (spin_) return;
    auto spin = std::make_unique<Spin>();
    spin->observer = scene_.observer;
    spin->rotationStep = scene_.rotationStep;
    spin->caption = Caption();
    const int n = scene_.slideCount;
    scene_.rotationStep = 2 * std::numbers::pi_v<Real> / n;
    // The drawing runs whole: the keys are read here, between pictures.
    SetKeyPolling(false);
    bool stopped = false;
    for (int k = 1; k <= n && !stopped; ++k) {
        RotateObserver(scene_, false);
        platform::Image slide = DrawPicture(1);
        if (slide.Width() <= 0) break;  // no room for more pictures: play those made
        spin->slides.push_back(std::move(slide));
        SetCaption(std::to_string(k) + res::String(kSlidesOf) + std::to_string(n) + "; " + res::String(kPressS));
        stopped = PollKey() == kStopKey;
    }
    SetKeyPolling(true);
    const bool enough = spin->slides.size() >= 2;
    spin_ = std::move(spin);
    if (stopped || !enough) {
        EndSpin();
        if (!enough && !stopped) ShowErrorCode(err::kPocaMemoria);
        return;
    }
    if (!spinByHand_) StartTimer(kSpinTimer, SpinTimerMs());
    Invalidate();
}

void TPlotRWin::SpinStep() {
    if (!spin_) return;
    const std::size_t n = spin_->slides.size();
    spin_->shown = (spin_->shown + (spin_->direction > 0 ? 1 : n - 1)) % n;
    Invalidate();
}

void TPlotRWin::SpinKey(int key) {
    if (!spin_) return;
    switch (Upper(key)) {
        case 'S': EndSpin(); return;
        case ' ': spin_->direction = -spin_->direction; return;
        case 'L': scene_.spinDelay += 5; break;
        case 'R':
            if (scene_.spinDelay > 5) scene_.spinDelay -= 5;
            break;
        default: return;
    }
    if (!spinByHand_) StartTimer(kSpinTimer, SpinTimerMs());
}

void TPlotRWin::EndSpin() {
    if (!spin_) return;
    if (!spinByHand_) StopTimer(kSpinTimer);
    scene_.observer = spin_->observer;
    scene_.rotationStep = spin_->rotationStep;
    UpdateProjection(scene_);
    SetCaption(spin_->caption);
    spin_.reset();
    InvalidateBase();
}

int TPlotRWin::SpinSlides() const { return spin_ ? static_cast<int>(spin_->slides.size()) : 0; }
int TPlotRWin::SpinShown() const { return spin_ ? static_cast<int>(spin_->shown) : -1; }

void TPlotRWin::OnPaint(platform::DC& dc) {
    if (!spin_) return TPlotQWin::OnPaint(dc);
    const platform::Image& slide = spin_->slides[spin_->shown];
    dc.BitBlt(0, 0, slide.Width(), slide.Height(), slide, 0, 0);
}

void TPlotRWin::OnTimer(int id) {
    if (id == kSpinTimer) return SpinStep();
    TPlotQWin::OnTimer(id);
}

void TPlotRWin::OnKeyDown(int key, unsigned modifiers) {
    if (spin_) return SpinKey(key);
    TPlotQWin::OnKeyDown(key, modifiers);
}

}  // namespace zv
