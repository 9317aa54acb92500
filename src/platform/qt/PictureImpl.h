#pragma once
// The display list of a Picture: one entry per DC operation, in device pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/LogFont.h"
#include "platform/Picture.h"

namespace zv::platform {

enum class OpKind : uint8_t {
    SetPen, SetBrush, SetFont, SetTextColor, SetBkColor, SetBkMode, SetTextAlign, SetRop,
    SetClip, ClearClip, MoveTo, LineTo, Polyline, Polygon, Rectangle, FillRect, Ellipse, Arc,
    SetPixel, TextOut, StretchBlt,
    PolylineFine,  // v[0] parts per unit, then the points
};

struct PictureOp {
    OpKind kind;
    std::vector<int32_t> v;              // numbers: coordinates, styles, colours
    std::string text;
    LogFont font;
    std::shared_ptr<const Image> image;
};

struct Picture::Impl {
    int width = 0;
    int height = 0;
    std::vector<PictureOp> ops;
};

}  // namespace zv::platform
