#pragma once
// The equation labels of a plot window: one per item, in item order, drawn
// and dragged like the window-anchored free texts, so the stored corner is
// relative to the view centre.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/BinaryIO.h"
#include "base/ErrorCodes.h"
#include "base/Real.h"
#include "layers/WorldMap.h"

namespace zv {

inline constexpr std::size_t kEquationLabelBytes = 179;
inline constexpr std::size_t kLabelTextChars = 60;

struct EquationLabel {
    int16_t item = 0;                 // 0
    uint8_t shown = 0;                // 2
    std::string text;                 // 3: 61 bytes, the description's first 60 characters
    uint32_t rgb = 0;                 // 64: red in the lowest byte
    std::array<Real, 4> rect{};       // 68: left x, right x, bottom y, top y
    std::array<uint8_t, 60> font{};   // 108: the logical-font record of the equation font
    int16_t pointSize = 0;            // 168: kept for the free-text drawer, unused by labels
    // 170: 4 link bytes
    int16_t anchor = -2;              // 174: the window frame
    uint8_t flag176 = 0;              // 176
    int16_t definition = -1;          // 177: labels are plain texts
};

void PackEquationLabel(const EquationLabel& label, BinaryWriter& out);
ErrorCode UnpackEquationLabel(BinaryReader& in, EquationLabel& out);

// Where a new label goes: 3 pixels from the left and top edges for the first,
// one line below the previous one for the others, moved up two lines instead
// when it would come closer than a line to the bottom edge. Returns the
// corner relative to the view centre.
WorldPoint NewLabelCorner(const WorldMap& map, int32_t lineHeightPx, const EquationLabel* previous);
// "Origen ecuaciones": label c goes 3 pixels from the left edge and
// 3 + c line heights below the top edge; every anchor becomes -2.
void LayOutLabels(std::vector<EquationLabel>& labels, const WorldMap& map, int32_t lineHeightPx);
// The view's half sizes changed: labels anchored to the window frame keep
// their place in the window (their offsets from the centre scale along).
void RescaleFrameLabels(std::vector<EquationLabel>& labels, Real newHalfWidth, Real newHalfHeight,
                        Real oldHalfWidth, Real oldHalfHeight);

// The box a shown label covers on the picture, in pixels (right and bottom
// as the last measuring found them); empty for a label not on the picture.
struct LabelPixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
std::optional<LabelPixelBox> LabelBoxOnPicture(const EquationLabel& label, const WorldMap& map);
// The last label whose box holds the pixel (drawn last, so on top), or -1.
int LabelAt(const std::vector<EquationLabel>& labels, const WorldMap& map, int px, int py);
// A label dragged by hand: its corner goes to the pixel, its measured far
// corner along with it, and it is marked as placed by hand (-1).
void MoveLabelCorner(EquationLabel& label, const WorldMap& map, int px, int py);

}  // namespace zv
