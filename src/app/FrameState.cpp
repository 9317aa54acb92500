/*
 * Converts the frame state to and from a fixed 19-byte record and reads and writes it as a binary
 * file. Bytes 0..15 hold x, y, width and height as little-endian int32, and bytes 16..18 are the
 * maximised, open-last and use-defaults flags, each 0 or 1. Reading validates before it assigns,
 * so `state` changes only on full success. RepairFrameRect and the toggles keep the rectangle
 * usable and the options exclusive.
 */
#include "app/FrameState.h"

#include <filesystem>
#include <fstream>

namespace zv {

namespace {

// Least significant byte first: 300 is stored as 2C 01 00 00.
void PutInt32(uint8_t* at, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(u >> (8 * i));
}

int32_t GetInt32(const uint8_t* at) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(at[i]) << (8 * i);
    return static_cast<int32_t>(u);
}

}  // namespace

FrameState InitialFrameState(RandomSource& random) {
    FrameState state;
    const int32_t r1 = random.Next();
    const int32_t r2 = random.Next();
    // The offsets r1 % 200 and r2 % 40 move a non-negative draw up to 199 and 39 pixels from (100,
    // 20).
    state.rect = {100 + r1 % 200, 20 + r2 % 40, 200, 120, 0};
    state.options = {false, true};
    return state;
}

FrameStateBytes PackFrameState(const FrameState& state) {
    FrameStateBytes bytes{};
    PutInt32(&bytes[0], state.rect.x);
    PutInt32(&bytes[4], state.rect.y);
    PutInt32(&bytes[8], state.rect.width);
    PutInt32(&bytes[12], state.rect.height);
    bytes[16] = state.rect.maximised ? 1 : 0;
    bytes[17] = state.options.openLast ? 1 : 0;
    bytes[18] = state.options.useDefaults ? 1 : 0;
    return bytes;
}

bool UnpackFrameState(const FrameStateBytes& bytes, FrameState& state) {
    // The flags are checked before anything is decoded, so a bad byte leaves `state` as it was.
    for (int i = 16; i < kFrameStateSize; ++i)
        if (bytes[i] > 1) return false;
    FrameState read;
    read.rect = {GetInt32(&bytes[0]), GetInt32(&bytes[4]), GetInt32(&bytes[8]), GetInt32(&bytes[12]), bytes[16]};
    read.options.useDefaults = bytes[18] == 1;
    // The two options exclude each other; a file with both keeps the safer one.
    read.options.openLast = bytes[17] == 1 && !read.options.useDefaults;
    state = read;
    return true;
}

bool ReadFrameStateFile(const std::string& path, FrameState& state) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    FrameStateBytes bytes{};
    in.read(reinterpret_cast<char*>(bytes.data()), kFrameStateSize);
    // Fewer than 19 bytes fails; anything past the 19th byte is ignored.
    if (in.gcount() != kFrameStateSize) return false;
    return UnpackFrameState(bytes, state);
}

bool WriteFrameStateFile(const std::string& path, const FrameState& state) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const FrameStateBytes bytes = PackFrameState(state);
    out.write(reinterpret_cast<const char*>(bytes.data()), kFrameStateSize);
    // Closing first flushes the data, so a failed write shows in the stream state that is
    // returned.
    out.close();
    return static_cast<bool>(out);
}

bool RepairFrameRect(FrameRect& rect, int screenWidth, int screenHeight, RandomSource& random) {
    // Sums in 64 bits: a damaged file may hold values near the int32 limits.
    const bool fits = rect.x >= 0 && rect.y >= 0 && rect.height >= 72 && rect.width >= 120 &&
                      int64_t{rect.x} + rect.width <= screenWidth && int64_t{rect.y} + rect.height <= screenHeight;
    // On a 1000-pixel-wide screen, x 900 with width 200 reaches 1100 and is repaired.
    if (fits) return false;
    const int32_t r1 = random.Next();
    const int32_t r2 = random.Next();
    rect = {r1 % 30, r2 % 30, 120, 72, 0};
    return true;
}

// Turning an option off leaves the other one as it was, so both may end up off.
void ToggleOpenLast(LaunchOptions& options) {
    options.openLast = !options.openLast;
    if (options.openLast) options.useDefaults = false;
}

void ToggleUseDefaults(LaunchOptions& options) {
    options.useDefaults = !options.useDefaults;
    if (options.useDefaults) options.openLast = false;
}

}  // namespace zv
