/*
 * Builds the settings of a new window. Three tables give the block A words, the block C reals and
 * the block B flags that are stored as 1 when off. MakeDefaultDocument writes them over a
 * value-initialised DocumentState, so every word, real and flag not listed stays zero.
 */
#include "plot/DocumentState.h"

namespace zv {

namespace {

// The enum holds a byte offset; BlockA halves it, so TableRows at 92 lands in word 46.
struct WordDefault {
    AWord word;
    int16_t value;
};

// What a new window shows; the reader's repairs fall back to the same values.
constexpr WordDefault kWordDefaults[] = {
    {AWord::Decimals, 5},          {AWord::MouseMode, 125},      {AWord::LabelFrequencyX, 1},
    {AWord::LabelFrequencyY, 1},   {AWord::TickSize, 10},        {AWord::AxisPenPrinter, 2},
    {AWord::Top, -1},              {AWord::Decimals2, 7},        {AWord::GridFlags, 15},
    {AWord::PrinterPen3D, 1},      {AWord::AxisPenScreen, 1},    {AWord::PiCharacter, 112},
    {AWord::PolarSectors, 8},      {AWord::NameLength, 20},      {AWord::FillMode, 891},
    {AWord::EvaluatedPresent, -1}, {AWord::TableRows, 50},
};

struct RealDefault {
    CReal real;
    Real value;
};

// BlockC divides the offset by 10, so ZoomFactor at 250 is real 25.
constexpr RealDefault kRealDefaults[] = {
    {CReal::HalfWidth, 5},
    {CReal::XMin, -5},
    {CReal::XMax, 5},
    {CReal::YMin, -5},
    {CReal::YMax, 5},
    {CReal::AnimationSpeed, 1},
    {CReal::TickX, 1},
    {CReal::TickY, 1},
    {CReal::ZoomFactor, 1.01L},
    {CReal::RecentreFactor, 0.1L},
    {CReal::CentroidDarts, 10000},
    {CReal::TrajectoryDelay, 400},
    {CReal::SlidePause, 150},
    {CReal::ScaleRatio, 1},
    {CReal::SliderUnits, 100},
    {CReal::SliderPage, 10},
    {CReal::LineIntegralHigh, 1},
    {CReal::LineIntegralSteps, 1000},
    {CReal::Flux1High, 1},
    {CReal::Flux1Steps, 100},
    {CReal::Flux2High, 1},
    {CReal::Flux2Steps, 100},
};

// Flags stored as "1 when off or closed".
constexpr BFlag kFlagsSetByDefault[] = {
    BFlag::AxesShown,         BFlag::TicksShown,          BFlag::RealParameters,       BFlag::NoNotebook,
    BFlag::NotBlackGraphics,  BFlag::NoToolOption,        BFlag::SimultaneousClosed,   BFlag::NoEvaluateParameters,
};

}  // namespace

DocumentState MakeDefaultDocument(int32_t kind) {
    DocumentState s;
    s.kind = kind;
    for (const WordDefault& d : kWordDefaults) s.a[d.word] = d.value;
    for (const RealDefault& d : kRealDefaults) s.c[d.real] = d.value;
    for (BFlag f : kFlagsSetByDefault) s.b[f] = 1;
    // Flags 22 to 22 + 24 = 46 are set, so every parameter window starts closed.
    constexpr int kParameterWindows = 25;  // @, A..W and the A-W window
    for (int i = 0; i < kParameterWindows; ++i) s.b.flags[static_cast<std::size_t>(BFlag::FirstParameterWindow) + i] = 1;
    return s;
}

}  // namespace zv
