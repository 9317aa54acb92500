#pragma once
// A window's recorded picture written as a TeX picture: every line, curve,
// point and text it holds goes through the primitives of a PiCTeX or TikZ
// writer in world coordinates of the map it was drawn with.
#include <string>

#include "base/ErrorCodes.h"
#include "layers/NumberFormat.h"
#include "layers/TeXPicture.h"
#include "layers/WorldMap.h"
#include "platform/Picture.h"

namespace zv {

enum class TeXDialect { Pictex, Tikz };

struct TeXPictureText {
    std::string text;
    ErrorCode unitsCode = err::kOk;  // 6: the number format is too coarse for the units
};

TeXPictureText PictureAsTeX(const platform::Picture& picture, const WorldMap& map, const NumberFormat& format,
                            const TeXPictureOptions& options, TeXDialect dialect);

// The primitives only, for a writer that has begun.
void WritePictureAsTeX(const platform::Picture& picture, const WorldMap& map, TeXPictureWriter& writer);

// A text made safe for TeX: its special characters escaped.
std::string TeXEscaped(const std::string& text);

}  // namespace zv
