#include "plot2d/Polynomial.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zv {

ErrorCode AddPolynomialItem(ItemArray& items, const ViewRect& view, int& index) {
    if (ErrorCode e = items.AddItem(KindCode(ItemKind::Explicit), view.xMin, view.xMax, {}, index)) return e;
    PlotItem& p = items.Item(index);
    p.InterpolatingPolynomial() = 1;
    p.PolynomialDegree() = 2;
    p.PolynomialPointSize() = 2;
    p.PolynomialSerial() = ++items.polynomialCounter;
    AllocateItemBuffers(p);
    const Real xc = view.centreX, yc = view.centreY, hw = view.halfWidth, hh = view.halfHeight;
    p.points[0] = {xc - 0.7L * hw, yc, 0};
    p.points[1] = {xc, yc - 0.6L * hh, 0};
    p.points[2] = {xc + 0.7L * hw, yc, 0};
    FitPolynomial(p);
    return err::kOk;
}

int FindPolynomialPoint(const PlotItem& p, const WorldMap& map, Real px, Real py) {
    for (int i = 0; i < PolynomialPointCount(p); ++i) {
        if (std::fabs(map.PixelXExact(p.points[i].x) - px) <= 4 && std::fabs(map.PixelYExact(p.points[i].y) - py) <= 4)
            return i;
    }
    return -1;
}

ErrorCode AddPolynomialPoint(PlotItem& p, WorldPoint w) {
    const int n = PolynomialPointCount(p);
    if (n >= kPolynomialPoints) return err::kNoHayEspacio;
    if (p.points.size() < kPolynomialPoints) p.points.resize(kPolynomialPoints);
    p.points[n] = {w.x, w.y, 0};
    p.PolynomialDegree() = static_cast<int16_t>(n);
    FitPolynomial(p);
    return err::kOk;
}

ErrorCode RemovePolynomialPoint(PlotItem& p, int point) {
    const int n = PolynomialPointCount(p);
    if (point < 0 || point >= n) return err::kNadaQueMostrar;
    if (n <= kMinPolynomialPoints) return err::kPorLoMenosDos;
    for (int i = point; i + 1 < n; ++i) p.points[i] = p.points[i + 1];
    p.points[n - 1] = {};
    p.PolynomialDegree() = static_cast<int16_t>(n - 2);
    FitPolynomial(p);
    return err::kOk;
}

}  // namespace zv
