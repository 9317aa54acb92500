/*
 * Reads and writes the three fixed settings blocks and mends them after reading. Block A is int16
 * words followed by zero padding, block B is one byte per flag, and block C is ten-byte reals.
 * Writing clears the words and reals that carry nothing. RepairBlocks clears them on reading,
 * clamps block A words by rule table, and takes from the window's own state what older versions do
 * not store. Only after that does it apply floors and ranges to the reals, so values copied in
 * from the window are checked too.
 */
#include "plot/DocumentBlocks.h"

#include <cmath>

namespace zv {

namespace {

// The bytes of block A beyond its words: written as zeros and skipped on reading.
constexpr std::size_t kBlockAUnusedBytes = kBlockABytes - 2 * kBlockAWords;
constexpr Real kTiny = 1e-16L;

// Block A values that a dialog would refuse.
enum class WordRule { NonZeroToOne, BelowTo, OutsideTo };

struct WordRepair {
    AWord word;
    WordRule rule;
    int16_t low;
    int16_t high;
    int16_t replacement;
};

constexpr WordRepair kWordRepairs[] = {
    {AWord::HideSegments3D, WordRule::NonZeroToOne, 0, 0, 1},
    {AWord::AxesFlag30, WordRule::NonZeroToOne, 0, 0, 1},
    {AWord::Setting3D52, WordRule::BelowTo, 0, 0, 0},
    {AWord::PrinterPen3D, WordRule::BelowTo, 1, 0, 1},
    {AWord::AxisPenScreen, WordRule::BelowTo, 1, 0, 1},
    {AWord::PiCharacter, WordRule::BelowTo, 32, 0, 112},
    {AWord::PolarSectors, WordRule::BelowTo, 2, 0, 8},
    {AWord::FillInequalities, WordRule::NonZeroToOne, 0, 0, 1},
    {AWord::FillMode, WordRule::OutsideTo, 891, 893, 891},
    {AWord::TableRows, WordRule::OutsideTo, 1, 1000, 50},
};

void Apply(const WordRepair& r, int16_t& v) {
    switch (r.rule) {
        case WordRule::NonZeroToOne:
            if (v != 0) v = 1;
            break;
        case WordRule::BelowTo:
            if (v < r.low) v = r.replacement;
            break;
        case WordRule::OutsideTo:
            if (v < r.low || v > r.high) v = r.replacement;
            break;
    }
}

// Block C values that must not fall below a floor; a value that is not a
// number counts as below it.
struct RealFloor {
    CReal real;
    Real floor;
    Real replacement;
};

// Tested as !(value >= floor), so NaN is replaced too: a ZoomFactor that is NaN or below kTiny
// becomes 1.01.
constexpr RealFloor kRealFloors[] = {
    {CReal::ZoomFactor, kTiny, 1.01L},
    {CReal::ScaleRatio, kTiny, 1},
    {CReal::SliderUnits, 3, 100},
    {CReal::SliderPage, 1, 10},
};

// Bounds of a tool's interval with its subdivision count.
struct RealRange {
    CReal low;
    CReal high;
    CReal steps;
    Real defaultSteps;
};

constexpr RealRange kRealRanges[] = {
    {CReal::LineIntegralLow, CReal::LineIntegralHigh, CReal::LineIntegralSteps, 1000},
    {CReal::Flux1Low, CReal::Flux1High, CReal::Flux1Steps, 100},
    {CReal::Flux2Low, CReal::Flux2High, CReal::Flux2Steps, 100},
};

// What a file older than the version does not store: the window keeps its own.
struct VersionedWord {
    AWord word;
    int32_t firstVersion;
};

constexpr VersionedWord kVersionedWords[] = {
    {AWord::Setting46, 13},
    {AWord::AxisLabelSuffix, 18},
};

// Words and reals that carry nothing: written as zeros and ignored when read.
constexpr AWord kZeroWords[] = {AWord::Zero48, AWord::Zero98};
// Byte offsets 60 to 72 in steps of 2 are word indices 30 to 36.
constexpr int kZeroWordRunFirst = 60;  // 60..72: seven zero words
constexpr int kZeroWordRunLast = 72;

struct ZeroReals {
    int first;  // byte offsets, both included
    int last;
};

// Offsets are bytes of ten-byte reals: 100 is index 10, 290..320 are indices 29 to 32, 400 is
// index 40, and 620..790 are indices 62 to 79.
constexpr ZeroReals kZeroReals[] = {{100, 100}, {290, 320}, {400, 400}, {620, 790}};

void ClearUnused(BlockA& a, BlockC& c) {
    for (AWord w : kZeroWords) a[w] = 0;
    for (int off = kZeroWordRunFirst; off <= kZeroWordRunLast; off += 2) a.words[static_cast<std::size_t>(off / 2)] = 0;
    for (const ZeroReals& r : kZeroReals)
        for (int off = r.first; off <= r.last; off += 10) c.reals[static_cast<std::size_t>(off / 10)] = 0;
}

constexpr int32_t kOriginMarkVersion = 16;
constexpr int32_t kMappingValuesVersion = 19;
constexpr int32_t kSetting6Version = 13;
constexpr CReal kMappingValues[] = {CReal::Mapping590, CReal::Mapping600, CReal::Mapping610};

}  // namespace

void WriteBlockA(const BlockA& stored, BinaryWriter& out) {
    BlockA a = stored;
    // ClearUnused clears both blocks, so a throwaway BlockC takes the half that is not written
    // here.
    BlockC unusedReals;
    ClearUnused(a, unusedReals);
    for (int16_t w : a.words) out.I16(w);
    out.Zeros(kBlockAUnusedBytes);
}

void WriteBlockB(const BlockB& b, BinaryWriter& out) {
    for (uint8_t f : b.flags) out.U8(f);
}

void WriteBlockC(const BlockC& stored, BinaryWriter& out) {
    BlockC c = stored;
    // A throwaway BlockA serves the same purpose for block C.
    BlockA unusedWords;
    ClearUnused(unusedWords, c);
    for (Real v : c.reals) out.Real10(v);
}

BlockA ReadBlockA(BinaryReader& in) {
    BlockA a;
    for (int16_t& w : a.words) w = in.I16();
    in.Skip(kBlockAUnusedBytes);
    return a;
}

BlockB ReadBlockB(BinaryReader& in) {
    BlockB b;
    for (uint8_t& f : b.flags) f = in.U8();
    return b;
}

BlockC ReadBlockC(BinaryReader& in) {
    BlockC c;
    for (Real& v : c.reals) v = in.Real10();
    return c;
}

void RepairBlocks(int32_t version, const DocumentState& own, BlockA& a, BlockB& b, BlockC& c) {
    ClearUnused(a, c);
    for (const WordRepair& r : kWordRepairs) Apply(r, a[r.word]);
    // Files before version 13 get Setting6 forced to 1.
    if (version < kSetting6Version) a[AWord::Setting6] = 1;
    for (const VersionedWord& v : kVersionedWords)
        if (version < v.firstVersion) a[v.word] = own.a[v.word];
    if (version < kOriginMarkVersion) b[BFlag::OriginMark] = own.b[BFlag::OriginMark];
    if (version < kMappingValuesVersion)
        for (CReal r : kMappingValues) c[r] = own.c[r];

    for (const RealFloor& f : kRealFloors)
        if (!(c[f.real] >= f.floor)) c[f.real] = f.replacement;
    for (const RealRange& r : kRealRanges) {
        // A non-finite low bound becomes 0 first, so the high-bound test below compares against a
        // finite number.
        if (!std::isfinite(c[r.low])) c[r.low] = 0;
        // A high bound that is not at least kTiny above the low one, or is NaN, becomes low + 1:
        // low 3 with high 2 gives high 4. Step counts below 2, or NaN, take the row's default.
        if (!(c[r.high] >= c[r.low] + kTiny)) c[r.high] = c[r.low] + 1;
        if (!(c[r.steps] >= 2)) c[r.steps] = r.defaultSteps;
    }
}

}  // namespace zv
