/*
 * Converts a window's print format into a place and size on the printed page, and moves it to and
 * from the print dialog's centimetre fields. PrintedWidth turns width or scale mode into inches,
 * and PrintImageRect turns that into printer pixels with the screen image's shape. PrintFieldsOf
 * and ApplyPrintFields show and check the dialog's values and keep the sign rule that marks the
 * chosen mode.
 */
#include "layers/PrintPage.h"

#include <algorithm>
#include <cmath>

#include "layers/NumberFormat.h"

namespace zv {

namespace {
constexpr Real kCmPerInch = 2.54L;
constexpr Real kSmallestScale = 1e-16L;
// A length typed as the limit itself (0.635 cm) passes despite the division's rounding.
constexpr Real kLengthTolerance = 1e-13L;

// The tolerance lets 0.635 cm pass even when dividing by 2.54 lands just below 0.25.
bool AtLeastQuarterInch(Real inches) { return inches >= kSmallestPrintLength - kLengthTolerance; }
}  // namespace

Real PrintedWidth(const PrintFormat& format, Real halfWidth) {
    // In scale mode, for example, a half width of 5 world units at 1/2.54 inch per unit gives 10 /
    // 2.54 ≈ 3.94 inches. A result that is non-finite or below a quarter inch becomes 0.25.
    const Real w = format.width > 0 ? format.width : 2 * halfWidth * format.scale;
    return std::isfinite(w) && w >= kSmallestPrintLength ? w : kSmallestPrintLength;
}

ImageRect PrintImageRect(const PrintFormat& format, Real halfWidth, const PrintDevice& device, int32_t imageWidth,
                         int32_t imageHeight) {
    const Real w = PrintedWidth(format, halfWidth);
    ImageRect r;
    // For example, 1 inch at 300 pixels per inch with an offset of 50 gives 250.
    r.left = RoundToInt(device.dpiX * format.left) - device.offsetX;
    r.top = RoundToInt(device.dpiY * format.top) - device.offsetY;
    r.width = std::max(WorldMap::kMinImageSide, RoundToInt(device.dpiX * w));
    // For example, a 640x480 screen image gives 0.75, so 3 inches at 300 pixels per inch give
    // 900x675. A zero image width gives a square.
    const Real shape = imageWidth > 0 ? static_cast<Real>(imageHeight) / imageWidth : 1;
    r.height = std::max(WorldMap::kMinImageSide, RoundToInt(device.dpiY * shape * w));
    return r;
}

int32_t BorderPenWidth(int32_t frameWidth, int32_t resolutionFactor) {
    // A negative frame counts as 0 and the factor as at least 1, so frame 2 with factor 3 gives 7.
    return std::max(0, frameWidth) * std::max(1, resolutionFactor) + 1;
}

std::string PrintFormatDialogName(int variant) {
    // Only "PRNSPX0", "PRNSPX1" and "PRNSPX2" are produced.
    return "PRNSPX" + std::to_string(variant >= 0 && variant <= 2 ? variant : 1);
}

std::string PrintFieldText(Real inches) { return FormatFixed(std::fabs(inches) * kCmPerInch, 4, 2); }

PrintFormatFields PrintFieldsOf(const PrintFormat& format) {
    PrintFormatFields f;
    f.widthCm = std::fabs(format.width) * kCmPerInch;
    f.scaleCm = std::fabs(format.scale) * kCmPerInch;
    f.leftCm = format.left * kCmPerInch;
    f.topCm = format.top * kCmPerInch;
    f.frame = format.frame;
    f.colour = format.colourPrinter;
    f.scaleMode = format.scale > 0;
    return f;
}

ErrorCode ApplyPrintFields(const PrintFormatFields& fields, int variant, PrintFormat& format) {
    const Real left = fields.leftCm / kCmPerInch, top = fields.topCm / kCmPerInch;
    if (!AtLeastQuarterInch(left) || !AtLeastQuarterInch(top)) return err::kFueraDeLimites;
    // Variant 0 takes only left and top; width, scale, frame and colour are left unchanged.
    if (variant == 0) {
        format.left = left;
        format.top = top;
        return err::kOk;
    }
    const Real width = fields.widthCm / kCmPerInch;
    if (!AtLeastQuarterInch(width)) return err::kFueraDeLimites;
    // The window variant has no scale field: the stored scale stays as it was.
    Real scale = std::fabs(format.scale);
    bool scaleMode = false;
    if (variant == 2) {
        scale = fields.scaleCm / kCmPerInch;
        // The negated form also rejects NaN.
        if (!(scale >= kSmallestScale)) return err::kFueraDeLimites;
        scaleMode = fields.scaleMode;
    }
    // The chosen length is stored positive and the other negated; variants 0 and 1 always end in
    // width mode.
    format.width = scaleMode ? -width : width;
    format.scale = scaleMode ? scale : -scale;
    format.left = left;
    format.top = top;
    format.frame = fields.frame;
    format.colourPrinter = fields.colour;
    return err::kOk;
}

}  // namespace zv
