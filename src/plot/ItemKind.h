#pragma once
// The kinds of plotted items and everything that depends on the kind alone:
// default texts and bounds, the dialog template, the texts that hold
// formulas, the buffers an item owns. Every kind-dependent choice of the item
// code reads this one table.
#include <array>
#include <cstdint>
#include <string_view>

#include "base/Real.h"

namespace zv {

enum class ItemKind : int16_t {
    Explicit = 201,
    Polar = 202,
    Parametric = 203,
    Implicit = 204,
    Segment = 205,
    IndefiniteIntegral = 206,
    Cycloid = 207,
    Line = 208,
    Point = 209,
    VectorField = 210,
    SlopeField = 211,
    Recursion = 212,
    Polynomial = 213,
    NumberList = 215,
    Series = 218,
    OrbitalSystem = 219,
    // 3D kinds 301..317 and mapping kinds 401..403 share the record; their
    // own behaviour lives with the windows that draw them.
    First3D = 301,
    Last3D = 317,
    Point3D = 309,
    SpaceField = 310,
    SpaceRecursion = 312,
    Implicit3D = 305,
    FirstMapping = 401,
    LastMapping = 403,
};

inline constexpr int16_t KindCode(ItemKind k) { return static_cast<int16_t>(k); }

// Buffer sizes an item of the kind owns besides its texts.
struct ItemBuffers {
    int16_t points = 0;      // 30-byte points (three reals)
    int16_t entries = 0;     // 8-byte entries
    int32_t reals = 0;       // real values (coefficients, numbers, samples)
    int32_t bytes = 0;       // a plain byte buffer
};

struct KindInfo {
    int16_t code = 0;
    std::string_view templateName;  // equation dialog, empty when none
    std::array<std::string_view, 5> defaultTexts{};  // slots 0..4 as typed by a new item
    bool boundsTwoPi = false;  // new items run from 0 to 2 pi
    bool fieldColour = false;  // starts with colour 4 instead of the next colour
    ItemBuffers buffers;
};

// The table row of a kind code; nullptr for a code that is no kind.
const KindInfo* FindKind(int16_t code);
// True for every code a stored record may carry: the 2D, 3D and mapping kinds.
bool IsKnownKind(int16_t code);
bool Is2DKind(int16_t code);
// The equation dialog of a kind ("EQUA" and the kind; points use "EQUA309");
// a polynomial's attributes use "EQUA213". Empty for a kind without one.
std::string_view DialogTemplate(int16_t code, bool polynomial);

}  // namespace zv
