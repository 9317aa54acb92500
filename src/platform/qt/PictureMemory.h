#pragma once
// Memory for window-sized pictures. A picture of a megabyte or more is taken
// from the system in one mapping, on huge pages where the system lends them
// and filled in at once: touched a page at a time, a 1000x700 picture costs
// about seven hundred page faults, which on a virtual machine made up a tenth
// of a command-line plot.
#include <QImage>

namespace zv::platform::qt {

// An RGB32 picture with uninitialised pixels, like QImage(width, height,
// QImage::Format_RGB32); null when the memory cannot be had.
QImage NewRgb32Picture(int width, int height);

}  // namespace zv::platform::qt
