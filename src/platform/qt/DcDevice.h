#pragma once
// A DC drawing on a vector device through that device's painter (SVG, PDF).
class QPainter;

namespace zv::platform {
class DC;
namespace qt {
void AttachDevice(DC& dc, QPainter* painter, int width, int height);
}
}  // namespace zv::platform
