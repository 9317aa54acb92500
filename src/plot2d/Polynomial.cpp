/*
 * Keeps an interpolating polynomial item's coefficients in step with its defining points. The
 * points live in p.points and their count is PolynomialDegree + 1. Every edit, whether creating
 * the item or adding or removing a point, rewrites the points and the degree and then calls
 * FitPolynomial, which solves the normal equations by Gauss-Jordan inversion and stores the
 * coefficients in p.reals, lowest power first. FindPolynomialPoint hit-tests the points in pixels.
 */
#include "plot2d/Polynomial.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zv {
namespace {

constexpr int kMaxTerms = kPolynomialPoints;

// Gauss-Jordan inversion of the normal equations M c = v; false when M is singular.
bool SolveNormal(int n, std::array<std::array<Real, 2 * kMaxTerms>, kMaxTerms>& m) {
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
        // A pivot at most kEps in size, or non-finite, means M is singular; m is then left partly
        // reduced.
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

// A degree below 0 gives no points, and a degree beyond the stored points is capped at their
// number.
int PointCount(const PlotItem& p) { return std::clamp<int>(p.PolynomialDegree() + 1, 0, static_cast<int>(p.points.size())); }

}  // namespace

bool FitPolynomial(PlotItem& p) {
    const int n = PointCount(p);
    if (n < 1) return false;
    // Equal x coordinates make the system singular.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (std::fabs(p.points[i].x - p.points[j].x) < kCoordEps) return false;
    std::array<std::array<Real, 2 * kMaxTerms>, kMaxTerms> m{};
    std::array<Real, kMaxTerms> v{};
    // M[r][c] sums x^(r+c) and v[r] sums y * x^r; e.g. points (-1,1), (0,0), (1,1) give M =
    // [[3,0,2],[0,2,0],[2,0,2]] and v = [2,0,2], solving to coefficients 0, 0, 1, so y = x².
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
    // All nine coefficients are reset so that powers above the degree are 0; on failure the
    // earlier coefficients stay.
    p.reals.assign(kMaxTerms, 0);
    for (int r = 0; r < n; ++r) {
        Real c = 0;
        // Each coefficient is row r of the inverse times v.
        for (int k = 0; k < n; ++k) c += m[r][n + k] * v[k];
        p.reals[r] = c;
    }
    return true;
}

ErrorCode AddPolynomialItem(ItemArray& items, const ViewRect& view, int& index) {
    // The polynomial is an explicit curve over the view's x range.
    if (ErrorCode e = items.AddItem(KindCode(ItemKind::Explicit), view.xMin, view.xMax, {}, index)) return e;
    PlotItem& p = items.Item(index);
    p.InterpolatingPolynomial() = 1;
    p.PolynomialDegree() = 2;
    p.PolynomialPointSize() = 2;
    p.PolynomialSerial() = ++items.polynomialCounter;
    // Buffers are sized again now that the item counts as a polynomial.
    AllocateItemBuffers(p);
    const Real xc = view.centreX, yc = view.centreY, hw = view.halfWidth, hh = view.halfHeight;
    // Three starting points make a parabola: the outer two at 0.7 of the half-width on the centre
    // line, the middle one 0.6 of the half-height below the centre.
    p.points[0] = {xc - 0.7L * hw, yc, 0};
    p.points[1] = {xc, yc - 0.6L * hh, 0};
    p.points[2] = {xc + 0.7L * hw, yc, 0};
    FitPolynomial(p);
    return err::kOk;
}

int FindPolynomialPoint(const PlotItem& p, const WorldMap& map, Real px, Real py) {
    for (int i = 0; i < PointCount(p); ++i) {
        // A point is hit within 4 pixels on each axis, and the first hit in point order wins.
        if (std::fabs(map.PixelXExact(p.points[i].x) - px) <= 4 && std::fabs(map.PixelYExact(p.points[i].y) - py) <= 4)
            return i;
    }
    return -1;
}

ErrorCode AddPolynomialPoint(PlotItem& p, WorldPoint w) {
    const int n = PointCount(p);
    if (n >= kPolynomialPoints) return err::kNoHayEspacio;
    if (p.points.size() < kPolynomialPoints) p.points.resize(kPolynomialPoints);
    // The new point goes at index n, and the degree becomes n so the count rises by one.
    p.points[n] = {w.x, w.y, 0};
    p.PolynomialDegree() = static_cast<int16_t>(n);
    FitPolynomial(p);
    return err::kOk;
}

ErrorCode RemovePolynomialPoint(PlotItem& p, int point) {
    const int n = PointCount(p);
    if (point < 0 || point >= n) return err::kNadaQueMostrar;
    // A polynomial never drops below kMinPolynomialPoints points.
    if (n <= kMinPolynomialPoints) return err::kPorLoMenosDos;
    // Later points shift down one place, the freed last slot is cleared, and the degree drops by
    // one.
    for (int i = point; i + 1 < n; ++i) p.points[i] = p.points[i + 1];
    p.points[n - 1] = {};
    p.PolynomialDegree() = static_cast<int16_t>(n - 2);
    FitPolynomial(p);
    return err::kOk;
}

}  // namespace zv
