#pragma once
// The view of a 3D window: the scene box around the shown items, the
// observer's eye and the central projection of space onto the window's
// plane, fitting that picture into the window, and the observer's moves
// (rotation, elevation, closer, farther, infinitely far, isometric). A plain
// value; the 3D window owns one and forwards to these helpers.
#include <cstdint>

#include "base/Real.h"
#include "layers/WorldMap.h"
#include "plot/ItemArray.h"

namespace zv {

struct ProjectionConstants {
    Real r2 = 1;         // Dx^2 + Dy^2
    Real r = 1;
    Real bigR = 1;       // |D|
    Real bigR2OverR = 1; // R^2 / r
    Real bigROverR = 1;  // R / r
    Real invRBigR = 1;   // 1 / (r R)
};

struct SceneView {
    Vec3 observer{60, 80, 60};
    Vec3 scaledObserver{};
    Vec3 sight{};  // D = E - C, or the scaled eye in cubic mode
    Vec3 boxLo{-1, -1, -1};
    Vec3 boxHi{1, 1, 1};
    Vec3 centre{};
    Vec3 cubeScale{0.5L, 0.5L, 0.5L};
    ProjectionConstants k;
    bool cubicMode = false;
    Real rotationStep = 0.10471975511965977462L;  // pi/30
    int16_t slideCount = 30;
    int32_t spinDelay = 150;
    bool hiddenSegments = false;
    bool boxVisible = false;
    bool boxCoordinates = false;
    bool boxDotted = false;
    Vec3 axisNegative{-1, -1, -1};
    Vec3 axisPositive{1, 1, 1};
    bool axisLengthsLocked = false;
    int16_t sightChecks = 12;
    Real sightStep = 0.004L;
    // Switches of the surfaces kept with the view.
    bool avoidParametric = false;  // "Evitar paramétricas"
    int16_t planarity = 100;       // the planarity tolerance in thousandths
    bool axisEndLabels = false;    // "Mostrar etiquetas": the axis names beside the positive ends
};

inline constexpr int16_t kMinSpinSlides = 2;
inline constexpr int16_t kMaxSpinSlides = 200;
inline constexpr int16_t kMaxSightChecks = 512;

// A new window's view: the defaults with the box [-1, 1]^3 and the
// projection ready.
SceneView MakeSceneView();

// Widens the box to every shown 3D item's own box; with none the box stays.
// Then the centre, the sight step, the observer checks and the cube scale
// follow. False when no item contributed.
bool ComputeSceneBox(SceneView& view, const ItemArray& items);
// The derived values after a change of the box: centre, sight step, cube
// scale, scaled eye, observer checks and projection.
void BoxChanged(SceneView& view);
// D and the projection constants from the eye, the centre and the cubic mode.
void UpdateProjection(SceneView& view);

// The central projection of a space point onto the window's plane.
WorldPoint ProjectPoint(const SceneView& view, const Vec3& p);
// The point of the plane through the centre, perpendicular to the line of
// sight, that projects to (u, v).
Vec3 UnprojectPoint(const SceneView& view, const WorldPoint& uv);

// "Llenar ventana": the axis ends (unless locked, when the axes are shown),
// then the view rectangle (centre mode, equal scales) that holds the
// projected box, adapted to the image's shape.
ViewRect FitWindow(SceneView& view, bool axesShown, const ImageRect& image);

// ---- the observer ----
// The eye's x and y lie over the box (z is not looked at).
bool TooClose(const SceneView& view, const Vec3& eye);
// Farther from the centre than 10000 box diagonals (L1).
bool TooFar(const SceneView& view, const Vec3& eye);
// Brings a non-finite eye, or one on the vertical through the centre, back
// to the default offset; then halves E - C while too far and doubles it
// while too close (each at most 200 times).
void ValidateObserver(SceneView& view);
// Each ends with the projection brought up to date.
void RotateObserver(SceneView& view, bool right);
void ElevateObserver(SceneView& view, bool up);
void MoveObserverCloser(SceneView& view);
void MoveObserverFarther(SceneView& view);
void MoveObserverToInfinity(SceneView& view);
void MakeIsometric(SceneView& view);
// The observer dialog: 515 too close, 518 too far, else 0 and the eye set.
ErrorCode SetObserver(SceneView& view, const Vec3& eye);

// The eye used by the projection: the scaled one in cubic mode.
Vec3 ProjectionEye(const SceneView& view);
// A point as the projection sees it: moved into the unit cube in cubic mode.
Vec3 ProjectionSpace(const SceneView& view, const Vec3& p);

}  // namespace zv
