#include "ode/windows/TrajectoryRun.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/DC.h"
#include "plot/ItemKind.h"
#include "plot/windows/TPlot111Win.h"

namespace zv {
namespace {

using Clock = std::chrono::steady_clock;

// The screen follows a watched trajectory at least this often, and a pause
// sleeps at most this long between two looks at the keyboard.
constexpr auto kFrame = std::chrono::milliseconds(30);
constexpr auto kSlice = std::chrono::milliseconds(5);
// Drawn trajectories read the keyboard at the first step and every 64th.
constexpr uint32_t kPollEvery = 64;

}  // namespace

TrajectoryRun::TrajectoryRun(TPlot111Win& window, const PlotItem& item, bool watch, int32_t delay)
    : window_(window),
      item_(item),
      watch_(watch),
      view_(window.TrajectoryViewOf(item)),
      pausePerStep_(std::max<int32_t>(0, delay) * kDelayUnit),
      options_(window.DrawOptions()),
      terms_(item.kind == KindCode(ItemKind::Recursion) || item.kind == KindCode(ItemKind::SpaceRecursion)),
      timed_(item.kind == KindCode(ItemKind::VectorField) || item.kind == KindCode(ItemKind::SpaceField)) {
    drawing_.pen = ItemPen(item, options_);
    if (timed_ && watch) field_.emplace(item, window.Translator(), window.TrajectoryRoomOf(item));
    if (watch) {
        // The picture under the trajectory must be up to date before steps go over it.
        window_.Invalidate();
        window_.UpdateWindow();
    }
    shown_ = Clock::now();
}

TrajectoryRun::~TrajectoryRun() = default;

void TrajectoryRun::Begin(const ItemAttachment& record) {
    strokes_.reset();
    // What is left of the previous record goes to the time windows in its own pen.
    ShowTimeSteps();
    timePath_.clear();
    const TrajectorySettings& settings = window_.TrajectoryOptions();
    strobe_ = settings.stroboscope && timed_;
    if (strobe_) drawing_.dotRadius = MarkerRadiusPx(settings.strobeSize, options_.deviceWidthPx, options_.resolutionFactor);
    if (terms_)
        drawing_.dotRadius = std::max(drawing_.dotRadius, MarkerRadiusPx(record.penWidth, options_.deviceWidthPx,
                                                                          options_.resolutionFactor));
    pen_ = TrajectoryPen(record, options_);
    strokes_.emplace(window_.Map(), drawing_, pen_, record, strobe_ ? &settings : nullptr);
    hasPoint_ = false;
}

void TrajectoryRun::Point(Real t, const Vec3& p) {
    hasPoint_ = true;
    t_ = t;
    point_ = p;
    if (watch_ && timed_) timePath_.push_back({t, p});
    if (!strokes_) return;
    WorldPoint w;
    const bool shown = view_.place(p, w);
    if (terms_) {
        if (shown) drawing_.dots.push_back(window_.Map().ToPixel(w));
        if (!item_.ConnectPoints()) return;
    }
    strokes_->Add(t, w, shown);
}

void TrajectoryRun::Gap() {
    if (strokes_) strokes_->Gap();
}

StopPoll TrajectoryRun::Poll() {
    return [this] { return AfterStep(); };
}

int16_t TrajectoryRun::ReadStopKey() { return window_.PollKey() == kStopKey ? kStopKey : 0; }

int16_t TrajectoryRun::AfterStep() {
    if (!watch_) return (calls_++ % kPollEvery) == 0 ? ReadStopKey() : 0;
    owed_ += pausePerStep_;
    if (Clock::now() - shown_ >= kFrame) Show();
    // The pause is slept in slices, with the keyboard read between them.
    while (owed_ >= kSlice) {
        if (const int16_t key = ReadStopKey()) return key;
        std::this_thread::sleep_for(kSlice);
        owed_ -= std::chrono::duration_cast<std::chrono::microseconds>(kSlice);
        if (Clock::now() - shown_ >= kFrame) Show();
    }
    return ReadStopKey();
}

void TrajectoryRun::Show() {
    if (strokes_) strokes_->Flush();
    if (!drawing_.runs.empty() || !drawing_.dots.empty()) window_.DrawOverItems(drawing_);
    drawing_.runs.clear();
    drawing_.dots.clear();
    window_.UpdateWindow();
    DrawFieldVector();
    ShowTimeSteps();
    shown_ = Clock::now();
}

void TrajectoryRun::ShowTimeSteps() {
    if (timePath_.size() < 2) return;
    window_.DrawTimeSteps(timePath_, pen_);
    // The next steps join on from the last one shown.
    timePath_.erase(timePath_.begin(), timePath_.end() - 1);
}

void TrajectoryRun::DrawFieldVector() {
    if (!field_ || !hasPoint_) return;
    const WorldMap& map = window_.Map();
    WorldPoint at, ahead;
    if (!view_.place(point_, at)) return;
    Vec3 v;
    if (!field_->Velocity(point_, t_, v)) return;
    // The vector's direction on the screen: where a short step along it
    // goes (in space, projected).
    const Real speed = std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z);
    if (!(speed > 0) || !std::isfinite(speed)) return;
    const Real h = map.PixelSizeX() / speed;
    if (!view_.project({point_.x + h * v.x, point_.y + h * v.y, point_.z + h * v.z}, ahead)) return;
    const Real px = (ahead.x - at.x) / map.PixelSizeX(), py = -(ahead.y - at.y) / map.PixelSizeY();
    const Real len = std::hypot(px, py);
    if (!(len > 0) || !std::isfinite(len)) return;
    // As long as the field's own segments, at least a few pixels.
    const Real length =
        std::max<Real>(8, std::clamp<int32_t>(item_.fieldLength, 1, 400) * static_cast<Real>(map.Image().width) / 1000);
    const Real ux = px / len, uy = py / len;
    const PixelPoint from = map.ToPixel(at);
    const int x1 = RoundToInt(from.x + length * ux), y1 = RoundToInt(from.y + length * uy);
    const Real head = length / 3;
    std::unique_ptr<platform::DC> dc = window_.ClientDC();
    const ColourTable& colours = window_.Colours();
    dc->SetPen(platform::PenStyle::Solid, 1, static_cast<platform::ColorRef>(colours.Entry(item_.colour2)));
    dc->MoveTo(from.x, from.y);
    dc->LineTo(x1, y1);
    // The arrow's head, its two strokes at 30 degrees either side.
    for (const Real side : {-0.5L, 0.5L}) {
        const Real hx = -ux * 0.866L - side * uy, hy = -uy * 0.866L + side * ux;
        dc->MoveTo(x1, y1);
        dc->LineTo(RoundToInt(x1 + head * hx), RoundToInt(y1 + head * hy));
    }
}

void TrajectoryRun::Finish() {
    strokes_.reset();
    ShowTimeSteps();
    // In space the picture is drawn again, so that what passes behind a
    // surface is hidden; in the plane what is left goes over the items.
    if (window_.ShowsSpace()) window_.InvalidateBase();
    else if (!drawing_.runs.empty() || !drawing_.dots.empty()) window_.DrawOverItems(drawing_);
    drawing_.runs.clear();
    drawing_.dots.clear();
    // The field vector goes with the next paint.
    window_.Invalidate();
    window_.UpdateWindow();
}

}  // namespace zv
