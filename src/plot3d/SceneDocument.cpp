/*
 * Copies a SceneView into the document's blocks and reads it back. Block C reals are addressed by
 * offsets in tens, and each vector fills three consecutive slots. Reading accepts a stored box
 * only when it is finite and strictly ordered, and axis ends only when they are finite.
 * Out-of-range counts fall back to fixed defaults, and BoxChanged runs once every field has been
 * read.
 */
#include "plot3d/SceneDocument.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "plot3d/Vec3Math.h"

namespace zv {
namespace {

// Cubic mode is stored as this exact word, so any other nonzero value reads back as off.
constexpr int16_t kCubicMark = 137;

// Block A word 6 keeps "Mostrar etiquetas".
// Block C: 110..130 the observer, 140..190 the box, 240 the rotation step,
// 530..580 the axis ends.
constexpr int kObserver = 110;
constexpr int kBoxLo = 140;
constexpr int kBoxHi = 170;
constexpr int kAxisNegative = 530;
constexpr int kAxisPositive = 560;

// The offset is divided by ten to get the slot: kBoxLo 140 writes reals[14..16], and kBoxHi 170
// writes reals[17..19].
Real& At(DocumentState& d, int offset) { return d.c.reals[static_cast<std::size_t>(offset / 10)]; }
Real At(const DocumentState& d, int offset) { return d.c.reals[static_cast<std::size_t>(offset / 10)]; }

void Put(DocumentState& d, int offset, const Vec3& v) {
    At(d, offset) = v.x;
    At(d, offset + 10) = v.y;
    At(d, offset + 20) = v.z;
}

Vec3 Take(const DocumentState& d, int offset) { return {At(d, offset), At(d, offset + 10), At(d, offset + 20)}; }

}  // namespace

void SceneToDocument(const SceneView& v, DocumentState& doc) {
    Put(doc, kObserver, v.observer);
    Put(doc, kBoxLo, v.boxLo);
    Put(doc, kBoxHi, v.boxHi);
    doc.c[CReal::Value3D240] = v.rotationStep;
    Put(doc, kAxisNegative, v.axisNegative);
    Put(doc, kAxisPositive, v.axisPositive);
    doc.a[AWord::HideSegments3D] = v.hiddenSegments ? 1 : 0;
    doc.a[AWord::Setting6] = v.axisEndLabels ? 1 : 0;
    doc.a[AWord::Setting3D24] = v.sightChecks;
    doc.a[AWord::Setting3D34] = v.planarity;
    doc.a[AWord::Setting3D36] = v.avoidParametric ? 1 : 0;
    doc.a[AWord::Slides3D] = v.slideCount;
    // The delay is clamped into int16_t: a delay of 40000 is stored as 32767, and a negative delay
    // as 0.
    doc.a[AWord::Setting3D52] = static_cast<int16_t>(std::clamp<int32_t>(v.spinDelay, 0, INT16_MAX));
    doc.a[AWord::Cubic3D] = v.cubicMode ? kCubicMark : 0;
    doc.b[BFlag::Box3D] = v.boxVisible ? 1 : 0;
    doc.b[BFlag::FixLength3D] = v.axisLengthsLocked ? 1 : 0;
    doc.b[BFlag::Coords3D] = v.boxCoordinates ? 1 : 0;
    doc.b[BFlag::Dotted3D] = v.boxDotted ? 1 : 0;
}

void SceneFromDocument(const DocumentState& doc, SceneView& v) {
    const Vec3 lo = Take(doc, kBoxLo), hi = Take(doc, kBoxHi);
    // The box is kept only if every lower coordinate is strictly below the upper one; with lo.z ==
    // hi.z, the window's current box stays.
    if (Finite(lo) && Finite(hi) && lo.x < hi.x && lo.y < hi.y && lo.z < hi.z) {
        v.boxLo = lo;
        v.boxHi = hi;
    }
    // The observer is read as stored, without a finiteness check.
    v.observer = Take(doc, kObserver);
    const Real step = doc.c[CReal::Value3D240];
    if (std::isfinite(step)) v.rotationStep = step;
    const Vec3 neg = Take(doc, kAxisNegative), pos = Take(doc, kAxisPositive);
    if (Finite(neg) && Finite(pos)) {
        v.axisNegative = neg;
        v.axisPositive = pos;
    }
    v.hiddenSegments = doc.a[AWord::HideSegments3D] != 0;
    v.axisEndLabels = doc.a[AWord::Setting6] != 0;
    const int16_t checks = doc.a[AWord::Setting3D24];
    // Counts outside 1..kMaxSightChecks fall back to 12, and a planarity below 1 falls back to
    // 100.
    v.sightChecks = checks >= 1 && checks <= kMaxSightChecks ? checks : 12;
    const int16_t planarity = doc.a[AWord::Setting3D34];
    v.planarity = planarity >= 1 ? planarity : 100;
    v.avoidParametric = doc.a[AWord::Setting3D36] != 0;
    const int16_t slides = doc.a[AWord::Slides3D];
    v.slideCount = slides >= kMinSpinSlides && slides <= kMaxSpinSlides ? slides : 30;
    // A negative stored delay reads as 0.
    v.spinDelay = std::max<int16_t>(0, doc.a[AWord::Setting3D52]);
    v.cubicMode = doc.a[AWord::Cubic3D] == kCubicMark;
    v.boxVisible = doc.b[BFlag::Box3D] != 0;
    v.axisLengthsLocked = doc.b[BFlag::FixLength3D] != 0;
    v.boxCoordinates = doc.b[BFlag::Coords3D] != 0;
    v.boxDotted = doc.b[BFlag::Dotted3D] != 0;
    // BoxChanged is called last so that it sees the box and every other field just read.
    BoxChanged(v);
}

}  // namespace zv
