/*
 * Classifies the 3D surface kinds, checks grid counts and resolutions, and creates new surface
 * items from a per-kind defaults table. AddSurfaceItem finds the kind's row and lets
 * ItemArray::AddItem create the item with the first bounds and the texts. It then writes the
 * second bounds and the second division count, and turns on capping at the box and the automatic
 * box.
 */
#include "plot3d/SurfaceKinds.h"

#include <array>
#include <numbers>
#include <string_view>

namespace zv {
namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;

struct SurfaceDefaults {
    int16_t kind;
    std::array<std::string_view, 5> texts;
    Real lower, upper, lower2, upper2;
    int16_t count2;  // second divisions; the first are the record's default
};

// One row per kind the equation commands make.
constexpr SurfaceDefaults kDefaults[] = {
    {kExplicitSurface, {"", "", "sin(xx+yy)/(xx+yy)", "", ""}, -(kPi - 0.00001L), kPi, -(kPi - 0.00001L), kPi, 36},
    {kCylindricalSurface, {"", "", "rrrcos(3t)/(1+rrrr)", "", ""}, 0, 1.2L, 0, 2 * kPi, 70},
    {kParametricSurface, {"sin(u)cos(t)", "sin(u)sin(t)", "cos(u)", "", ""}, 0, 2 * kPi, 0, kPi, 36},
    {kSphericalSurface, {"", "", "", "1.0+0.25sin(3u)", ""}, 0, 2 * kPi, 0, kPi, 36},
    // Made by the 2D window's tool, which writes the profile and its bounds.
    {kRevolutionSurface, {"", "", "", "", ""}, 0, 1, 0, 1, 36},
};

}  // namespace

bool IsMeshedKind(int16_t kind) {
    // Planes and tubes are meshed but have no row in kDefaults, so AddSurfaceItem refuses them.
    return kind == kExplicitSurface || kind == kCylindricalSurface || kind == kPlane || IsParametricFamily(kind);
}

bool IsParametricFamily(int16_t kind) {
    return kind == kParametricSurface || kind == kTube || kind == kRevolutionSurface || kind == kSphericalSurface;
}

ErrorCode CheckGridCounts(int32_t n, int32_t m) {
    if (n < 1 || m < 1 || n > kMaxMeshNodes || m > kMaxMeshNodes) return err::kFueraDeLimites;
    // The product is taken in 64 bits. For example, n = 59, m = 99 gives 60 × 100 = 6000, which is
    // accepted, while n = m = 77 gives 6084, which is refused.
    if (static_cast<int64_t>(n + 1) * (m + 1) > kMaxMeshNodes) return err::kFueraDeLimites;
    return err::kOk;
}

ErrorCode CheckResolution(int32_t c) { return c >= 2 && c <= 32000 ? err::kOk : err::kFueraDeLimites; }

ErrorCode AddSurfaceItem(ItemArray& items, int16_t kind, int& index) {
    const SurfaceDefaults* row = nullptr;
    // The loop does not stop at a match, so a duplicated kind would take its last row.
    for (const SurfaceDefaults& d : kDefaults)
        if (d.kind == kind) row = &d;
    if (!row) return err::kNoEntiendo;
    // An AddItem error is returned as is, before any field of the new item is written.
    if (const ErrorCode e = items.AddItem(kind, row->lower, row->upper, row->texts, index); e != err::kOk) return e;
    PlotItem& p = items.Item(index);
    p.lower2 = row->lower2;
    p.upper2 = row->upper2;
    p.GridCount2() = row->count2;
    CapsAtBox(p) = 1;
    p.AutomaticBox() = 1;
    return err::kOk;
}

}  // namespace zv
