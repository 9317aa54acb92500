#pragma once
// Writing a window's picture to a file in the format its name asks for:
// an enhanced metafile, SVG, PDF, PNG or a TeX picture. The window, the
// command line and the tests all go through here.
#include <string>
#include <string_view>

#include "base/ErrorCodes.h"
#include "layers/DefaultsFile.h"
#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/Picture.h"

namespace zv {

enum class PictureFileFormat { Unknown, Emf, Svg, Pdf, Png, Tex, Tikz };

// By the name's extension, in any case: ".emf", ".svg", ".pdf", ".png",
// ".tex" (PiCTeX, or TikZ when asked for) and ".tikz" (TikZ).
PictureFileFormat PictureFileFormatOf(const std::string& path, bool tikz = false);

// The metafile description: the kind's program name, a zero, the document
// path and two zeros.
std::string MetafileDescription(WindowKind kind, const std::string& documentPath);

// The metafile frame of a picture of that many pixels (the client area times
// the resolution factor), in 0.01 mm at the screen's size per pixel.
platform::Rect MetafileFrame(platform::Size picture);

// Writes the recorded picture as a vector file (EMF, SVG or PDF); error 12
// when it cannot be written, 8 for a format that is no vector one.
ErrorCode WriteVectorPicture(const platform::Picture& picture, const std::string& path, PictureFileFormat format,
                             const platform::Rect& frame, const std::string& description);

// Writes the bytes to a temporary file beside the path and puts it in the
// path's place; error 12, and the old file kept, when a step fails.
ErrorCode ReplaceFileWith(const std::string& path, std::string_view bytes);

}  // namespace zv
