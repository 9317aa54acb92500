/*
 * Converts the eye between Cartesian numbers and spherical numbers (rho, theta, phi) for the
 * observer dialog. Apart from rounding, ObserverTyped recovers the eye that ObserverShown was
 * given, in either unit.
 */
#include "plot3d/ObserverForm.h"

#include <cmath>
#include <numbers>

namespace zv {
namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr Real kDegree = kPi / 180;

Real PolarAngle(Real x, Real y) {
    if (std::fabs(x) < kEps) return y < 0 ? -kPi / 2 : kPi / 2;
    Real a = std::atan(y / x);
    // atan alone gives only (-pi/2, pi/2), so a negative x is moved by pi into the correct
    // half-plane. For x = -1, y = 1: atan(-1) = -pi/4, plus pi gives 3pi/4.
    if (x < 0) a += y < 0 ? -kPi : kPi;
    return a;
}

}  // namespace

ObserverNumbers ObserverShown(const Vec3& e, bool spherical, bool degrees) {
    if (!spherical) return {e.x, e.y, e.z};
    const Real rho = std::sqrt(e.x * e.x + e.y * e.y + e.z * e.z);
    const Real theta = PolarAngle(e.x, e.y);
    // The ratio is clamped to [-1, 1] because rounding can push it slightly outside acos's domain.
    const Real phi = rho < kEps ? (e.z <= 0 ? kPi : 0) : std::acos(std::fmax(Real(-1), std::fmin(Real(1), e.z / rho)));
    const Real unit = degrees ? 1 / kDegree : 1;
    return {rho, theta * unit, phi * unit};
}

Vec3 ObserverTyped(const ObserverNumbers& n, bool spherical, bool degrees) {
    if (!spherical) return {n[0], n[1], n[2]};
    const Real unit = degrees ? kDegree : 1;
    const Real rho = n[0], theta = n[1] * unit, phi = n[2] * unit;
    return {rho * std::sin(phi) * std::cos(theta), rho * std::sin(phi) * std::sin(theta), rho * std::cos(phi)};
}

}  // namespace zv
