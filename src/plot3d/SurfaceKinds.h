#pragma once
// The surface kinds of the 3D window: which kinds are meshed, which form the
// parametric family, what a new surface starts with, and the record fields
// whose 3D meaning has no accessor of its own.
#include <cstdint>

#include "base/ErrorCodes.h"
#include "plot/ItemArray.h"

namespace zv {

inline constexpr int16_t kExplicitSurface = 301;
inline constexpr int16_t kCylindricalSurface = 302;
inline constexpr int16_t kParametricSurface = 303;
inline constexpr int16_t kTube = 306;
inline constexpr int16_t kRevolutionSurface = 307;
inline constexpr int16_t kPlane = 315;
inline constexpr int16_t kSphericalSurface = 316;

// Nodes of a mesh: (N + 1)(M + 1) at most.
inline constexpr int kMaxMeshNodes = 6000;

// Drawn from a grid of nodes: 301, 302, 315 and the parametric family.
bool IsMeshedKind(int16_t kind);
// 303, 306, 307 and 316: hidden behind only while "Evitar paramétricas" is on.
bool IsParametricFamily(int16_t kind);

// Offset 52 of a surface: the nodes outside a fixed box are flattened onto
// it ("extremos del cap") instead of dropped.
inline uint8_t& CapsAtBox(ItemRecord& item) { return item.windowLimit; }
inline uint8_t CapsAtBox(const ItemRecord& item) { return item.windowLimit; }
// Offset 34 of a surface: the colour of the quad outlines with "cuadrícula".
inline int16_t GridColour(const ItemRecord& item) { return item.webSteps; }

// Divisions 1..6000 each with (n + 1)(m + 1) at most 6000; else 17.
ErrorCode CheckGridCounts(int32_t n, int32_t m);
// Resolutions ("pts de corte") 2..32000; else 17.
ErrorCode CheckResolution(int32_t c);

// The item an equation command of the 3D window creates: the kind's
// formulas, bounds and divisions, a box computed from its points, capped at
// the box, the pen colour of the cycle.
ErrorCode AddSurfaceItem(ItemArray& items, int16_t kind, int& index);

}  // namespace zv
