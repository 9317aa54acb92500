#pragma once
// The three numbers of the observer dialog: the eye in Cartesian
// coordinates (x, y, z) or in spherical ones (rho, theta, phi) about the
// origin, the angles in radians or in degrees.
#include <array>

#include "base/Real.h"

namespace zv {

using ObserverNumbers = std::array<Real, 3>;

// rho = |E|; theta the polar angle of (Ex, Ey), +-pi/2 by the sign of Ey
// when Ex is (almost) 0; phi = acos(Ez / rho), or pi (Ez <= 0) and 0 when
// rho is (almost) 0.
ObserverNumbers ObserverShown(const Vec3& eye, bool spherical, bool degrees);
// The eye the three numbers stand for.
Vec3 ObserverTyped(const ObserverNumbers& numbers, bool spherical, bool degrees);

}  // namespace zv
