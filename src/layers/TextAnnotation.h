#pragma once
// The free texts of a graph window: the 179-byte record documents store,
// its anchors, the hit test of its (possibly rotated) box and the rules the
// text dialog applies to what the user typed.
#include <cstdint>
#include <string>
#include <vector>

#include "base/BinaryIO.h"
#include "base/ErrorCodes.h"
#include "base/Real.h"
#include "layers/ColourTable.h"
#include "layers/FontRoles.h"

namespace zv {

inline constexpr std::size_t kAnnotationBytes = 179;
inline constexpr std::size_t kAnnotationTextChars = 60;

// Anchors of texts and pictures.
inline constexpr int16_t kAnchorFrame = -2;   // the view centre; offsets follow the view's size
inline constexpr int16_t kAnchorFigure = -1;  // plain world coordinates

// A free text placed on the graph; its left x and top y are relative to the anchor.
struct TextAnnotation {
    int16_t number = 0;        // 0: position in its list
    uint8_t transparent = 0;   // 2: no background box
    std::string text;          // 3: 61 bytes
    ColourWord colour = 0;     // 64: red in the lowest byte
    Real leftX = 0;            // 68
    Real rightX = 0;           // 78
    Real bottomY = 0;          // 88
    Real topY = 0;             // 98
    LogFont font;              // 108: escapement = angle in tenths of a degree
    int16_t pointSize = 10;    // 168
    // 170: 4 link bytes
    int16_t anchor = -2;       // 174: -2 window frame, -1 figure, else an item index
    uint8_t visible = 1;       // 176
    int16_t definition = -1;   // 177: evaluated texts only
};

void PackAnnotation(const TextAnnotation& a, BinaryWriter& out);
ErrorCode UnpackAnnotation(BinaryReader& in, TextAnnotation& out);

// Adds (sign +1) or subtracts (sign -1) the anchor point from the stored
// corner; the box values right and bottom are absolute already.
void ShiftCorner(TextAnnotation& a, Real anchorX, Real anchorY, int sign);

// Frame texts keep their place in the window when the view's half sizes
// change: their offsets from the centre scale with them.
void RescaleFrameTexts(std::vector<TextAnnotation>& list, Real newHalfWidth, Real newHalfHeight, Real oldHalfWidth,
                       Real oldHalfHeight);

// Numbers 0, 1, 2 … in list order.
void Renumber(std::vector<TextAnnotation>& list);

// "Ocultar/mostrar texto": every text takes the opposite of the first one's
// visibility. False when the list is empty.
bool ToggleVisibility(std::vector<TextAnnotation>& list);

// The angle typed in degrees as the stored escapement: tenths modulo 3600,
// the remainder keeping the sign of the angle (370 gives 100, -30 gives -300).
int32_t EscapementOfDegrees(int32_t degrees);
// The whole degrees the dialog shows for an escapement.
int32_t DegreesOfEscapement(int32_t escapement);

// "hyphen --> dash": every '-' becomes the character `code` when 0 < code < 256.
std::string ReplaceHyphens(const std::string& text, int32_t code);

// The two sides of a text box of w x h pixels turned by the escapement:
// u along the baseline, v down the text.
struct BoxSides {
    int32_t ux = 0, uy = 0, vx = 0, vy = 0;
};
BoxSides RotatedSides(int32_t width, int32_t height, int32_t escapement);

// Whether a point `offset` pixels from the corner lies inside the box of
// that size, turned by the escapement. Edges are outside.
bool BoxContains(int32_t offsetX, int32_t offsetY, int32_t width, int32_t height, int32_t escapement);

}  // namespace zv
