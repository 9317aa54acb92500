/*
 * Saves and loads the nine slot arrays as one flat record, and moves the colours-and-printing
 * layer's settings into and out of their entries. Writing and reading both go through the integers
 * A, B and C, then the reals D, E and F, then the flags G, H and I, each in index order. The two
 * functions must keep that same order for the bytes to match.
 */
#include "layers/SlotArrays.h"

#include <algorithm>

#include "layers/ColourTable.h"

namespace zv {

namespace {
constexpr int32_t kMaxDelay = 32750;  // the longest delay any delay field accepts
}

void WriteSlotArrays(BinaryWriter& out, const SlotArrays& slots) {
    for (const auto* ints : {&slots.A, &slots.B, &slots.C})
        for (int32_t v : *ints) out.I32(v);
    for (const auto* reals : {&slots.D, &slots.E, &slots.F})
        for (Real v : *reals) out.Real10(v);
    for (const auto* flags : {&slots.G, &slots.H, &slots.I})
        for (uint8_t v : *flags) out.U8(v);
}

SlotArrays ReadSlotArrays(BinaryReader& in) {
    SlotArrays slots;
    for (auto* ints : {&slots.A, &slots.B, &slots.C})
        for (int32_t& v : *ints) v = in.I32();
    for (auto* reals : {&slots.D, &slots.E, &slots.F})
        for (Real& v : *reals) v = in.Real10();
    for (auto* flags : {&slots.G, &slots.H, &slots.I})
        for (uint8_t& v : *flags) v = in.U8();
    return slots;
}

void PackItemColourSlots(const ItemColourSlots& settings, SlotArrays& slots) {
    slots.A[0] = settings.animationDelay;
    // A[1] always gets the count 10, which tells the reader how many colour entries follow in A[2]
    // to A[11].
    slots.A[1] = kItemColourCount;
    std::copy(settings.itemColours.begin(), settings.itemColours.end(), slots.A.begin() + 2);
}

void UnpackItemColourSlots(const SlotArrays& slots, ItemColourSlots& settings) {
    // An out-of-range delay keeps the current value; for example, A[0] = 40000 leaves whatever
    // delay the settings already held.
    if (slots.A[0] >= 0 && slots.A[0] <= kMaxDelay) settings.animationDelay = slots.A[0];
    // The clamp keeps every index inside A: a stored count of 15 reads ten colours, and a negative
    // one reads none.
    const int count = std::clamp(slots.A[1], 0, kItemColourCount);
    for (int i = 0; i < count; ++i) {
        const int32_t colour = slots.A[static_cast<std::size_t>(2 + i)];
        if (ColourTable::ValidIndex(colour)) settings.itemColours[static_cast<std::size_t>(i)] = colour;
    }
}

}  // namespace zv
