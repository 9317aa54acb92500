// The 3D settings of the defaults file "zv3.ini" and of documents.
#include <cmath>

#include "layers/SlotArrays.h"
#include "plot3d/SceneDocument.h"
#include "plot3d/SurfaceKinds.h"
#include "plot3d/SurfaceMesh.h"
#include "plot3d/windows/TPlotRWin.h"

namespace zv {

namespace {

// Slots of this layer: C[3] the sight checks, C[4] the slides, C[5] the spin
// delay, C[6] the planarity; D[0..2] the observer, D[3] the rotation step;
// G[0..5] the hidden segments, the box, its coordinates, dotted, "Evitar
// paramétricas", "Mostrar etiquetas".
constexpr std::size_t kSightChecksSlot = 3;
constexpr std::size_t kSlidesSlot = 4;
constexpr std::size_t kSpinDelaySlot = 5;
constexpr std::size_t kPlanaritySlot = 6;
constexpr std::size_t kRotationSlot = 3;

}  // namespace

void TPlotRWin::PackSlots(SlotArrays& slots) const {
    TPlotQWin::PackSlots(slots);
    slots.C[kSightChecksSlot] = scene_.sightChecks;
    slots.C[kSlidesSlot] = scene_.slideCount;
    slots.C[kSpinDelaySlot] = scene_.spinDelay;
    slots.C[kPlanaritySlot] = scene_.planarity;
    slots.D[0] = scene_.observer.x;
    slots.D[1] = scene_.observer.y;
    slots.D[2] = scene_.observer.z;
    slots.D[kRotationSlot] = scene_.rotationStep;
    slots.G[0] = scene_.hiddenSegments;
    slots.G[1] = scene_.boxVisible;
    slots.G[2] = scene_.boxCoordinates;
    slots.G[3] = scene_.boxDotted;
    slots.G[4] = scene_.avoidParametric;
    slots.G[5] = scene_.axisEndLabels;
}

void TPlotRWin::UnpackSlots(const SlotArrays& slots) {
    TPlotQWin::UnpackSlots(slots);
    const int32_t checks = slots.C[kSightChecksSlot];
    scene_.sightChecks = static_cast<int16_t>(checks >= 1 && checks <= kMaxSightChecks ? checks : 12);
    const int32_t slides = slots.C[kSlidesSlot];
    scene_.slideCount = static_cast<int16_t>(slides >= kMinSpinSlides && slides <= kMaxSpinSlides ? slides : 30);
    scene_.spinDelay = slots.C[kSpinDelaySlot] >= 0 ? slots.C[kSpinDelaySlot] : 150;
    scene_.planarity = static_cast<int16_t>(slots.C[kPlanaritySlot] >= 1 && slots.C[kPlanaritySlot] <= 32767
                                                ? slots.C[kPlanaritySlot]
                                                : 100);
    const Vec3 eye{slots.D[0], slots.D[1], slots.D[2]};
    if (std::isfinite(eye.x) && std::isfinite(eye.y) && std::isfinite(eye.z)) scene_.observer = eye;
    const Real step = slots.D[kRotationSlot];
    if (std::isfinite(step) && step != 0) scene_.rotationStep = step;
    scene_.hiddenSegments = slots.G[0] != 0;
    scene_.boxVisible = slots.G[1] != 0;
    scene_.boxCoordinates = slots.G[2] != 0;
    scene_.boxDotted = slots.G[3] != 0;
    scene_.avoidParametric = slots.G[4] != 0;
    scene_.axisEndLabels = slots.G[5] != 0;
    BoxChanged(scene_);
}

void TPlotRWin::StoreKindSettings(DocumentState& doc) const { SceneToDocument(scene_, doc); }

void TPlotRWin::TakeKindSettings(const DocumentState& doc) { SceneFromDocument(doc, scene_); }

void TPlotRWin::AfterDocumentLoaded() {
    // The meshes are not stored: they are built again from the formulas,
    // each item keeping the box it was saved with.
    RebuildMeshes();
    // Older documents did not keep their box and view.
    if (KeptDocument().version < kFirstVersionKeepingView) FitScene();
    RefreshObserverDialog();
    TPlotQWin::AfterDocumentLoaded();
}

}  // namespace zv
