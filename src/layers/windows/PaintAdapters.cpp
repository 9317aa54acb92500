/*
 * Converts the program's pen and font records to the platform's. Fonts pass through the binary
 * font record: WriteLogFont's bytes are unpacked into a platform font, and a packed platform font
 * is read back with ReadLogFont, so both sides depend on the same byte layout.
 */
#include "layers/windows/PaintAdapters.h"

#include "base/BinaryIO.h"

namespace zv {
namespace {

platform::PenStyle PlatformStyle(PenStyle style) {
    switch (style) {
        case PenStyle::Dot: return platform::PenStyle::Dot;
        case PenStyle::Dash: return platform::PenStyle::Dash;
        case PenStyle::DashDot: return platform::PenStyle::DashDot;
        case PenStyle::DashDotDot: return platform::PenStyle::DashDotDot;
        case PenStyle::None: return platform::PenStyle::Null;
        // Solid, and any value outside the listed ones, falls through to a solid pen.
        case PenStyle::Solid: break;
    }
    return platform::PenStyle::Solid;
}

}  // namespace

void SelectPen(platform::DC& dc, const PenDescription& pen) {
    dc.SetPen(PlatformStyle(pen.style), pen.width, static_cast<platform::ColorRef>(pen.colour));
}

platform::LogFont ToPlatformFont(const LogFont& record) {
    BinaryWriter out;
    WriteLogFont(out, record);
    return platform::LogFont::Unpack(out.bytes().data());
}

LogFont FromPlatformFont(const platform::LogFont& font) {
    const auto bytes = font.Pack();
    BinaryReader in(bytes);
    return ReadLogFont(in);
}

}  // namespace zv
