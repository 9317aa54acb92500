/*
 * Fits the polynomial through an item's first degree + 1 stored points by solving the normal
 * equations. FitPolynomial builds the n × n matrix of power sums with an identity block beside it,
 * SolveNormal turns that block into the inverse by Gauss-Jordan, and the inverse times the
 * right-hand side gives the coefficients. For example, points (0,1) and (1,3) give M =
 * [[2,1],[1,1]], v = [4,3], inverse [[1,-1],[-1,2]], and so c = (1, 2), that is 1 + 2x.
 */
#include "plot/PolynomialFit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zv {
namespace {

constexpr int kMaxTerms = kPolynomialPoints;

// Gauss-Jordan inversion of the normal equations M c = v; false when M is singular.
bool SolveNormal(int n, std::array<std::array<Real, 2 * kMaxTerms>, kMaxTerms>& m) {
    // Each column picks the row with the largest entry as its pivot, which limits rounding error,
    // scales that row to a leading 1 and clears the column in every other row.
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
        // A pivot at or below kEps, or one that is not finite, means M has no usable inverse. The
        // negated comparison also rejects NaN.
        if (!(std::fabs(m[pivot][col]) > kEps) || !std::isfinite(m[pivot][col])) return false;
        std::swap(m[col], m[pivot]);
        const Real d = m[col][col];
        for (int k = 0; k < 2 * n; ++k) m[col][k] /= d;
        for (int r = 0; r < n; ++r) {
            if (r == col) continue;
            const Real f = m[r][col];
            for (int k = 0; k < 2 * n; ++k) m[r][k] -= f * m[col][k];
        }
    }
    return true;
}

}  // namespace

int PolynomialPointCount(const PlotItem& p) {
    // A negative degree gives 0, and FitPolynomial then fails. Asking for more terms than there
    // are stored points is cut down to the point count.
    return std::clamp<int>(p.PolynomialDegree() + 1, 0, static_cast<int>(p.points.size()));
}

bool FitPolynomial(PlotItem& p) {
    const int n = PolynomialPointCount(p);
    if (n < 1) return false;
    // Equal x coordinates make the system singular.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (std::fabs(p.points[i].x - p.points[j].x) < kCoordEps) return false;
    // Columns n..2n-1 start as the identity. After SolveNormal succeeds they hold the inverse of
    // M.
    std::array<std::array<Real, 2 * kMaxTerms>, kMaxTerms> m{};
    std::array<Real, kMaxTerms> v{};
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            Real sum = 0;
            for (int k = 0; k < n; ++k) sum += std::pow(p.points[k].x, r + c);
            m[r][c] = sum;
        }
        m[r][n + r] = 1;
        for (int k = 0; k < n; ++k) v[r] += p.points[k].y * std::pow(p.points[k].x, r);
    }
    if (!SolveNormal(n, m)) return false;
    // Powers at and above n stay 0. The coefficients are written only after the solve succeeds, so
    // a failed fit leaves them as they were.
    p.reals.assign(kMaxTerms, 0);
    for (int r = 0; r < n; ++r) {
        Real c = 0;
        for (int k = 0; k < n; ++k) c += m[r][n + k] * v[k];
        p.reals[r] = c;
    }
    return true;
}

}  // namespace zv
