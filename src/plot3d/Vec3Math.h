#pragma once
// The little vector algebra of space points: sums, scaling, dot and cross
// products and the L1 distance the observer checks use.
#include <cmath>

#include "base/Real.h"

namespace zv {

inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Real k, const Vec3& a) { return {k * a.x, k * a.y, k * a.z}; }
inline Real Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Component by component.
inline Vec3 Scaled(const Vec3& a, const Vec3& k) { return {a.x * k.x, a.y * k.y, a.z * k.z}; }
inline Real Length(const Vec3& a) { return std::sqrt(Dot(a, a)); }
inline Real L1(const Vec3& a, const Vec3& b) { return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z); }
inline bool Finite(const Vec3& a) { return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z); }

// Bounds included.
inline bool InsideBox(const Vec3& p, const Vec3& lo, const Vec3& hi) {
    return lo.x <= p.x && p.x <= hi.x && lo.y <= p.y && p.y <= hi.y && lo.z <= p.z && p.z <= hi.z;
}

}  // namespace zv
