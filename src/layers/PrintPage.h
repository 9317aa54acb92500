#pragma once
// Where a window's picture lands on a printed page, and the fields of the
// print format dialog. Lengths of the format are inches; the dialog shows
// centimetres.
#include <cstdint>
#include <string>

#include "base/ErrorCodes.h"
#include "base/Real.h"
#include "layers/PrintFormat.h"
#include "layers/WorldMap.h"

namespace zv {

// The smallest printed width, left and top offset.
inline constexpr Real kSmallestPrintLength = 0.25L;

// What a page tells of its printer: pixels per inch and the offset of the
// printable area from the paper's corner, in printer pixels.
struct PrintDevice {
    int32_t dpiX = 300;
    int32_t dpiY = 300;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
};

// The printed width in inches: the width in width mode, else the view's
// full width times the scale; never below a quarter inch.
Real PrintedWidth(const PrintFormat& format, Real halfWidth);

// The image rectangle of the picture on the page, in printable-area pixels;
// the height keeps the shape of a screen image of imageWidth x imageHeight.
ImageRect PrintImageRect(const PrintFormat& format, Real halfWidth, const PrintDevice& device, int32_t imageWidth,
                         int32_t imageHeight);

// The border drawn round a picture: its pen width, the frame width scaled
// by the resolution factor plus one.
int32_t BorderPenWidth(int32_t frameWidth, int32_t resolutionFactor);

// The values of the print format dialog, in centimetres as typed.
struct PrintFormatFields {
    Real widthCm = 0;
    Real scaleCm = 0;
    Real leftCm = 0;
    Real topCm = 0;
    bool frame = false;
    bool colour = false;
    bool scaleMode = false;  // variant 2's second radio button
};

// The dialog's resource name for a variant ("PRNSPX0" ...); variants out of
// range show the window dialog.
std::string PrintFormatDialogName(int variant);
// A length as the dialog shows it: inches in centimetres, "%4.2Lf", the
// absolute value (a stored negated width or scale shows positive).
std::string PrintFieldText(Real inches);
PrintFormatFields PrintFieldsOf(const PrintFormat& format);
// Takes the fields a variant shows into the format: error 17 (and nothing
// changed) when a width, left or top is below a quarter inch or the scale
// below 1e-16; the length not chosen is stored negated.
ErrorCode ApplyPrintFields(const PrintFormatFields& fields, int variant, PrintFormat& format);

}  // namespace zv
