#pragma once
// The letters @, A .. Z of a window (x, y, z, t and the parameters A-W among
// them), six hidden slots written by the 3D window, and a backup area.
#include <array>

#include "base/Real.h"

namespace zv {

struct VariableStore {
    static constexpr int kSlots = 27;   // '@' = 0, 'A' = 1 .. 'Z' = 26
    static constexpr int kHidden = 6;   // codes 27..32
    std::array<Complex, kSlots> slots{};
    std::array<Complex, kHidden> hidden{};
    std::array<Complex, kSlots> backup{};
};

}  // namespace zv
