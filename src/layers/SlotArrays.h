#pragma once
// The nine arrays of 21 entries in which every layer of a window keeps what
// it wants remembered in the defaults file. They exist only to be saved and
// loaded; each layer copies its settings into its own entries before the
// file is written and back out after it has been read.
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/BinaryIO.h"
#include "base/Real.h"

namespace zv {

inline constexpr int kSlotCount = 21;
inline constexpr std::size_t kSlotArraysBytes = 3 * kSlotCount * 4 + 3 * kSlotCount * kRealBytes + 3 * kSlotCount;

struct SlotArrays {
    std::array<int32_t, kSlotCount> A{}, B{}, C{};  // integers
    std::array<Real, kSlotCount> D{}, E{}, F{};     // extended reals
    std::array<uint8_t, kSlotCount> G{}, H{}, I{};  // flags
};

void WriteSlotArrays(BinaryWriter& out, const SlotArrays& slots);
SlotArrays ReadSlotArrays(BinaryReader& in);

// The entries kept by the colours-and-printing layer: the animation delay in
// A[0], the count 10 in A[1] and the colours given in turn to new plot items
// in A[2] to A[11].
inline constexpr int kItemColourCount = 10;

struct ItemColourSlots {
    int32_t animationDelay = 0;  // milliseconds
    std::array<int32_t, kItemColourCount> itemColours{24, 6, 7, 0, 10, 8, 13, 2, 14, 17};
    friend bool operator==(const ItemColourSlots&, const ItemColourSlots&) = default;
};

void PackItemColourSlots(const ItemColourSlots& settings, SlotArrays& slots);
// Takes A[1] colours (at most ten); a delay outside 0 to 32750 ms or a colour
// outside the table keeps the value the settings had.
void UnpackItemColourSlots(const SlotArrays& slots, ItemColourSlots& settings);

}  // namespace zv
