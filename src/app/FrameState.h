#pragma once
// The main frame's memory between runs: its normal rectangle, whether it was
// maximised, and the two launch options, kept in the 19-byte file "zv.ini"
// of the settings directory. Reading never fails loudly: whatever is wrong
// with the file, the frame starts with the values it was made with.
#include <array>
#include <cstdint>
#include <string>

#include "base/Random.h"

namespace zv {

// The placement record every window keeps of itself.
struct FrameRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint8_t maximised = 0;
    friend bool operator==(const FrameRect&, const FrameRect&) = default;
};

// What new windows are launched with: open the last document of their kind,
// and ignore their defaults files. Never both on.
struct LaunchOptions {
    bool openLast = false;
    bool useDefaults = true;
    friend bool operator==(const LaunchOptions&, const LaunchOptions&) = default;
};

struct FrameState {
    FrameRect rect;
    LaunchOptions options;
    friend bool operator==(const FrameState&, const FrameState&) = default;
};

inline constexpr const char* kFrameStateFileName = "zv.ini";
inline constexpr int kFrameStateSize = 19;
using FrameStateBytes = std::array<uint8_t, kFrameStateSize>;

// A new frame: a random place near the top left, 200 x 120, options at
// "use defaults" only. Draws twice from `random`.
FrameState InitialFrameState(RandomSource& random);

FrameStateBytes PackFrameState(const FrameState& state);
// False (and `state` untouched) when a byte flag is neither 0 nor 1. With
// both options set, "open last" is dropped.
bool UnpackFrameState(const FrameStateBytes& bytes, FrameState& state);

// Reads the file at `path` into `state`. Any failure (missing, short, not a
// plain file, bad flags) returns false and leaves `state` as it was.
bool ReadFrameStateFile(const std::string& path, FrameState& state);
// Creates or overwrites the file; false when it cannot be written.
bool WriteFrameStateFile(const std::string& path, const FrameState& state);

// A rectangle outside a W x H screen, or smaller than 120 x 72, becomes a
// 120 x 72 one within 30 pixels of the top left corner. The maximised flag
// is cleared by the repair. Returns true when it repaired.
bool RepairFrameRect(FrameRect& rect, int screenWidth, int screenHeight, RandomSource& random);

// The menu toggles: each flips its option and turns the other one off.
void ToggleOpenLast(LaunchOptions& options);
void ToggleUseDefaults(LaunchOptions& options);

}  // namespace zv
