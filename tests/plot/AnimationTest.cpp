// The parameter animations, advanced by made-up frames, keys and clock ticks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "plot/Animation.h"
#include "resources/Resources.h"

namespace zv {
namespace {

// Parameter slot indices for the letters A, B and C.
constexpr int kA = 1, kB = 2, kC = 3;

// Sets the real parts of the lower, upper and current values and the bar units. A live step is
// (upper - lower) / units, so 0..4 in 4 units gives a step of 1.
ParameterStore StoreWithRange(int index, Real lower, Real upper, Real value, int32_t units) {
    ParameterStore s = MakeDefaultParameters();
    s.tables.lower[static_cast<std::size_t>(index)] = Complex(lower, 0);
    s.tables.upper[static_cast<std::size_t>(index)] = Complex(upper, 0);
    s.tables.value[static_cast<std::size_t>(index)] = Complex(value, 0);
    s.barUnits = units;
    return s;
}

// Runs one frame, then reads the value, and repeats this for each frame. The result holds one
// value per frame.
std::vector<Real> Frames(LiveAnimation& anim, const ParameterStore& s, int index, int frames) {
    std::vector<Real> values;
    for (int f = 0; f < frames; ++f) {
        anim.Frame();
        values.push_back(s.Value(index));
    }
    return values;
}

// One frame-by-frame expectation for a mode and a starting value.
struct LiveRow {
    const char* name;
    AnimationMode mode;
    Real start;
    std::vector<Real> expected;
};

// Range 0..4 in 4 bar units: a step of 1.
const LiveRow kLiveRows[] = {
    // A step that would leave the range is undone, so the end value shows twice.
    {"BounceTurnsAtTheTop", AnimationMode::Bounce, 2, {3, 4, 4, 3, 2, 1, 0, 0, 1}},
    {"WrapGoesRoundToTheBottom", AnimationMode::Wrap, 2, {3, 4, 0, 1, 2, 3, 4, 0}},
};

class LiveSequence : public ::testing::TestWithParam<LiveRow> {};

TEST_P(LiveSequence, ValuesFrameByFrame) {
    const LiveRow& r = GetParam();
    ParameterStore s = StoreWithRange(kA, 0, 4, r.start, 4);
    LiveAnimation anim(s, kA, r.mode);
    EXPECT_EQ(anim.Step(kA), 1);
    EXPECT_EQ(Frames(anim, s, kA, static_cast<int>(r.expected.size())), r.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, LiveSequence, ::testing::ValuesIn(kLiveRows),
                         [](const auto& info) { return std::string(info.param.name); });

// One frame takes 1 to 2. The space turns the direction, giving 1 and 0, after which -1 wraps to
// the top, 4, and then 3.
TEST(LiveAnimation, SpaceReversesAndWrapGoesRoundAtTheBottomToo) {
    ParameterStore s = StoreWithRange(kA, 0, 4, 1, 4);
    LiveAnimation anim(s, kA, AnimationMode::Wrap);
    anim.Frame();
    EXPECT_EQ(s.Value(kA), 2);
    anim.Key(' ');
    EXPECT_EQ(Frames(anim, s, kA, 4), (std::vector<Real>{1, 0, 4, 3}));
}

TEST(LiveAnimation, BounceAtTheBottomAfterReversing) {
    ParameterStore s = StoreWithRange(kA, 0, 4, 1, 4);
    LiveAnimation anim(s, kA, AnimationMode::Bounce);
    // Reversed before the first frame: 1 goes to 0, the step to -1 is undone so 0 shows again, and
    // the values then climb 1, 2.
    anim.Key(' ');
    EXPECT_EQ(Frames(anim, s, kA, 4), (std::vector<Real>{0, 0, 1, 2}));
}

TEST(LiveAnimation, LinkedLettersMoveTogetherOthersStay) {
    ParameterStore s = MakeDefaultParameters();
    SetLinkedLetters(s, "AB");
    LiveAnimation a(s, kA, AnimationMode::Bounce);
    // The chosen letter comes first, followed by the others linked to it.
    EXPECT_EQ(a.Animated(), (std::vector<int>{kA, kB}));
    a.Frame();
    a.Frame();
    // The default step is 0.2, so two frames move both linked letters from 0 to 0.4.
    EXPECT_NEAR(static_cast<double>(s.Value(kA)), 0.4, 1e-15);
    EXPECT_NEAR(static_cast<double>(s.Value(kB)), 0.4, 1e-15);
    EXPECT_EQ(s.Value(kC), 0);

    // C is not linked, so animating it moves only C, and A keeps 0.4.
    LiveAnimation c(s, kC, AnimationMode::Bounce);
    EXPECT_EQ(c.Animated(), (std::vector<int>{kC}));
    c.Frame();
    EXPECT_NEAR(static_cast<double>(s.Value(kC)), 0.2, 1e-15);
    EXPECT_NEAR(static_cast<double>(s.Value(kA)), 0.4, 1e-15);
}

TEST(LiveAnimation, LinkedLetterAnimatedFromAnotherLinkedOne) {
    ParameterStore s = MakeDefaultParameters();
    SetLinkedLetters(s, "AB");
    LiveAnimation b(s, kB, AnimationMode::Wrap);
    EXPECT_EQ(b.Animated(), (std::vector<int>{kB, kA}));
}

TEST(LiveAnimation, EachLinkedLetterStepsOverItsOwnRange) {
    // A spans 0..1 and B spans 0..100, both in 100 units, so one frame moves A by 0.01 and B by 1.
    ParameterStore s = StoreWithRange(kA, 0, 1, 0, 100);
    s.tables.lower[kB] = Complex(0, 0);
    s.tables.upper[kB] = Complex(100, 0);
    s.tables.value[kB] = Complex(0, 0);
    SetLinkedLetters(s, "AB");
    LiveAnimation anim(s, kA, AnimationMode::Bounce);
    anim.Frame();
    EXPECT_NEAR(static_cast<double>(s.Value(kA)), 0.01, 1e-15);
    EXPECT_NEAR(static_cast<double>(s.Value(kB)), 1, 1e-15);
}

TEST(LiveAnimation, FasterThreeTimesIsKeptForTheNextAnimation) {
    ParameterStore s = MakeDefaultParameters();
    {
        LiveAnimation anim(s, kA, AnimationMode::Bounce);
        const Real before = anim.Step(kA);
        for (int i = 0; i < 3; ++i) anim.Key('R');
        // Each 'R' multiplies the step by 1.25, and 1.25³ = 1.953125.
        EXPECT_NEAR(static_cast<double>(anim.Step(kA) / before), 1.953125, 1e-15);
        anim.Key('S');
        EXPECT_FALSE(anim.Running());
    }
    // The speed factor lives in the store, so the next animation starts with it: 20 × 1.953125 /
    // 100.
    EXPECT_NEAR(static_cast<double>(s.speed), 1.953125, 1e-15);
    LiveAnimation next(s, kA, AnimationMode::Bounce);
    EXPECT_NEAR(static_cast<double>(next.Step(kA)), 20 * 1.953125 / 100, 1e-15);
    next.Key('L');
    // 'L' divides the speed by 1.25: 1.953125 / 1.25 = 1.5625.
    EXPECT_NEAR(static_cast<double>(s.speed), 1.5625, 1e-15);
}

TEST(LiveAnimation, PauseHoldsTheFrameAndStopKeepsTheValuesReached) {
    ParameterStore s = StoreWithRange(kA, 0, 4, 0, 4);
    LiveAnimation anim(s, kA, AnimationMode::Bounce);
    // One frame takes the value from 0 to 1. While paused, frames leave it at 1, and a second 'P'
    // resumes.
    anim.Frame();
    anim.Key('P');
    EXPECT_TRUE(anim.Paused());
    anim.Frame();
    anim.Frame();
    EXPECT_EQ(s.Value(kA), 1);
    anim.Key('x');  // other keys mean nothing
    anim.Key('P');
    anim.Frame();
    EXPECT_EQ(s.Value(kA), 2);
    // After 'S', frames no longer change the value, which keeps the 2 it reached.
    anim.Key('S');
    anim.Frame();
    EXPECT_EQ(s.Value(kA), 2);
}

TEST(LiveAnimation, EmptyRangeStillMoves) {
    ParameterStore s = StoreWithRange(kA, 1, 1, 1, 100);
    LiveAnimation anim(s, kA, AnimationMode::Wrap);
    // A zero-width range still steps by 1/units, here 1/100.
    EXPECT_NEAR(static_cast<double>(anim.Step(kA)), 0.01, 1e-18);
}

TEST(Animation, ButtonsChooseTheAnimation) {
    struct Row {
        const char* name;
        int slot, command;
        bool box271;
        AnimationKind kind;
        AnimationMode mode;
    };
    // 738 chooses Bounce and 740 chooses Wrap. With box271 set, a letter or kParamWindowAll gives
    // slides. kParamAt gives the clock only with 740, whether or not box271 is set, and any other
    // button gives None. The mode is compared only when the kind is not None.
    const Row rows[] = {
        {"LetterBounce", kA, 738, false, AnimationKind::Live, AnimationMode::Bounce},
        {"LetterWrap", kA, 740, false, AnimationKind::Live, AnimationMode::Wrap},
        {"LetterSlidesBounce", kB, 738, true, AnimationKind::Slides, AnimationMode::Bounce},
        {"AllWindowSlidesWrap", kParamWindowAll, 740, true, AnimationKind::Slides, AnimationMode::Wrap},
        {"ClockWithStop", kParamAt, 740, true, AnimationKind::Clock, AnimationMode::Wrap},
        {"ClockWithoutStop", kParamAt, 740, false, AnimationKind::Clock, AnimationMode::Wrap},
        {"ClockHasNoBounce", kParamAt, 738, false, AnimationKind::None, AnimationMode::Bounce},
        {"OtherButton", kA, 804, false, AnimationKind::None, AnimationMode::Bounce},
    };
    for (const Row& r : rows) {
        const AnimationChoice c = ChooseAnimation(r.slot, r.command, r.box271);
        EXPECT_EQ(c.kind, r.kind) << r.name;
        if (c.kind != AnimationKind::None) {
            EXPECT_EQ(c.mode, r.mode) << r.name;
        }
    }
}

TEST(Animation, CaptionsAreInTheProgramsCodePage) {
    // The UTF-8 literals are converted to Cp1252 before the comparison, because the resource
    // strings are stored in that code page.
    EXPECT_EQ(res::String(kLiveCaptionString), Utf8ToCp1252("S=salir P=pausa R=mas rápido L=mas lento"));
    EXPECT_EQ(res::String(kStopCaptionString), "presione S para salir");
    EXPECT_EQ(res::String(kLinkedPromptString), Utf8ToCp1252("lista de paramétros"));
    EXPECT_EQ(res::String(kLinkedCaptionString), "barras liadas");
}

TEST(ClockAnimation, TicksSetElapsedTimeFramesAdvanceByTheIncrement) {
    ParameterStore s = MakeDefaultParameters();
    // The real part is the starting value 10 and the imaginary part is the per-frame increment
    // 0.01, so two frames reach 10.02.
    s.tables.value[kParamAt] = Complex(10, 0.01L);
    ClockAnimation clock(s, 1000);
    clock.Frame();
    clock.Frame();
    EXPECT_NEAR(static_cast<double>(s.Value(kParamAt)), 10.02, 1e-15);
    // A tick sets the value to the start plus the elapsed milliseconds / 1000: 10 + 50/1000 =
    // 10.05. The increment is re-estimated as 0.05 over 2 frames, which is 0.025.
    clock.Tick(1050);  // 50 ms after the start, after two frames
    EXPECT_NEAR(static_cast<double>(s.Value(kParamAt)), 10.05, 1e-15);
    EXPECT_NEAR(static_cast<double>(clock.Increment()), 0.025, 1e-15) << "50 ms over two frames";
    for (int i = 0; i < 5; ++i) clock.Frame();
    // Five frames add 5 × 0.025, taking 10.05 to 10.175.
    EXPECT_NEAR(static_cast<double>(s.Value(kParamAt)), 10.175, 1e-15);
    clock.Tick(1100);
    // At 100 ms the value is reset to 10.1. The last 0.05 seconds covered 5 frames, so the new
    // increment is 0.01.
    EXPECT_NEAR(static_cast<double>(s.Value(kParamAt)), 10.1, 1e-15);
    EXPECT_NEAR(static_cast<double>(clock.Increment()), 0.01, 1e-15) << "re-estimated from the real rate";
    clock.Key('R');
    EXPECT_TRUE(clock.Running()) << "only S is read";
    clock.Key('S');
    EXPECT_FALSE(clock.Running());
    EXPECT_NEAR(static_cast<double>(s.tables.value[kParamAt].im), 0.01, 1e-15) << "kept for the next run";
}

TEST(ClockAnimation, ClockWrapsAtMidnight) {
    ParameterStore s = MakeDefaultParameters();
    // Starting 100 ms before midnight, a tick at 150 ms counts 100 + 150 = 250 ms elapsed, which
    // gives 0.25.
    ClockAnimation clock(s, kDayMs - 100);
    clock.Tick(150);
    EXPECT_NEAR(static_cast<double>(s.Value(kParamAt)), 0.25, 1e-15);
}

TEST(ClockAnimation, StopValueEndsTheAnimation) {
    ParameterStore s = MakeDefaultParameters();
    ClockAnimation clock(s, 0, true, 0.12L);
    // Ticks give 0.05 and then 0.1. The tick at 150 would give 0.15, which passes the stop value
    // 0.12, so the value is clamped to 0.12, the animation stops, and later ticks change nothing.
    clock.Tick(50);
    clock.Tick(100);
    EXPECT_TRUE(clock.Running());
    clock.Tick(150);
    EXPECT_FALSE(clock.Running());
    EXPECT_EQ(s.Value(kParamAt), 0.12L);
    clock.Tick(200);
    EXPECT_EQ(s.Value(kParamAt), 0.12L);
}

TEST(ClockAnimation, DoesNotStartWhenTheStopValueIsNotAhead) {
    ParameterStore s = MakeDefaultParameters();
    s.tables.value[kParamAt].re = 5;
    // With a stop value, the clock starts only if the stop lies strictly above the current value.
    // Without a stop value, it always starts.
    EXPECT_FALSE(ClockAnimation::CanStart(s, true, 5));
    EXPECT_FALSE(ClockAnimation::CanStart(s, true, 4));
    EXPECT_TRUE(ClockAnimation::CanStart(s, true, 5.001L));
    EXPECT_TRUE(ClockAnimation::CanStart(s, false, 4));
    // A clock built with a stop that is not ahead never runs, and its ticks leave the value alone.
    ClockAnimation clock(s, 0, true, 5);
    EXPECT_FALSE(clock.Running());
    clock.Tick(1000);
    EXPECT_EQ(s.Value(kParamAt), 5);
}

TEST(Slides, ValuesFromTheLowerToTheUpperLimit) {
    // m values, evenly spaced and including both limits: for -10..10 with m = 5, the spacing is 20
    // / 4 = 5.
    EXPECT_EQ(SlideValues(-10, 10, 5), (std::vector<Real>{-10, -5, 0, 5, 10}));
    EXPECT_EQ(SlideValues(0, 1, 3), (std::vector<Real>{0, 0.5L, 1}));
    // A zero-width range is stepped as if it were 1 wide: 1 / (3 - 1) = 0.5 from 2.
    EXPECT_EQ(SlideValues(2, 2, 3), (std::vector<Real>{2, 2.5L, 3})) << "an empty range steps by 1/m";
    EXPECT_TRUE(SlideValues(0, 1, 1).empty()) << "one bitmap is no animation";
    // The first slide index, 0, is shown as 1.
    EXPECT_EQ(SlidePreparationCaption(0, 5), "1 diapositivas de 5");
}

struct PlayRow {
    const char* name;
    AnimationMode mode;
    std::vector<int> frames;
};

// With 4 slides, Bounce turns at 3 and at 0 without showing either end twice, unlike the live
// Bounce. Wrap goes from 3 back to 0.
const PlayRow kPlayRows[] = {
    {"BounceTurnsAtBothEnds", AnimationMode::Bounce, {1, 2, 3, 2, 1, 0, 1, 2}},
    {"WrapStartsAgain", AnimationMode::Wrap, {1, 2, 3, 0, 1, 2, 3, 0}},
};

class SlidePlay : public ::testing::TestWithParam<PlayRow> {};

TEST_P(SlidePlay, FrameSequence) {
    const PlayRow& r = GetParam();
    ParameterStore s = MakeDefaultParameters();
    SlidePlayer player(s, 4, r.mode);
    // Advance returns the index of the slide it moved to, starting from slide 0.
    EXPECT_EQ(player.Current(), 0);
    std::vector<int> shown;
    for (std::size_t i = 0; i < r.frames.size(); ++i) shown.push_back(player.Advance());
    EXPECT_EQ(shown, r.frames);
}

INSTANTIATE_TEST_SUITE_P(Rows, SlidePlay, ::testing::ValuesIn(kPlayRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SlidePlayer, KeysReverseAndChangeThePause) {
    ParameterStore s = MakeDefaultParameters();
    SlidePlayer player(s, 4, AnimationMode::Wrap);
    player.Advance();
    player.Key(' ');
    // After one advance to 1, the space reverses the direction, so the next slides are 0 and then
    // 3, wrapping backwards.
    EXPECT_EQ(player.Advance(), 0);
    EXPECT_EQ(player.Advance(), 3) << "wrapping backwards";
    player.Key('L');
    EXPECT_EQ(player.PauseMs(), 155);
    // The pause is read from the store, so setting slidePause to 7 changes what 'R' starts from.
    // 'R' takes 7 down to 2.
    s.slidePause = 7;
    player.Key('R');
    EXPECT_EQ(player.PauseMs(), 2);
    player.Key('R');
    // At 2, a further 'R' leaves the pause unchanged.
    EXPECT_EQ(player.PauseMs(), 2) << "below 6 ms the pause stays";
    player.Key('S');
    EXPECT_FALSE(player.Running());
}

}  // namespace
}  // namespace zv
