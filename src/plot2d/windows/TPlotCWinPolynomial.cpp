// The editing mode of interpolating polynomials: the window shows the
// polynomial's defining points over the picture, the left button drags
// them, the right button adds and removes them, and the menu "LAGMENU"
// offers the attributes, the coefficients and the way out.
#include <algorithm>

#include "dialogs/HelpWindow.h"
#include "plot/CompileItem.h"
#include "plot2d/ConstructionForms.h"
#include "plot2d/PointDrawer.h"
#include "plot2d/Polynomial.h"
#include "plot2d/windows/TEditCoorDlg.h"
#include "plot2d/windows/TPlotCWin.h"

#include "analysis/windows/AnalysisTools.h"
#include "resources/Resources.h"

namespace zv {
namespace {

constexpr int kEditingCaption = 1480;  // "editar polinómica"
constexpr const char* kEditingMenu = "LAGMENU";
constexpr const char* kWindowMenu = "PLOT2MENU";
constexpr int kCoefficientParameters = kPolynomialPoints;  // A..I

}  // namespace

bool TPlotCWin::StartPolynomialEditing(int index) {
    if (index < 0 || index >= Items().Count() || !Items().Item(index).IsPolynomial()) return false;
    if (polynomial_ >= 0) return polynomial_ == index;
    polynomial_ = index;
    dragPoint_ = -1;
    SetMouseMode(mouse::kPolynomial);
    captionBeforePolynomial_ = Caption();
    SetMenu(kEditingMenu);
    SetCaption(res::String(kEditingCaption));
    PolynomialChanged();
    return true;
}

void TPlotCWin::FinishPolynomialEditing() {
    if (polynomial_ < 0) return;
    const int index = polynomial_;
    polynomial_ = -1;
    dragPoint_ = -1;
    // Left by "Terminar" the editing gives the read-out; left by another mode, that mode stays.
    if (MouseMode() == mouse::kPolynomial) SetMouseMode(mouse::kCoordinates);
    // A document read or emptied meanwhile took the polynomial with it.
    if (index < Items().Count() && Items().Item(index).IsPolynomial()) {
        CompileItem(Items().Item(index), Translator());
        RefreshItemLabel(index);
    }
    SetMenu(kWindowMenu);
    SetCaption(captionBeforePolynomial_);
    InvalidateBase();
}

bool TPlotCWin::PolynomialStillThere() {
    if (polynomial_ < 0) return false;
    if (polynomial_ < Items().Count() && Items().Item(polynomial_).IsPolynomial()) return true;
    FinishPolynomialEditing();
    return false;
}

// The fit changed: the curve is rebuilt from the coefficients, which the
// parameters A to I also show while the polynomial is edited.
void TPlotCWin::PolynomialChanged() {
    if (!PolynomialStillThere()) return;
    PlotItem& item = Items().Item(polynomial_);
    CompileItem(item, Translator());
    ParameterStore& parameters = Parameters();
    for (int k = 0; k < kCoefficientParameters; ++k) {
        const Real c = static_cast<std::size_t>(k) < item.reals.size() ? item.reals[static_cast<std::size_t>(k)] : 0;
        parameters.tables.value[static_cast<std::size_t>(k + 1)].re = c;
        Translator().SetVariable(k + 1, c);
    }
    MarkChanged();
    InvalidateBase();
    Invalidate();
}

void TPlotCWin::PolynomialPressAt(platform::Point at) {
    if (!PolynomialStillThere()) return;
    dragPoint_ = FindPolynomialPoint(Items().Item(polynomial_), Map(), at.x, at.y);
}

void TPlotCWin::PolynomialRightAt(platform::Point at) {
    if (!PolynomialStillThere()) return;
    const int point = FindPolynomialPoint(Items().Item(polynomial_), Map(), at.x, at.y);
    PolynomialRightClick(PixelToWorld(at.x, at.y), point);
}

void TPlotCWin::OnMouseMove(const platform::MouseEvent& e) {
    if (dragPoint_ < 0 || !PolynomialStillThere()) {
        TPlotBWin::OnMouseMove(e);
        return;
    }
    PlotItem& item = Items().Item(polynomial_);
    const WorldPoint at = PixelToWorld(e.pos.x, e.pos.y);
    item.points[static_cast<std::size_t>(dragPoint_)] = {at.x, at.y, 0};
    // Two points on one vertical leave the previous fit in place.
    FitPolynomial(item);
    PolynomialChanged();
    UpdateWindow();
}

void TPlotCWin::OnMouseUp(const platform::MouseEvent& e) {
    if (polynomial_ < 0 || dragPoint_ < 0) {
        TPlotBWin::OnMouseUp(e);
        return;
    }
    dragPoint_ = -1;
}

void TPlotCWin::PolynomialRightClick(WorldPoint at, int point) {
    PlotItem& item = Items().Item(polynomial_);
    if (askCoordinates_) {
        TEditCoorDlg dlg(*this, item, point, at);
        if (dlg.Execute() != TEditCoorDlg::kCancel) PolynomialChanged();
        return;
    }
    const ErrorCode e = point >= 0 ? RemovePolynomialPoint(item, point) : AddPolynomialPoint(item, at);
    if (e != err::kOk) {
        ReportError(e);
        return;
    }
    PolynomialChanged();
}

void TPlotCWin::ShowCoefficients() {
    if (!PolynomialStillThere()) return;
    const PlotItem& item = Items().Item(polynomial_);
    if (!coefficients_) {
        auto* window = new HelpTextWindow(this, &coefficients_);
        if (!window->Create()) {
            delete window;
            return;
        }
        const platform::Rect r = WindowRect();
        window->MoveWindow(r.left + 40, r.top + 40, 460, 260);
        coefficients_ = window;
    }
    coefficients_->SetCaption(PolynomialCoefficientsTitle(item));
    coefficients_->SetClientText(PolynomialCoefficientsText(item));
    coefficients_->Show();
    coefficients_->BringToFront();
}

platform::Window* TPlotCWin::CoefficientsWindow() const { return coefficients_; }

void TPlotCWin::DrawOverlays(platform::DC& dc) {
    TPlotBWin::DrawOverlays(dc);
    if (tools_) tools_->DrawOverlays(dc, Map());
    const CurveOptions options = DrawOptions();
    for (int i = 0; i < Items().Count(); ++i) {
        const PlotItem& item = Items().Item(i);
        // "puntos siempre visibles" shows them outside the editing mode too.
        if (!item.IsPolynomial() || !(i == polynomial_ || (item.PointsAlwaysVisible() && item.visible))) continue;
        PaintCurveDrawing(dc, DrawPolynomialPoints(item, Map(), options), PaintColours());
    }
}

}  // namespace zv
