// Reads an enhanced metafile into a Picture: the records the writer makes and
// the common drawing records of other programs; other records are skipped.
#include <QImage>
#include <QString>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/qt/Emf.h"
#include "platform/qt/ImageImpl.h"
#include "platform/qt/PictureImpl.h"
#include "platform/qt/Text.h"

namespace zv::platform {
namespace {

using namespace emf;

// A bounded little-endian view of one slice of the file, addressed by offsets from the slice
// start. A read that would run past the slice returns 0 instead of failing, so short or odd
// records give zero fields rather than out-of-range reads.
class In {
public:
    In(const std::vector<uint8_t>& b, size_t start, size_t size) : b_(b), start_(start), size_(size) {}
    bool Has(size_t offset, size_t n) const { return offset + n <= size_; }
    uint32_t U32(size_t o) const {
        if (!Has(o, 4)) return 0;
        uint32_t v = 0;
        // Byte i is shifted 8·i bits: bytes 01 02 00 00 give 0x0201.
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(b_[start_ + o + i]) << (8 * i);
        return v;
    }
    int32_t I32(size_t o) const { return static_cast<int32_t>(U32(o)); }
    uint16_t U16(size_t o) const {
        if (!Has(o, 2)) return 0;
        return static_cast<uint16_t>(b_[start_ + o] | (b_[start_ + o + 1] << 8));
    }
    int16_t I16(size_t o) const { return static_cast<int16_t>(U16(o)); }
    uint8_t U8(size_t o) const { return Has(o, 1) ? b_[start_ + o] : 0; }
    size_t Size() const { return size_; }

private:
    const std::vector<uint8_t>& b_;
    size_t start_;
    size_t size_;
};

// A created pen, brush or font is kept as the ready-made operation that selecting its handle
// replays.
struct Object {
    PictureOp select;   // the state operation selecting it does
};

// Fills only the kind and values; the text, font and image parts stay empty.
void Add(Picture::Impl& p, OpKind kind, std::vector<int32_t> v) { p.ops.push_back({kind, std::move(v), {}, {}, {}}); }

// Turns a stock pen or brush into the same SetPen or SetBrush values a created object would give;
// other stock handles, such as fonts, add nothing.
void Stock(Picture::Impl& p, uint32_t handle) {
    switch (handle) {
        case kStockWhiteBrush: Add(p, OpKind::SetBrush, {0, static_cast<int32_t>(Rgb(255, 255, 255))}); break;
        case kStockBlackBrush: Add(p, OpKind::SetBrush, {0, 0}); break;
        case kStockNullBrush: Add(p, OpKind::SetBrush, {static_cast<int32_t>(BrushStyle::Hollow), 0}); break;
        case kStockWhitePen: Add(p, OpKind::SetPen, {0, 1, static_cast<int32_t>(Rgb(255, 255, 255))}); break;
        case kStockBlackPen: Add(p, OpKind::SetPen, {0, 1, 0}); break;
        case kStockNullPen: Add(p, OpKind::SetPen, {static_cast<int32_t>(PenStyle::Null), 1, 0}); break;
        default: break;
    }
}

// Appends the operations for one record to the picture. Fields start at offset 8, after the type
// and size. It returns false only when a counted part (points, characters or bitmap rows) runs
// past the record's end; records it does not know, or bitmaps in forms it cannot read, are skipped
// and reading goes on.
bool Record(Picture::Impl& p, std::map<uint32_t, Object>& objects, uint32_t type, const In& r) {
    switch (type) {
        case kSetPixelV: Add(p, OpKind::SetPixel, {r.I32(8), r.I32(12), r.I32(16)}); break;
        // Mode 1 is transparent and any other value opaque.
        case kSetBkMode: Add(p, OpKind::SetBkMode, {static_cast<int32_t>(r.U32(8) == 1 ? BkMode::Transparent : BkMode::Opaque)}); break;
        case kSetROP2: Add(p, OpKind::SetRop, {static_cast<int32_t>(RopOf2(r.U32(8)))}); break;
        case kSetTextAlign: Add(p, OpKind::SetTextAlign, {r.I32(8)}); break;
        case kSetTextColor: Add(p, OpKind::SetTextColor, {r.I32(8)}); break;
        case kSetBkColor: Add(p, OpKind::SetBkColor, {r.I32(8)}); break;
        case kMoveToEx: Add(p, OpKind::MoveTo, {r.I32(8), r.I32(12)}); break;
        case kLineTo: Add(p, OpKind::LineTo, {r.I32(8), r.I32(12)}); break;
        case kIntersectClipRect: Add(p, OpKind::SetClip, {r.I32(8), r.I32(12), r.I32(16), r.I32(20)}); break;
        // Any region selection clears the clip, whatever region it names; the writer emits one
        // just before each clip rectangle.
        case kExtSelectClipRgn: Add(p, OpKind::ClearClip, {}); break;
        case kRectangle: Add(p, OpKind::Rectangle, {r.I32(8), r.I32(12), r.I32(16), r.I32(20)}); break;
        case kEllipse: Add(p, OpKind::Ellipse, {r.I32(8), r.I32(12), r.I32(16), r.I32(20)}); break;
        case kArc:
            Add(p, OpKind::Arc, {r.I32(8), r.I32(12), r.I32(16), r.I32(20), r.I32(24), r.I32(28), r.I32(32), r.I32(36)});
            break;
        case kPolyline:
        case kPolygon:
        case kPolyline16:
        case kPolygon16: {
            // Bounds take offsets 8 to 23, the count is at 24 and the points start at 28, 4 bytes
            // each in the 16-bit forms and 8 in the 32-bit ones. Three points of a 16-bit polygon
            // need bytes 28 to 39.
            bool small = type == kPolyline16 || type == kPolygon16;
            uint32_t count = r.U32(24);
            size_t each = small ? 4 : 8;
            if (!r.Has(28, static_cast<size_t>(count) * each)) return false;
            std::vector<int32_t> v;
            for (uint32_t i = 0; i < count; ++i) {
                size_t o = 28 + i * each;
                v.push_back(small ? r.I16(o) : r.I32(o));
                v.push_back(small ? r.I16(o + 2) : r.I32(o + 4));
            }
            Add(p, type == kPolyline || type == kPolyline16 ? OpKind::Polyline : OpKind::Polygon, std::move(v));
            break;
        }
        // Handle at 8, style at 12, width at 16 and colour at 24; the field at 20 is not read. A
        // handle created again replaces the earlier object.
        case kCreatePen:
            objects[r.U32(8)] = {{OpKind::SetPen, {static_cast<int32_t>(PenStyleOf(r.U32(12))), r.I32(16), r.I32(24)}, {}, {}, {}}};
            break;
        case kCreateBrushIndirect:
            // Style 1 is hollow and any other style solid; the colour is at 16.
            objects[r.U32(8)] = {{OpKind::SetBrush,
                                  {static_cast<int32_t>(r.U32(12) == 1 ? BrushStyle::Hollow : BrushStyle::Solid), r.I32(16)},
                                  {}, {}, {}}};
            break;
        case kExtCreateFontIndirectW: {
            LogFont f;
            f.height = r.I32(12);
            f.width = r.I32(16);
            f.escapement = r.I32(20);
            f.orientation = r.I32(24);
            f.weight = r.I32(28);
            f.italic = r.U8(32);
            f.underline = r.U8(33);
            f.strikeOut = r.U8(34);
            f.charset = r.U8(35);
            f.outPrecision = r.U8(36);
            f.clipPrecision = r.U8(37);
            f.quality = r.U8(38);
            f.pitchAndFamily = r.U8(39);
            QString face;
            // The face is read as UTF-16 units from offset 40 and stops at the first zero or after
            // kFaceSize units.
            for (int i = 0; i < LogFont::kFaceSize; ++i) {
                uint16_t c = r.U16(40 + 2 * i);
                if (c == 0) break;
                face.append(QChar(c));
            }
            f.SetFaceName(qt::FromQ(face));
            objects[r.U32(8)] = {{OpKind::SetFont, {}, {}, f, {}}};
            break;
        }
        case kSelectObject: {
            uint32_t handle = r.U32(8);
            // Stock handles are drawn from the fixed table; a handle never created, or already
            // deleted, selects nothing.
            if (handle & 0x80000000u) {
                Stock(p, handle);
            } else if (auto it = objects.find(handle); it != objects.end()) {
                p.ops.push_back(it->second.select);
            }
            break;
        }
        case kDeleteObject: objects.erase(r.U32(8)); break;
        // The reference point is at 36 and 40, the character count at 44, and the string offset at
        // 48, counted from the record start. The bounding box and the spacing array are not read.
        case kExtTextOutW: {
            int32_t x = r.I32(36), y = r.I32(40);
            uint32_t chars = r.U32(44), offset = r.U32(48);
            if (!r.Has(offset, static_cast<size_t>(chars) * 2)) return false;
            QString text;
            for (uint32_t i = 0; i < chars; ++i) text.append(QChar(r.U16(offset + 2 * i)));
            p.ops.push_back({OpKind::TextOut, {x, y}, qt::FromQ(text), {}, {}});
            break;
        }
        case kStretchDIBits: {
            int32_t x = r.I32(24), y = r.I32(28), sx = r.I32(32), sy = r.I32(36), cx = r.I32(40), cy = r.I32(44);
            uint32_t offBmi = r.U32(48), offBits = r.U32(56), rop = r.U32(68);
            int32_t dw = r.I32(72), dh = r.I32(76);
            int32_t w = r.I32(offBmi + 4), h = r.I32(offBmi + 8);
            uint16_t bits = r.U16(offBmi + 14);
            uint32_t compression = r.U32(offBmi + 16);
            // Only uncompressed 24- or 32-bit bitmaps are read; any other bitmap is skipped
            // without failing the file.
            if (w <= 0 || h == 0 || compression != 0 || (bits != 32 && bits != 24)) break;
            int rows = std::abs(h);
            // Rows are padded to 4 bytes: width 3 at 24 bits is 9 bytes, stored as 12.
            size_t stride = ((static_cast<size_t>(w) * bits / 8) + 3) / 4 * 4;
            if (!r.Has(offBits, stride * rows)) return false;
            QImage q(w, rows, QImage::Format_RGB32);
            for (int row = 0; row < rows; ++row) {
                // A positive height means rows are stored bottom-up, so the first stored row
                // becomes the last image row.
                int dest = h > 0 ? rows - 1 - row : row;
                auto* line = reinterpret_cast<QRgb*>(q.scanLine(dest));
                for (int col = 0; col < w; ++col) {
                    size_t o = offBits + row * stride + static_cast<size_t>(col) * bits / 8;
                    // Pixels are stored blue, green, red; a 32-bit pixel's fourth byte is skipped
                    // by the stride.
                    line[col] = qRgb(r.U8(o + 2), r.U8(o + 1), r.U8(o));
                }
            }
            auto image = std::make_shared<Image>();
            // Only the source rectangle is kept; the operation carries the destination corners and
            // the raster op.
            image->impl().image = q.copy(sx, sy, cx, cy);
            p.ops.push_back({OpKind::StretchBlt, {x, y, x + dw, y + dh, static_cast<int32_t>(RopOf3(rop))}, {}, {}, image});
            break;
        }
        default: break;
    }
    return true;
}

}  // namespace

// Needs at least 88 bytes, a header type first and the signature at 40. The header is the first
// record of the loop and is skipped there like any other unhandled record.
std::optional<Picture> Picture::FromEmf(const std::vector<uint8_t>& bytes) {
    In header(bytes, 0, bytes.size());
    if (bytes.size() < 88 || header.U32(0) != kHeader || header.U32(40) != kSignature) return std::nullopt;
    // The picture's size in pixels: its frame (0.01 mm) on the reference device.
    int32_t fw = header.I32(32) - header.I32(24), fh = header.I32(36) - header.I32(28);
    int32_t devW = header.I32(72), devH = header.I32(76), mmW = header.I32(80), mmH = header.I32(84);
    int width = 0, height = 0;
    // Without a positive millimetre size the picture is 0 by 0, but its records are still read.
    if (mmW > 0 && mmH > 0) {
        // The frame is in 0.01 mm: a frame 21000 wide on a device 1920 pixels and 480 mm wide
        // gives 210 mm × 1920 / 480 = 840 pixels.
        width = static_cast<int>(std::lround(fw / 100.0 * devW / mmW));
        height = static_cast<int>(std::lround(fh / 100.0 * devH / mmH));
    }
    Picture picture(width, height);
    std::map<uint32_t, Object> objects;
    size_t at = 0;
    while (at + 8 <= bytes.size()) {
        In rec(bytes, at, bytes.size() - at);
        uint32_t type = rec.U32(0), size = rec.U32(4);
        // A record shorter than 8 bytes, not a multiple of 4, or running past the file rejects the
        // whole file.
        if (size < 8 || size % 4 || at + size > bytes.size()) return std::nullopt;
        // Bytes after the end record are ignored.
        if (type == kEof) return picture;
        if (!Record(picture.impl(), objects, type, In(bytes, at, size))) return std::nullopt;
        at += size;
    }
    return std::nullopt;  // no end record: a cut file
}

// The whole file is read into memory and parsed by FromEmf; a file that cannot be opened gives no
// picture.
std::optional<Picture> Picture::LoadEmf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return FromEmf(bytes);
}

}  // namespace zv::platform
